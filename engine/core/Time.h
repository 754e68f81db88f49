#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

/// Frame timing of the current world. Scaled time stops at time scale 0; the fixed step stays
/// 0.02 s of scaled time and only runs more or less often in real time. Reading or setting the
/// clock with no current world stops the program with a message saying so.
class Time {
 public:
  using UtcClock = std::chrono::system_clock;

  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  /// Scaled seconds since the world started (inside FixedUpdate, the fixed time).
  static float time();
  static double timeAsDouble();
  static float fixedTime();
  static float unscaledTime();
  static float realtimeSinceStartup();
  static std::uint64_t frameCount();
  /// Fixed steps run since the world started; inside a step, that step counts.
  static std::uint64_t fixedStepCount();
  /// A fixed step is running (its FixedUpdate hooks, physics or messages).
  static bool inFixedStep();
  static float timeScale();
  static void SetTimeScale(float scale);

  /// The wall clock in UTC; tests pin it with SetUtcNow.
  static UtcClock::time_point UtcNow();
  static void SetUtcNow(UtcClock::time_point now);
  static void AdvanceUtc(std::chrono::seconds by);
  static void UseSystemClock();
};

}  // namespace engine

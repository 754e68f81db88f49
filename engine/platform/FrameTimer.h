#pragma once

#include <chrono>
#include <vector>

#include "engine/core/World.h"

namespace engine {

/// Measures windowed frames: the real time each frame covered (clamped, so a stall or a
/// debugger break never hands the game one huge step) and the time spent working on it.
class FrameTimer {
 public:
  using Clock = std::chrono::steady_clock;

  /// The longest frame the game is told about, in seconds.
  static constexpr float kMaxFrameSeconds = World::kMaxFrameSeconds;
  static float Clamp(double seconds);

  /// The first frame has no predecessor and counts as 1/60 s.
  FrameTimer() = default;

  /// Marks the start of a frame; returns the clamped seconds since the previous start.
  float BeginFrame(Clock::time_point now);
  /// Marks the end of the frame's work (before any wait for the frame cap).
  void EndWork(Clock::time_point now);
  /// When the next frame may start under a cap of `fps` frames per second (0: at once).
  Clock::time_point NextStart(int fps) const;

  /// Work times in milliseconds of the recent finished frames.
  const std::vector<double>& workMilliseconds() const { return work_; }
  /// Median of the work times; 0 with none.
  double MedianWorkMilliseconds() const;

 private:
  Clock::time_point frameStart_{};
  bool started_ = false;
  std::vector<double> work_;
};

}  // namespace engine

#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <optional>

namespace engine {

/// The pad buttons the game reads, named by their place on a standard controller.
enum class PadButton {
  A,
  B,
  X,
  Y,
  Back,
  Start,
  LeftShoulder,
  RightShoulder,
  RightStick,
  DPadUp,
  DPadDown,
  DPadLeft,
  DPadRight,
  Count
};
/// Sticks read −1..1 (right and up positive), triggers 0..1.
enum class PadAxis { LeftX, LeftY, LeftTrigger, RightTrigger, Count };

inline constexpr std::size_t kPadButtonCount = static_cast<std::size_t>(PadButton::Count);
inline constexpr std::size_t kPadAxisCount = static_cast<std::size_t>(PadAxis::Count);

/// The driving pad's buttons and axes for one frame.
struct PadState {
  std::bitset<kPadButtonCount> held;
  std::bitset<kPadButtonCount> down;
  std::bitset<kPadButtonCount> up;
  std::bitset<kPadButtonCount> changed;  // buttons whose state changed in this frame's events
  std::array<float, kPadAxisCount> axes{};
};

/// A rumble the game asks of the driving pad: strength 0..1 for a number of seconds.
struct RumbleRequest {
  float strength = 0.0f;
  float seconds = 0.0f;
};

/// The stick value with a dead zone around rest taken out, rescaled so full tilt still reads 1.
float StickWithDeadZone(float value, float deadZone);

}  // namespace engine

#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace game {

/// One ask of the player (or of a driver such as the autopilot) to the driving input.
enum class DriveAction : std::uint8_t {
  Throttle,     ///< value: the accelerate pedal, 0..1
  Brake,        ///< value: the brake pedal, 0..1
  Steer,        ///< value: −1 … +1
  Handbrake,    ///< value: 0 or 1
  NitroDown,    ///< the nitro button pressed
  NitroUp,      ///< the nitro button released
  ResetButton,  ///< the driving screen's FLIP button
  Respawn,      ///< the respawn key: back to the last checkpoint passed
  Revive,       ///< the revive grant: back to the save point
};
inline constexpr int kDriveActionCount = 9;

/// Told of every ask of the player's driving as it is made; the run recorder listens.
class DriveListener : public engine::Component {
 public:
  /// `duringStep`: the ask came from a driver inside a fixed step (the autopilot); otherwise it
  /// came between steps and takes effect in the next one.
  virtual void Driven(DriveAction action, float value, bool duringStep) = 0;
};

}  // namespace game

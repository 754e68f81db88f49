#pragma once

#include "engine/core/Component.h"

namespace game {

/// Data on a turn volume, read by the lane vehicle controllers as they enter it.
class TurnAngleTrigger : public engine::Component {
 public:
  /// How hard to steer through the turn.
  float steerAmount = 0.0f;
  /// Heading to reach, degrees.
  float targetAngle = 0.0f;
  /// The turn goes left.
  bool isLeft = false;
};

}  // namespace game

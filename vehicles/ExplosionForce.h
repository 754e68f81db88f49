#pragma once

#include "engine/core/Component.h"
#include "engine/physics/ForceMode.h"

namespace game {

/// Pushes every rigid body near it away once, when it first becomes active (an explosion).
class ExplosionForce : public engine::Component {
 public:
  float radius = 5.0f;
  /// Strength of the push at the centre, in the unit of `mode`; it falls off to nothing at
  /// `radius`.
  float power = 10.0f;
  /// A velocity change pushes a car and a barrel alike; a force is shared out by mass.
  engine::ForceMode mode = engine::ForceMode::Force;

  void Start() override;
};

}  // namespace game

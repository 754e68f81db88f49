#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace game {

/// Turns its object by a fixed rotation every frame, in its own space.
class ParticleRotator : public engine::Component {
 public:
  /// Degrees per frame about x, y and z.
  engine::Vector3 rot;

  void Update() override;
};

}  // namespace game

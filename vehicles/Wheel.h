#pragma once

#include "engine/core/Component.h"

namespace game {

/// Spins a decorative wheel about the world's forward axis.
class Wheel : public engine::Component {
 public:
  /// Five degrees per second per unit.
  float speed = 10.0f;

  void Update() override;
};

}  // namespace game

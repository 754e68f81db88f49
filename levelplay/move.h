#pragma once

#include "engine/core/Component.h"

namespace game {

/// Moves its object forward along its own z axis at 1 m per second of game time.
class move : public engine::Component {
 public:
  void Update() override;
};

}  // namespace game

#pragma once

#include "engine/core/Component.h"

namespace game {

/// The checkpoint pointer: turns every frame to face the level controller's next goal.
class follow : public engine::Component {
 public:
  void Update() override;
};

}  // namespace game

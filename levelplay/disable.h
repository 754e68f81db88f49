#pragma once

#include "engine/core/Component.h"

namespace game {

/// Hides its object in kids mode when the coin mode is on.
class disable : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace game

#pragma once

#include "engine/core/Component.h"

namespace game {

/// A showroom turntable: 2 degrees per frame about its own up axis.
class carrotate : public engine::Component {
 public:
  void Update() override;
};

}  // namespace game

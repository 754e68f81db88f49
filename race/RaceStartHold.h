#pragma once

#include "engine/core/Component.h"

namespace game {

/// On the player's race car: holds it on its grid place until the countdown's "GO", so no
/// input (keys, the autopilot) gives it a flying start while the opponents wait.
class RaceStartHold : public engine::Component {
 public:
  void Update() override;
};

}  // namespace game

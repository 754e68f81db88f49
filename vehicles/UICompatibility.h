#pragma once

#include "engine/core/Component.h"

namespace game {

/// Decides whether fingers landing on other UI widgets still drive the swipe pads.
class UICompatibility final : public engine::Component {
 public:
  /// Passes `value` to every touch pad of the scene.
  void SetCompatibility(bool value);
};

}  // namespace game

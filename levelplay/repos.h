#pragma once

#include "engine/core/Component.h"

namespace game {

/// Parks its object far to the side whenever it is hidden.
class repos : public engine::Component {
 public:
  void OnDisable() override;

  /// Local x of the parking place.
  static constexpr float kParkedX = -3000.0f;
};

}  // namespace game

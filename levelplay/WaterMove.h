#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Material;
}

namespace game {

/// Scrolls a water material's texture with game time.
class WaterMove : public engine::Component {
 public:
  float scrollSpeed = 0.9f;
  float scrollSpeed2 = 0.9f;
  float offset = 0.0f;
  float offset2 = 0.0f;
  /// The scrolled material (shared by every water surface that uses it).
  std::shared_ptr<engine::Material> material;

  void FixedUpdate() override;
};

}  // namespace game

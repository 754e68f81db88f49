#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class DrawList2D;

/// A glow with a few ghosts along the line through the screen centre, seen by the main camera
/// at its object's position. Drawn from a post-render hook, before the UI; it does not test
/// occlusion.
class LensFlare : public Component {
 public:
  float brightness = 1.0f;
  Color color{1.0f, 0.95f, 0.82f, 1.0f};
  /// How fast (per second) it fades in when it comes on screen and out when it leaves.
  float fadeSpeed = 3.0f;

  /// Adds this frame's flare to `list`; further calls in the same frame, or while disabled, add
  /// nothing.
  void Draw(DrawList2D& list);

  void OnEnable() override;
  void OnDisable() override;

 private:
  int hookId_ = 0;
  float fade_ = 0.0f;
  std::uint64_t drawnFrame_ = ~std::uint64_t{0};
};

}  // namespace engine

#pragma once

#include <memory>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Texture.h"

namespace engine {

/// A rectangle of a texture with a pivot, as images and world-space quads show it.
class Sprite {
 public:
  std::shared_ptr<Texture> texture;
  /// Pixels in the texture, origin bottom-left.
  Rect rect;
  /// 0..1 within rect; (0.5, 0.5) is the centre.
  Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100.0f;
  /// 9-slice border in pixels: x left, y bottom, z right, w top. Zero means no slicing.
  Vector4 border{0.0f, 0.0f, 0.0f, 0.0f};

  /// A null texture gives a sprite without texture (drawn as plain colour); rect is clamped to it.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                        float pixelsPerUnit = 100.0f);

  /// rect in 0..1 texture coordinates (the full 0..1 square without a texture).
  Rect uv() const;
  /// Size in world units: rect size / pixelsPerUnit.
  Vector2 size() const;
  bool hasBorder() const;
};

}  // namespace engine

/*
 * Builds sprites whose rectangle is confined to their texture when created, and converts that
 * pixel rectangle to texture coordinates and world units.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
  auto sprite = std::make_shared<Sprite>();
  if (texture) {
    // A rect reaching outside the texture would sample its neighbours; keep it inside.
    const float w = static_cast<float>(texture->width());
    const float h = static_cast<float>(texture->height());
    const float x0 = std::clamp(rect.xMin(), 0.0f, w), y0 = std::clamp(rect.yMin(), 0.0f, h);
    // Using x0 and y0 as lower bounds keeps the size from going negative: in a 128 pixel wide
    // texture, 100..140 becomes 100..128, and 200..240 collapses to zero width at 128.
    const float x1 = std::clamp(rect.xMax(), x0, w), y1 = std::clamp(rect.yMax(), y0, h);
    rect = Rect::MinMaxRect(x0, y0, x1, y1);
  }
  sprite->texture = std::move(texture);
  sprite->rect = rect;
  sprite->pivot = pivot;
  sprite->pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
  return sprite;
}

Rect Sprite::uv() const {
  if (!texture) return {0.0f, 0.0f, 1.0f, 1.0f};
  const float w = static_cast<float>(texture->width());
  const float h = static_cast<float>(texture->height());
  // Texture sides are at least 1, so the divisions are defined.
  return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

Vector2 Sprite::size() const {
  return rect.size() / pixelsPerUnit;
}

bool Sprite::hasBorder() const {
  return border.x > 0.0f || border.y > 0.0f || border.z > 0.0f || border.w > 0.0f;
}

}  // namespace engine

/*
 * Builds the colour and triangle cache that widgets draw from. The colour, alpha and tint setters
 * mark the mesh stale on a real change only, and CachedMesh then runs the subclass's Populate,
 * where drawColor supplies the mixed colour. Pixel scale is kept in the mesh itself, so a new
 * scale alone also forces a rebuild.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::SetColor(const Color& color) {
  if (color == color_) return;
  color_ = color;
  SetVerticesDirty();
}

void Graphic::SetAlpha(float alpha) {
  if (alpha == color_.a) return;
  color_.a = alpha;
  SetVerticesDirty();
}

void Graphic::SetStateTint(const Color& tint, float grey) {
  grey = Mathf::Clamp01(grey);
  if (tint == tint_ && grey == grey_) return;
  tint_ = tint;
  grey_ = grey;
  SetVerticesDirty();
}

const UiMesh& Graphic::CachedMesh(const Rect& rect, float unitsPerPixel) {
  if (meshDirty_ || !(rect == meshRect_) || unitsPerPixel != mesh_.unitsPerPixel) {
    mesh_.Clear();
    mesh_.unitsPerPixel = unitsPerPixel;
    Populate(mesh_, rect);
    meshRect_ = rect;
    meshDirty_ = false;
  }
  return mesh_;
}

Color Graphic::drawColor() const {
  Color c = color_ * tint_;
  if (grey_ > 0.0f) {
    const float g = c.grayscale();
    // A linear blend towards the grey value with alpha untouched: red 1.0 with g 0.3 and grey_ 0.5
    // becomes 1.0 - 0.7 * 0.5 = 0.65.
    c = Color{c.r + (g - c.r) * grey_, c.g + (g - c.g) * grey_, c.b + (g - c.b) * grey_, c.a};
  }
  return c;
}

RectTransform& Graphic::rectTransform() {
  return RectTransform::Require(gameObject());
}

Canvas* Graphic::canvas() const {
  for (const Transform* t = &transform(); t; t = t->parent()) {
    for (Canvas* c : t->gameObject().GetComponents<Canvas>()) {
      if (c->enabled()) return c;
    }
  }
  return nullptr;
}

bool Graphic::HitTest(const Vector2& local, const Rect& rect) const {
  return rect.Contains(local);
}

void Graphic::Awake() {
  RectTransform::Require(gameObject());
}

}  // namespace engine

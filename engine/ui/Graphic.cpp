#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::SetStateTint(const Color& tint, float grey) {
  tint_ = tint;
  grey_ = Mathf::Clamp01(grey);
}

Color Graphic::drawColor() const {
  Color c = color_ * tint_;
  if (grey_ > 0.0f) {
    const float g = c.grayscale();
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

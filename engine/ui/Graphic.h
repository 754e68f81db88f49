#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Canvas;
class RectTransform;
class UiMesh;

/// Something a canvas draws: a colour with alpha and whether it takes pointer hits. Drawing
/// walks the hierarchy, so later siblings draw on top and take hits first.
class Graphic : public Component {
 public:
  const Color& color() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  /// Alpha only, as fading code does.
  void SetAlpha(float alpha) { color_.a = alpha; }

  /// Whether pointer hits stop here (even a fully transparent graphic takes them).
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { raycastTarget_ = target; }

  /// A state tint of the control that owns this graphic (pressed, disabled), multiplied with
  /// the colour when drawing; `grey` 0..1 fades the colour towards grey for a disabled look.
  /// Kept apart from color() so an alpha set by callers survives state changes.
  void SetStateTint(const Color& tint, float grey);
  const Color& stateTint() const { return tint_; }
  /// colour × tint, greyed: what is drawn.
  Color drawColor() const;

  RectTransform& rectTransform();
  /// The nearest enabled canvas above (or on) this object.
  Canvas* canvas() const;

  /// Adds this graphic's triangles for `rect` (its local rectangle) to `mesh`.
  virtual void Populate(UiMesh& mesh, const Rect& rect) const = 0;
  /// Whether a pointer at `local` (local units) hits it; the rectangle by default.
  virtual bool HitTest(const Vector2& local, const Rect& rect) const;

  void Awake() override;

 private:
  Color color_ = Color::white();
  Color tint_ = Color::white();
  float grey_ = 0.0f;
  bool raycastTarget_ = true;
};

}  // namespace engine

#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class Canvas;
class RectTransform;

/// Something a canvas draws: a colour with alpha and whether it takes pointer hits. Drawing
/// walks the hierarchy, so later siblings draw on top and take hits first. Its triangles are
/// kept until its look, its rectangle or its pixel scale changes; every setter that changes what
/// Populate makes calls SetVerticesDirty.
class Graphic : public Component {
 public:
  // No frame hooks (nor in Image, Text, RawImage, ColorPicker): a widget that needs one is a
  // separate component.
  Graphic() { SkipFrameHooks(); }
  const Color& color() const { return color_; }
  void SetColor(const Color& color);
  /// Alpha only, as fading code does.
  void SetAlpha(float alpha);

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
  /// The triangles for `rect` at `unitsPerPixel`, populated again only when something changed.
  const UiMesh& CachedMesh(const Rect& rect, float unitsPerPixel);
  /// The kept triangles are out of date: the next draw populates again.
  void SetVerticesDirty() { meshDirty_ = true; }
  /// Whether a pointer at `local` (local units) hits it; the rectangle by default.
  virtual bool HitTest(const Vector2& local, const Rect& rect) const;

  void Awake() override;

 private:
  Color color_ = Color::white();
  Color tint_ = Color::white();
  float grey_ = 0.0f;
  bool raycastTarget_ = true;
  UiMesh mesh_;
  Rect meshRect_;
  bool meshDirty_ = true;
};

}  // namespace engine

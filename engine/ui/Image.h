#pragma once

#include <memory>
#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

/// A picture or a flat rounded panel. Without a sprite it draws a rectangle with rounded
/// corners (`cornerRadius`, 0 for square ones); with a sprite, the sprite simple, 9-sliced by its
/// border, or filled. A filled image shows `fillAmount` (0..1) of itself, cut horizontally,
/// vertically or by a turning hand (radial), which is how bars and timers empty.
class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  /// Where filling starts. Horizontal: Left/Right; Vertical: Bottom/Top; Radial360: the hand
  /// starts at Bottom, Right, Top or Left.
  enum class Origin { Bottom, Right, Top, Left };

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  /// Set it again after changing the sprite in place.
  void SetSprite(std::shared_ptr<Sprite> sprite);

  Type type() const { return type_; }
  void SetType(Type type);
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method);
  Origin fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(Origin origin);
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise);
  float fillAmount() const { return fillAmount_; }
  /// Clamped to 0..1 (NaN counts as 0).
  void SetFillAmount(float amount);

  /// Fit the sprite inside the rectangle keeping its proportions (simple and filled types).
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool preserve);
  float cornerRadius() const { return cornerRadius_; }
  void SetCornerRadius(float radius);

  void Populate(UiMesh& mesh, const Rect& rect) const override;

 private:
  Rect DrawRect(const Rect& rect) const;
  void PopulateSliced(UiMesh& mesh, const Rect& rect, const Color& color) const;

  std::shared_ptr<Sprite> sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  Origin fillOrigin_ = Origin::Left;
  bool fillClockwise_ = true;
  float fillAmount_ = 1.0f;
  bool preserveAspect_ = false;
  float cornerRadius_ = 10.0f;
};

}  // namespace engine

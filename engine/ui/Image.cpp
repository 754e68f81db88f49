/*
 * Turns a sprite or a plain panel into triangles for the mesh that Graphic keeps. Populate fits
 * the rectangle, leaves early when nothing would show, then draws a bordered sliced sprite as a
 * grid of quads, the whole shape at once, or an outline cut down to the fill amount. Setters go
 * through Change, so an equal value costs no rebuild; SetSprite alone marks the mesh stale every
 * time.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/Sprite.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiMesh.h"

namespace engine {

namespace geo = ui_geometry;

namespace {

// Stores `value` and marks the image's triangles stale when it differs.
template <typename T>
void Change(Image& image, T& field, const T& value) {
  if (field == value) return;
  field = value;
  image.SetVerticesDirty();
}

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  sprite_ = std::move(sprite);
  SetVerticesDirty();
}

void Image::SetType(Type type) {
  Change(*this, type_, type);
}

void Image::SetFillMethod(FillMethod method) {
  // The origin below is reset even when the method stays the same, so a custom origin has to be
  // set after this call.
  Change(*this, fillMethod_, method);
  // Each method has its own natural start, as designers expect when they switch.
  Change(*this, fillOrigin_, method == FillMethod::Horizontal ? Origin::Left : Origin::Bottom);
}

void Image::SetFillOrigin(Origin origin) {
  Change(*this, fillOrigin_, origin);
}

void Image::SetFillClockwise(bool clockwise) {
  Change(*this, fillClockwise_, clockwise);
}

void Image::SetFillAmount(float amount) {
  // NaN is caught first because clamp would pass it through, and since NaN never equals itself,
  // Change would then mark the mesh stale on each call.
  Change(*this, fillAmount_, std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f));
}

void Image::SetPreserveAspect(bool preserve) {
  Change(*this, preserveAspect_, preserve);
}

void Image::SetCornerRadius(float radius) {
  Change(*this, cornerRadius_, radius < 0.0f ? 0.0f : radius);
}

Rect Image::DrawRect(const Rect& rect) const {
  if (!preserveAspect_ || !sprite_ || type_ == Type::Sliced) return rect;
  const Vector2 size = sprite_->rect.size();
  if (size.x <= 0.0f || size.y <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) return rect;
  const float spriteRatio = size.x / size.y;
  const float rectRatio = rect.width / rect.height;
  Rect r = rect;
  if (spriteRatio > rectRatio) {
    // A 200x100 sprite in a 100x100 rectangle has ratio 2 against 1: the height becomes 100 / 2 =
    // 50 and y moves up by 25 to stay centred.
    r.height = rect.width / spriteRatio;
    r.y = rect.y + (rect.height - r.height) * 0.5f;
  } else {
    r.width = rect.height * spriteRatio;
    r.x = rect.x + (rect.width - r.width) * 0.5f;
  }
  return r;
}

void Image::Populate(UiMesh& mesh, const Rect& localRect) const {
  const Rect rect = DrawRect(localRect);
  if (rect.width <= 0.0f || rect.height <= 0.0f) return;
  const Color color = drawColor();
  if (color.a <= 0.0f) return;
  const bool filled = type_ == Type::Filled;
  if (filled && fillAmount_ <= 0.0f) return;

  const Texture* texture = sprite_ ? sprite_->texture.get() : nullptr;
  mesh.SetTexture(texture);
  // A sliced sprite without a border falls through and is drawn as one stretched quad.
  if (sprite_ && type_ == Type::Sliced && sprite_->hasBorder()) {
    PopulateSliced(mesh, rect, color);
    return;
  }

  // Mapped from the whole rectangle before any cut, so a part-filled image shows part of the
  // picture instead of squeezing all of it in.
  geo::UvMap uv{rect, sprite_ ? sprite_->uv() : Rect{0.0f, 0.0f, 1.0f, 1.0f}};
  // Sprites are drawn as given (square edges); plain panels get the rounded, softened look.
  const float feather = sprite_ ? 0.0f : mesh.unitsPerPixel;
  const float radius = sprite_ ? 0.0f : cornerRadius_;
  std::vector<Vector2> outline = geo::RoundedRect(rect, radius, mesh.unitsPerPixel);
  const Vector2 centre = rect.center();

  if (!filled || fillAmount_ >= 1.0f) {
    if (sprite_ && radius <= 0.0f) {
      mesh.AddQuad(rect, uv.to, color);
    } else {
      geo::FillFan(mesh, centre, outline, true, color, uv, feather);
    }
    return;
  }

  switch (fillMethod_) {
    case FillMethod::Horizontal: {
      const bool fromRight = fillOrigin_ == Origin::Right;
      // With x from -100 to 100 and a fill of 0.25, the cut lies at -50 when filling from the left
      // and at 50 from the right.
      const float limit = fromRight ? rect.xMax() - rect.width * fillAmount_
                                    : rect.xMin() + rect.width * fillAmount_;
      outline = geo::ClipConvex(outline, 0, limit, !fromRight);
      // The cut can leave the rectangle's centre outside the remaining shape, so the fan starts
      // from the centroid of what is left.
      geo::FillFan(mesh, geo::Centroid(outline), outline, true, color, uv, feather);
      break;
    }
    case FillMethod::Vertical: {
      const bool fromTop = fillOrigin_ == Origin::Top;
      const float limit = fromTop ? rect.yMax() - rect.height * fillAmount_
                                  : rect.yMin() + rect.height * fillAmount_;
      outline = geo::ClipConvex(outline, 1, limit, !fromTop);
      geo::FillFan(mesh, geo::Centroid(outline), outline, true, color, uv, feather);
      break;
    }
    case FillMethod::Radial360: {
      // Angles are in degrees with 0 at the right and 90 at the top; Bottom keeps this starting
      // value. A fill of 0.25 sweeps 90 degrees.
      float start = -90.0f;
      if (fillOrigin_ == Origin::Right) start = 0.0f;
      if (fillOrigin_ == Origin::Top) start = 90.0f;
      if (fillOrigin_ == Origin::Left) start = 180.0f;
      const auto chain =
          geo::SectorChain(outline, centre, start, fillAmount_ * 360.0f, fillClockwise_);
      geo::FillFan(mesh, centre, chain, false, color, uv, feather);
      break;
    }
  }
}

void Image::PopulateSliced(UiMesh& mesh, const Rect& rect, const Color& color) const {
  const Sprite& s = *sprite_;
  const Rect uv = s.uv();
  const Rect px = s.rect;
  // Borders are sprite pixels; a sprite of 100 pixels per unit maps one pixel to one UI unit.
  const float unitsPerSpritePixel = 100.0f / std::max(s.pixelsPerUnit, 1e-3f);
  // The border's x, y, z, w are left, bottom, right and top.
  float l = s.border.x * unitsPerSpritePixel, b = s.border.y * unitsPerSpritePixel;
  float r = s.border.z * unitsPerSpritePixel, t = s.border.w * unitsPerSpritePixel;
  // A rectangle smaller than its borders shrinks them proportionally.
  if (l + r > rect.width && l + r > 0.0f) {
    // Borders of 30 and 30 in a width of 40 give k = 2/3: each becomes 20 and the middle column
    // has no width left.
    const float k = rect.width / (l + r);
    l *= k;
    r *= k;
  }
  if (b + t > rect.height && b + t > 0.0f) {
    const float k = rect.height / (b + t);
    b *= k;
    t *= k;
  }
  const float xs[4] = {rect.xMin(), rect.xMin() + l, rect.xMax() - r, rect.xMax()};
  const float ys[4] = {rect.yMin(), rect.yMin() + b, rect.yMax() - t, rect.yMax()};
  // Texture cuts use the unshrunk borders, so a squeezed corner still shows its whole picture,
  // only smaller.
  const float us[4] = {uv.xMin(), uv.xMin() + s.border.x / std::max(px.width, 1.0f) * uv.width,
                       uv.xMax() - s.border.z / std::max(px.width, 1.0f) * uv.width, uv.xMax()};
  const float vs[4] = {uv.yMin(), uv.yMin() + s.border.y / std::max(px.height, 1.0f) * uv.height,
                       uv.yMax() - s.border.w / std::max(px.height, 1.0f) * uv.height, uv.yMax()};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const Rect p = Rect::MinMaxRect(xs[col], ys[row], xs[col + 1], ys[row + 1]);
      // Drops cells that a zero border or the shrinking above has left without area.
      if (p.width <= 0.0f || p.height <= 0.0f) continue;
      mesh.AddQuad(p, Rect::MinMaxRect(us[col], vs[row], us[col + 1], vs[row + 1]), color);
    }
  }
}

}  // namespace engine

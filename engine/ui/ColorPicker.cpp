/*
 * Draws a saturation/value square with a hue strip beside it and turns presses and drags on them
 * into a colour. The state is kept twice, as h_, s_, v_ for the markers and as current_ for
 * listeners, because a colour such as black cannot give its hue back. Pointer input goes through
 * OnPointerEvent and Pick to Apply, while colours set as RGB are converted to HSV first. Drawing
 * and picking share SplitRect, so both work on the same areas.
 */
#include "engine/ui/ColorPicker.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiMesh.h"

namespace engine {
namespace {

constexpr int kGrid = 8;  // square cells per side: vertex colours interpolate per triangle

void Disc(UiMesh& mesh, const Vector2& centre, float radius, const Color& color, float px) {
  namespace geo = ui_geometry;
  const Rect box{centre.x - radius, centre.y - radius, radius * 2.0f, radius * 2.0f};
  geo::FillFan(mesh, centre, geo::RoundedRect(box, radius, px), true, color, {}, px);
}

}  // namespace

void ColorPicker::SplitRect(const Rect& rect, Rect& square, Rect& strip) {
  // A width of 200 gives a strip of 24, a gap of 10 and a square of 166. At a width of 10 the
  // strip takes it all and the square shrinks to 0, which Populate and Pick check for before using
  // it.
  const float stripWidth = std::max(rect.width * 0.12f, std::min(rect.width, 12.0f));
  const float gap = std::min(rect.width * 0.05f, 10.0f);
  strip = Rect{rect.xMax() - stripWidth, rect.y, stripWidth, rect.height};
  square = Rect{rect.x, rect.y, std::max(rect.width - stripWidth - gap, 0.0f), rect.height};
}

void ColorPicker::SetCurrentColor(const Color& color) {
  float h = 0.0f, s = 0.0f, v = 0.0f;
  Color::RGBToHSV(color, h, s, v);
  // A grey carries no hue: keep the strip where it was.
  if (s <= 0.0f) h = h_;
  // The old colour is kept for the comparison below, so setting the same colour again redraws but
  // does not notify.
  const Color before = current_;
  h_ = h, s_ = s, v_ = v;
  current_ = color;
  SetVerticesDirty();
  if (current_ != before) onValueChanged.Invoke(current_);
}

// Stores what SetCurrentColor stores but stays silent, so a listener can call it without
// triggering itself.
void ColorPicker::SetCurrentColorWithoutNotify(const Color& color) {
  float h = 0.0f, s = 0.0f, v = 0.0f;
  Color::RGBToHSV(color, h, s, v);
  if (s <= 0.0f) h = h_;
  h_ = h, s_ = s, v_ = v;
  current_ = color;
  SetVerticesDirty();
}

void ColorPicker::SetHSV(float h, float s, float v) {
  Apply(h, s, v, true);
}

void ColorPicker::Apply(float h, float s, float v, bool notify) {
  h_ = Mathf::Clamp01(h);
  s_ = Mathf::Clamp01(s);
  v_ = Mathf::Clamp01(v);
  SetVerticesDirty();  // the square's hue and the markers follow h, s, v
  Color c = Color::HSVToRGB(h_, s_, v_);
  // HSV has no alpha, so the current one is carried over.
  c.a = current_.a;
  // Several HSV values can share one colour: at v = 0 a new hue still gives black, so the markers
  // move but no event fires.
  if (c == current_) return;
  current_ = c;
  if (notify) onValueChanged.Invoke(current_);
}

void ColorPicker::Populate(UiMesh& mesh, const Rect& rect) const {
  Rect square, strip;
  SplitRect(rect, square, strip);
  const Color tint = drawColor();
  const auto tinted = [&tint](Color c) { return c * tint; };
  mesh.SetTexture(nullptr);

  if (square.width > 0.0f && square.height > 0.0f) {
    for (int row = 0; row < kGrid; ++row) {
      for (int col = 0; col < kGrid; ++col) {
        // Neighbouring cells derive their shared edge from the same fraction, such as 4/8 for
        // columns 3 and 4, so they meet without a gap.
        const float s0 = static_cast<float>(col) / kGrid, s1 = static_cast<float>(col + 1) / kGrid;
        const float v0 = static_cast<float>(row) / kGrid, v1 = static_cast<float>(row + 1) / kGrid;
        const Rect cell =
            Rect::MinMaxRect(square.x + square.width * s0, square.y + square.height * v0,
                             square.x + square.width * s1, square.y + square.height * v1);
        const UiVertex bl{{cell.xMin(), cell.yMin()}, {}, tinted(Color::HSVToRGB(h_, s0, v0))};
        const UiVertex tl{{cell.xMin(), cell.yMax()}, {}, tinted(Color::HSVToRGB(h_, s0, v1))};
        const UiVertex tr{{cell.xMax(), cell.yMax()}, {}, tinted(Color::HSVToRGB(h_, s1, v1))};
        const UiVertex br{{cell.xMax(), cell.yMin()}, {}, tinted(Color::HSVToRGB(h_, s1, v0))};
        mesh.AddTriangle(bl, tl, tr);
        mesh.AddTriangle(bl, tr, br);
      }
    }
  }
  if (strip.width > 0.0f && strip.height > 0.0f) {
    // Fully saturated hues change linearly between multiples of 1/6, so 12 segments put an edge on
    // each bend.
    constexpr int kSegments = 12;  // hue goes bottom (0) to top (1)
    for (int i = 0; i < kSegments; ++i) {
      const float t0 = static_cast<float>(i) / kSegments,
                  t1 = static_cast<float>(i + 1) / kSegments;
      const float y0 = strip.y + strip.height * t0, y1 = strip.y + strip.height * t1;
      const Color c0 = tinted(Color::HSVToRGB(t0, 1.0f, 1.0f));
      // fmod turns the last edge's 1 into 0, which is the same red.
      const Color c1 = tinted(Color::HSVToRGB(std::fmod(t1, 1.0f), 1.0f, 1.0f));
      const UiVertex bl{{strip.xMin(), y0}, {}, c0}, br{{strip.xMax(), y0}, {}, c0};
      const UiVertex tl{{strip.xMin(), y1}, {}, c1}, tr{{strip.xMax(), y1}, {}, c1};
      mesh.AddTriangle(bl, tl, tr);
      mesh.AddTriangle(bl, tr, br);
    }
  }

  // Markers: a ring at the chosen saturation/value, a bar across the strip at the hue.
  const float px = mesh.unitsPerPixel;
  const Color dark = tinted({0.1f, 0.1f, 0.12f, 1.0f});
  const Color light = tinted(Color::white());
  if (square.width > 0.0f) {
    const Vector2 at{square.x + square.width * s_, square.y + square.height * v_};
    // For a 166 × 166 square and px = 1, r is max(8.3, 6) = 8.3. Discs of 9.8, 8.3 and 5.8 are
    // then painted over one another, leaving a dark rim and a light ring around the chosen colour.
    const float r = std::max(std::min(square.width, square.height) * 0.05f, 6.0f * px);
    Disc(mesh, at, r + 1.5f * px, dark, px);
    Disc(mesh, at, r, light, px);
    Disc(mesh, at, r - 2.5f * px, tinted({current_.r, current_.g, current_.b, 1.0f}), px);
  }
  if (strip.width > 0.0f) {
    const float y = strip.y + strip.height * h_;
    // The pixel minimum keeps the bar visible on short strips: a height of 200 gives max(3, 2.4) =
    // 3 at px = 1. The dark quad reaches one pixel further on each side as an outline.
    const float half = std::max(3.0f * px, strip.height * 0.012f);
    mesh.AddQuad(Rect::MinMaxRect(strip.xMin() - 2.0f * px, y - half - px, strip.xMax() + 2.0f * px,
                                  y + half + px),
                 {}, dark);
    mesh.AddQuad(Rect::MinMaxRect(strip.xMin() - px, y - half, strip.xMax() + px, y + half), {},
                 light);
  }
}

bool ColorPicker::HandlesPointerEvent(PointerEventKind kind) const {
  return kind == PointerEventKind::PointerDown || kind == PointerEventKind::PointerUp ||
         kind == PointerEventKind::InitializePotentialDrag || kind == PointerEventKind::Drag;
}

void ColorPicker::Pick(const PointerEventData& data) {
  RectTransform& rt = RectTransform::Require(gameObject());
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, data.position,
                                                                data.pressEventCamera(), local)) {
    return;
  }
  Rect square, strip;
  SplitRect(rt.rect(), square, strip);
  // The first pick of a press settles the part, and later drags keep it even when the pointer
  // crosses over. The gap belongs to the square: at a width of 200 starting from x = 0, a press at
  // 170 gives s = 170 / 166, which Apply clamps to 1.
  if (dragging_ == Part::None) {
    dragging_ = local.x >= strip.xMin() ? Part::Strip : Part::Square;
  }
  if (dragging_ == Part::Strip) {
    const float h = strip.height > 0.0f ? (local.y - strip.y) / strip.height : h_;
    // The top of the strip is red again; keep it just below 1 so the hue bar stays there.
    Apply(std::min(Mathf::Clamp01(h), 0.9999f), s_, v_, true);
  } else {
    const float s = square.width > 0.0f ? (local.x - square.x) / square.width : s_;
    const float v = square.height > 0.0f ? (local.y - square.y) / square.height : v_;
    Apply(h_, s, v, true);
  }
}

void ColorPicker::OnPointerEvent(PointerEventKind kind, PointerEventData& data) {
  if (!interactable_) return;
  switch (kind) {
    case PointerEventKind::InitializePotentialDrag:
      data.useDragThreshold = false;
      break;
    case PointerEventKind::PointerDown:
      // Cleared here as well as on release, because a release that arrives while the picker is not
      // interactable never reaches its case.
      dragging_ = Part::None;
      Pick(data);
      break;
    case PointerEventKind::Drag:
      Pick(data);
      break;
    case PointerEventKind::PointerUp:
      dragging_ = Part::None;
      break;
    default:
      break;
  }
}

}  // namespace engine

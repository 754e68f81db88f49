/*
 * Builds the focus ring from flat-coloured triangles around a control's rectangle. AddFocusRing
 * scales the sizes to pixels and calls AddBand for the outer rim, the inner rim and the light band
 * between them. AddBand traces two outlines about the same four corner centres and fills the space
 * between.
 */
#include "engine/ui/FocusHighlight.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/DrawList2D.h"
#include "engine/ui/UiPalette.h"

namespace engine {
namespace {

constexpr int kArcSegments = 6;
constexpr float kGap = 3.0f;   // between the control and the band, in reference units
constexpr float kBand = 4.0f;  // the light band
constexpr float kRim = 2.0f;   // the dark rim around it, so the band reads on light ground
constexpr Color kBandColor{1.0f, 1.0f, 1.0f, 0.95f};
constexpr Color kRimColor{0.05f, 0.06f, 0.09f, 0.8f};

// The band between `inner` and `outer` pixels outside the rounded rectangle `rect`.
void AddBand(DrawList2D& list, const Rect& rect, float radius, float inner, float outer,
             const Color& color) {
  // Capped at half the shorter side so the corner centres cannot cross: a 10 by 40 rectangle gets
  // at most 5.
  const float r = std::min(radius, std::min(rect.width, rect.height) * 0.5f);
  const Vector2 centres[4] = {{rect.xMax() - r, rect.yMax() - r},
                              {rect.xMin() + r, rect.yMax() - r},
                              {rect.xMin() + r, rect.yMin() + r},
                              {rect.xMax() - r, rect.yMin() + r}};
  std::vector<Vector2> in, out;
  for (int corner = 0; corner < 4; ++corner) {
    // Both ends of the quarter turn are included, giving 7 points a corner and 28 an outline. The
    // straight sides come from the quad joining one corner's last point to the next corner's
    // first.
    for (int k = 0; k <= kArcSegments; ++k) {
      const float angle = (static_cast<float>(corner) + static_cast<float>(k) / kArcSegments) *
                          std::numbers::pi_v<float> * 0.5f;
      const Vector2 along{std::cos(angle), std::sin(angle)};
      in.push_back(centres[corner] + along * (r + inner));
      out.push_back(centres[corner] + along * (r + outer));
    }
  }
  std::vector<Vertex2D> triangles;
  const std::size_t n = in.size();
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    for (const Vector2& p : {in[i], out[i], out[j], in[i], out[j], in[j]}) {
      triangles.push_back({p, {}, color});
    }
  }
  list.AddTriangles(nullptr, triangles);
}

}  // namespace

void AddFocusRing(DrawList2D& list, const Rect& control, float scale) {
  const float radius = UiPalette::kCornerRadius * scale;
  const float gap = kGap * scale;
  const float band = gap + kBand * scale;
  // At scale 1 the light band runs from 3 to 7 pixels out, this rim from 7 to 9 and the inner rim
  // from 2 to 3.
  AddBand(list, control, radius, band, band + kRim * scale, kRimColor);
  AddBand(list, control, radius, gap - kRim * scale * 0.5f, gap, kRimColor);
  AddBand(list, control, radius, gap, band, kBandColor);
}

}  // namespace engine

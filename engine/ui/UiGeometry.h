#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UiMesh.h"

/// Shapes the UI's graphics are built from, in local units. Polygons run counter-clockwise.
namespace engine::ui_geometry {

/// Maps local positions to texture coordinates linearly (the rectangle `from` onto `to`).
struct UvMap {
  Rect from{0.0f, 0.0f, 1.0f, 1.0f};
  Rect to{0.0f, 0.0f, 1.0f, 1.0f};
  Vector2 operator()(const Vector2& p) const;
};

/// A rectangle with corners rounded by `radius` (clamped to half the shorter side); the arcs get
/// enough segments to look round at `unitsPerPixel`.
std::vector<Vector2> RoundedRect(const Rect& rect, float radius, float unitsPerPixel);

/// The part of a convex polygon where p[axis] <= limit (keepBelow) or >= limit.
std::vector<Vector2> ClipConvex(const std::vector<Vector2>& polygon, int axis, float limit,
                                bool keepBelow);

/// The outline of the sector of `polygon` (star-shaped around `centre`) that starts at
/// `startDeg` (0 = +x, counter-clockwise positive) and sweeps `sweepDeg` clockwise or
/// counter-clockwise; an open chain whose ends lie on the two bounding rays. A full sweep gives
/// the polygon itself.
std::vector<Vector2> SectorChain(const std::vector<Vector2>& polygon, const Vector2& centre,
                                 float startDeg, float sweepDeg, bool clockwise);

/// Fills the fan from `centre` over `chain` (closed: the chain is a whole polygon), softening
/// the chain's edges by `feather` local units (0 for hard edges).
void FillFan(UiMesh& mesh, const Vector2& centre, const std::vector<Vector2>& chain, bool closed,
             const Color& color, const UvMap& uv, float feather);

/// Average of the points; the fan centre of a convex polygon.
Vector2 Centroid(const std::vector<Vector2>& polygon);

}  // namespace engine::ui_geometry

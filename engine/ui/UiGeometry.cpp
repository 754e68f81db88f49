/*
 * Builds flat shapes as outlines and turns them into triangles. RoundedRect makes a
 * counter-clockwise outline, ClipConvex cuts one at an axis-aligned line, SectorChain keeps the
 * part within an angle, and FillFan joins the points to a hub and adds them to a mesh. Winding
 * matters, as the edge normals and the sector walk both assume counter-clockwise points. The hub
 * should see the whole outline, as a point inside a convex shape does.
 */
#include "engine/ui/UiGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine::ui_geometry {
namespace {

// Positive when b lies counter-clockwise of a, zero when they are parallel.
float Cross(const Vector2& a, const Vector2& b) {
  return a.x * b.y - a.y * b.x;
}

// Outward normal of the edge a→b of a counter-clockwise outline.
Vector2 EdgeNormal(const Vector2& a, const Vector2& b) {
  return Vector2{b.y - a.y, a.x - b.x}.normalized();
}

// Solves centre + dir * t for the line through a and b. t isn't limited to the edge, so callers
// must pass the edge the ray crosses; a parallel ray has no single crossing and gets a.
Vector2 RayHit(const Vector2& centre, const Vector2& dir, const Vector2& a, const Vector2& b) {
  const Vector2 edge = b - a;
  const float denom = Cross(dir, edge);
  if (std::fabs(denom) < 1e-9f) return a;
  const float t = Cross(a - centre, edge) / denom;
  return centre + dir * t;
}

float AngleOf(const Vector2& centre, const Vector2& p) {
  return std::atan2(p.y - centre.y, p.x - centre.x) * Mathf::Rad2Deg;
}

// Angle of a measured counter-clockwise from `from`, in [0, 360).
float Relative(float angle, float from) {
  // fmod keeps the sign of its first argument: 10 - 100 stays -90, and adding 360 gives 270.
  float r = std::fmod(angle - from, 360.0f);
  if (r < 0.0f) r += 360.0f;
  return r;
}

constexpr int kMaxArcSegments = 10;

// Unit points of the quarter circle from -90° to 0° in `segments` steps, worked out once.
const std::vector<Vector2>& QuarterArc(int segments) {
  static const auto arcs = [] {
    std::array<std::vector<Vector2>, kMaxArcSegments + 1> table;
    for (int n = 1; n <= kMaxArcSegments; ++n) {
      for (int i = 0; i <= n; ++i) {
        const float a =
            (-90.0f + 90.0f * static_cast<float>(i) / static_cast<float>(n)) * Mathf::Deg2Rad;
        table[static_cast<std::size_t>(n)].push_back({std::cos(a), std::sin(a)});
      }
    }
    return table;
  }();
  // Entry 0 of the table is empty, so the lower bound matters as much as the upper one.
  return arcs[static_cast<std::size_t>(std::clamp(segments, 1, kMaxArcSegments))];
}

}  // namespace

Vector2 UvMap::operator()(const Vector2& p) const {
  // A source without width maps to the target's left edge instead of dividing by zero.
  const float u = from.width != 0.0f ? (p.x - from.x) / from.width : 0.0f;
  const float v = from.height != 0.0f ? (p.y - from.y) / from.height : 0.0f;
  return {to.x + u * to.width, to.y + v * to.height};
}

std::vector<Vector2> RoundedRect(const Rect& rect, float radius, float unitsPerPixel) {
  // A radius above half the shorter side would make the corners overlap.
  const float r = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) * 0.5f);
  if (r <= 0.0f) {
    return {{rect.xMin(), rect.yMin()},
            {rect.xMax(), rect.yMin()},
            {rect.xMax(), rect.yMax()},
            {rect.xMin(), rect.yMax()}};
  }
  // About one segment per 4 pixels of arc, within 2..10 per corner.
  const float arcPixels = r / std::max(unitsPerPixel, 1e-4f) * Mathf::PI * 0.5f;
  // A radius of 16 at one unit per pixel gives an arc of about 25 pixels, hence 6 segments.
  const int segments = std::clamp(static_cast<int>(arcPixels / 4.0f), 2, kMaxArcSegments);
  // Starts at the lower right, where the arc from -90° belongs, and goes round counter-clockwise
  // so the four arcs join into one outline.
  const Vector2 centres[4] = {{rect.xMax() - r, rect.yMin() + r},
                              {rect.xMax() - r, rect.yMax() - r},
                              {rect.xMin() + r, rect.yMax() - r},
                              {rect.xMin() + r, rect.yMin() + r}};
  const std::vector<Vector2>& arc = QuarterArc(segments);
  std::vector<Vector2> out;
  out.reserve(static_cast<std::size_t>(4 * (segments + 1)));
  for (int corner = 0; corner < 4; ++corner) {
    for (const Vector2& p : arc) {
      // The quarter from -90°, turned by a quarter per corner.
      const Vector2 turned = corner == 0   ? p
                             : corner == 1 ? Vector2{-p.y, p.x}
                             : corner == 2 ? Vector2{-p.x, -p.y}
                                           : Vector2{p.y, -p.x};
      out.push_back(centres[corner] + turned * r);
    }
  }
  return out;
}

std::vector<Vector2> ClipConvex(const std::vector<Vector2>& polygon, int axis, float limit,
                                bool keepBelow) {
  std::vector<Vector2> out;
  const std::size_t n = polygon.size();
  const auto inside = [&](const Vector2& p) {
    return keepBelow ? p[axis] <= limit : p[axis] >= limit;
  };
  for (std::size_t i = 0; i < n; ++i) {
    const Vector2& a = polygon[i];
    const Vector2& b = polygon[(i + 1) % n];
    const bool ina = inside(a);
    const bool inb = inside(b);
    if (ina) out.push_back(a);
    if (ina != inb) {
      // The ends lie on different sides of the limit, so the divisor can't be zero. From 2 to 10
      // with limit 4, t is 0.25.
      const float t = (limit - a[axis]) / (b[axis] - a[axis]);
      out.push_back(Vector2::LerpUnclamped(a, b, t));
    }
  }
  return out;
}

std::vector<Vector2> SectorChain(const std::vector<Vector2>& polygon, const Vector2& centre,
                                 float startDeg, float sweepDeg, bool clockwise) {
  const std::size_t n = polygon.size();
  if (n < 3 || sweepDeg <= 0.0f) return {};
  // A full turn returns the outline itself, to be filled as closed; a partial sector is an open
  // chain.
  if (sweepDeg >= 360.0f) return polygon;
  // Work counter-clockwise from the lower bounding ray.
  const float lo = clockwise ? startDeg - sweepDeg : startDeg;
  std::size_t first = 0;
  float best = 361.0f;
  for (std::size_t i = 0; i < n; ++i) {
    const float rel = Relative(AngleOf(centre, polygon[i]), lo);
    // Finds the nearest corner past the ray; one exactly on it is passed over here, as the ray hit
    // supplies that point.
    if (rel > 0.0f && rel < best) {
      best = rel;
      first = i;
    }
  }
  const auto dirAt = [](float deg) {
    return Vector2{std::cos(deg * Mathf::Deg2Rad), std::sin(deg * Mathf::Deg2Rad)};
  };
  std::vector<Vector2> chain;
  chain.push_back(RayHit(centre, dirAt(lo), polygon[(first + n - 1) % n], polygon[first]));
  std::size_t i = first;
  for (std::size_t k = 0; k < n; ++k, i = (i + 1) % n) {
    if (Relative(AngleOf(centre, polygon[i]), lo) >= sweepDeg) break;
    chain.push_back(polygon[i]);
  }
  // The loop stops at the first corner at or past the end ray, so that ray crosses the edge
  // leading to it.
  chain.push_back(RayHit(centre, dirAt(lo + sweepDeg), polygon[(i + n - 1) % n], polygon[i]));
  return chain;
}

Vector2 Centroid(const std::vector<Vector2>& polygon) {
  Vector2 sum;
  for (const Vector2& p : polygon) sum += p;
  return polygon.empty() ? sum : sum / static_cast<float>(polygon.size());
}

void FillFan(UiMesh& mesh, const Vector2& centre, const std::vector<Vector2>& chain, bool closed,
             const Color& color, const UvMap& uv, float feather) {
  const std::size_t n = chain.size();
  if (n < 2 || (closed && n < 3)) return;
  // An open chain has no edge from last to first, so a sector's straight sides run to the hub
  // without a feather.
  const std::size_t edges = closed ? n : n - 1;
  const Color faded{color.r, color.g, color.b, 0.0f};
  const UiVertex hub{centre, uv(centre), color};
  if (feather <= 0.0f) {
    std::vector<UiVertex> rim(n);
    for (std::size_t i = 0; i < n; ++i) rim[i] = {chain[i], uv(chain[i]), color};
    for (std::size_t e = 0; e < edges; ++e) mesh.AddTriangle(hub, rim[e], rim[(e + 1) % n]);
    return;
  }
  // Each outline point splits into an inner (opaque) and an outer (transparent) point half a
  // feather either side, so edges fade over about one pixel instead of stair-stepping.
  std::vector<UiVertex> inner(n), outer(n);
  for (std::size_t i = 0; i < n; ++i) {
    const bool hasPrev = closed || i > 0;
    const bool hasNext = closed || i + 1 < n;
    const Vector2 prevN = hasPrev ? EdgeNormal(chain[(i + n - 1) % n], chain[i]) : Vector2{};
    const Vector2 nextN = hasNext ? EdgeNormal(chain[i], chain[(i + 1) % n]) : Vector2{};
    Vector2 normal = (prevN + nextN).normalized();
    // At a right-angled corner cosHalf is about 0.71, so the offset grows to 1.41 times half the
    // feather and both edges keep their full fade width. The floor of 0.5 caps it at double on
    // sharp corners.
    const float cosHalf = Vector2::Dot(normal, hasNext ? nextN : prevN);
    normal = normal * (feather * 0.5f / std::max(cosHalf, 0.5f));
    const Vector2 in = chain[i] - normal;
    const Vector2 out = chain[i] + normal;
    inner[i] = {in, uv(in), color};
    outer[i] = {out, uv(out), faded};
  }
  for (std::size_t e = 0; e < edges; ++e) {
    const std::size_t a = e;
    const std::size_t b = (e + 1) % n;
    mesh.AddTriangle(hub, inner[a], inner[b]);
    mesh.AddTriangle(inner[a], outer[a], outer[b]);
    mesh.AddTriangle(inner[a], outer[b], inner[b]);
  }
}

}  // namespace engine::ui_geometry

/*
 * Builds flat-faced meshes for car bodies from a few measurements. OutlineHull does the general
 * work of joining a side outline across the width, BevelBox feeds it an eight-corner outline, and
 * ArchMesh sweeps its own half ring.
 */
#include "vehicles/BodyMeshes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"

namespace game {

namespace {

using engine::Vector2;
using engine::Vector3;

// The plain mean of the corners. The divisor is at least 1, so an empty list gives zero instead of
// a division by zero.
Vector3 Centre(const std::vector<Vector3>& points) {
  Vector3 sum = Vector3::zero();
  for (const Vector3& p : points) sum += p;
  return sum / static_cast<float>(std::max<std::size_t>(points.size(), 1));
}

}  // namespace

// Each outline edge yields three faces: a strip across the width and one triangle per side. Fewer
// than three corners enclose no area, so the mesh is then built without faces.
std::shared_ptr<engine::Mesh> OutlineHull(std::initializer_list<OutlinePoint> outline) {
  const std::vector<OutlinePoint> o(outline);
  engine::MeshBuilder b;
  if (o.size() < 3) return b.Build("Hull");
  float zMin = o[0].z, zMax = o[0].z, yMin = o[0].y, yMax = o[0].y;
  for (const OutlinePoint& p : o) {
    zMin = std::min(zMin, p.z), zMax = std::max(zMax, p.z);
    yMin = std::min(yMin, p.y), yMax = std::max(yMax, p.y);
  }
  // The lower limit on the divisors keeps an outline with no length or no height from dividing by
  // zero.
  const auto uv = [&](const OutlinePoint& p) {
    return Vector2{(p.z - zMin) / std::max(zMax - zMin, 1e-3f),
                   (p.y - yMin) / std::max(yMax - yMin, 1e-3f)};
  };
  std::vector<Vector3> left, right;
  for (const OutlinePoint& p : o) {
    left.push_back({-p.halfWidth, p.y, p.z});
    right.push_back({p.halfWidth, p.y, p.z});
  }
  const Vector3 leftCentre = Centre(left), rightCentre = Centre(right);
  const Vector3 centre = (leftCentre + rightCentre) * 0.5f;
  const std::size_t n = o.size();
  for (std::size_t i = 0; i < n; ++i) {
    // The wrap joins the last corner to the first and closes the hull.
    const std::size_t j = (i + 1) % n;
    // Round the outline: one face across the width per edge.
    const Vector3 middle = (left[i] + left[j] + right[i] + right[j]) * 0.25f;
    const float along = static_cast<float>(i) / static_cast<float>(n);
    const float next = static_cast<float>(i + 1) / static_cast<float>(n);
    b.AddFace({left[i], left[j], right[j], right[i]},
              {{along, 0.0f}, {next, 0.0f}, {next, 1.0f}, {along, 1.0f}}, middle - centre);
    // The two sides, as fans from their centres.
    b.AddFace({leftCentre, left[i], left[j]},
              {uv({0.5f * (zMin + zMax), 0.5f * (yMin + yMax)}), uv(o[i]), uv(o[j])},
              Vector3::left());
    // Both fans list their corners in the same order, so only the direction passed last tells the
    // right side from the left.
    b.AddFace({rightCentre, right[i], right[j]},
              {uv({0.5f * (zMin + zMax), 0.5f * (yMin + yMax)}), uv(o[i]), uv(o[j])},
              Vector3::right());
  }
  return b.Build("Hull");
}

std::shared_ptr<engine::Mesh> BevelBox(const Vector3& size, float bevel, float inset) {
  const Vector3 h = size * 0.5f;
  // The bevel stops at half the smaller of height and depth, where opposite chamfers meet. A size
  // of 0.18 by 0.24 has halves 0.09 and 0.12, so a bevel of 0.07 is kept but 0.2 becomes 0.09.
  // Negative sizes are not allowed, as the clamp needs its upper limit to be at least 0.
  const float e = std::clamp(bevel, 0.0f, std::min(h.y, h.z));
  // A large inset cannot push the top past the middle, which would swap its two sides.
  const float top = std::max(h.x - inset, 0.01f);
  return OutlineHull({{-h.z + e, -h.y, h.x},
                      {h.z - e, -h.y, h.x},
                      {h.z, -h.y + e, h.x},
                      {h.z, h.y - e, h.x},
                      {h.z - e, h.y, top},
                      {-h.z + e, h.y, top},
                      {-h.z, h.y - e, h.x},
                      {-h.z, -h.y + e, h.x}});
}

std::shared_ptr<engine::Mesh> ArchMesh(float radius, float thickness, float width, int segments) {
  engine::MeshBuilder b;
  const float x = width * 0.5f;
  const int count = std::max(segments, 2);
  // Angle 0 points forwards and half a turn points backwards, with the sine lifting everything
  // between them above the axis. With 8 segments each spans 22.5 degrees.
  const auto at = [](float r, float angle, float side) {
    return Vector3{side, std::sin(angle) * r, std::cos(angle) * r};
  };
  const float outer = radius + thickness;
  for (int k = 0; k < count; ++k) {
    const float a0 = 3.14159265f * static_cast<float>(k) / static_cast<float>(count);
    const float a1 = 3.14159265f * static_cast<float>(k + 1) / static_cast<float>(count);
    const Vector3 radial = at(1.0f, 0.5f * (a0 + a1), 0.0f);
    const Vector2 u0{0.0f, 0.0f}, u1{1.0f, 0.0f}, u2{1.0f, 1.0f}, u3{0.0f, 1.0f};
    b.AddFace({at(outer, a0, -x), at(outer, a1, -x), at(outer, a1, x), at(outer, a0, x)},
              {u0, u1, u2, u3}, radial);
    // The inner surface faces the axis, hence the reversed radial.
    b.AddFace({at(radius, a0, -x), at(radius, a1, -x), at(radius, a1, x), at(radius, a0, x)},
              {u0, u1, u2, u3}, -radial);
    for (const float side : {-x, x}) {
      b.AddFace(
          {at(radius, a0, side), at(outer, a0, side), at(outer, a1, side), at(radius, a1, side)},
          {u0, u1, u2, u3}, Vector3{side, 0.0f, 0.0f});
    }
  }
  // The two ends, on the ground line of the arch.
  for (const float end : {0.0f, 3.14159265f}) {
    b.AddFace({at(radius, end, -x), at(outer, end, -x), at(outer, end, x), at(radius, end, x)},
              {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, Vector3::down());
  }
  return b.Build("Arch");
}

}  // namespace game

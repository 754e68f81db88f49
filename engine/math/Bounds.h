#pragma once

#include <iosfwd>

#include "engine/math/Vector3.h"

namespace engine {

/// Axis-aligned box given by its center and half-size. Faces count as inside.
struct Bounds {
  Vector3 center;
  Vector3 extents;

  constexpr Bounds() = default;
  /// Box around center with the full size (not the half-size) along each axis.
  constexpr Bounds(const Vector3& center, const Vector3& size)
      : center(center), extents(size * 0.5f) {}

  constexpr Vector3 size() const { return extents * 2.0f; }
  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }
  void SetMinMax(const Vector3& min, const Vector3& max);
  void SetSize(const Vector3& size) { extents = size * 0.5f; }

  bool Contains(const Vector3& point) const;
  /// Grows the box to include point / other box.
  void Encapsulate(const Vector3& point);
  void Encapsulate(const Bounds& other);
  /// Grows the size by amount along every axis.
  void Expand(float amount);
  /// True when the boxes overlap or touch.
  bool Intersects(const Bounds& other) const;
  /// The point of the box nearest to point (point itself when inside).
  Vector3 ClosestPoint(const Vector3& point) const;
  float SqrDistance(const Vector3& point) const;
};

/// Exact comparison.
constexpr bool operator==(const Bounds& a, const Bounds& b) {
  return a.center == b.center && a.extents == b.extents;
}
constexpr bool operator!=(const Bounds& a, const Bounds& b) {
  return !(a == b);
}

std::ostream& operator<<(std::ostream& os, const Bounds& b);

}  // namespace engine

#pragma once

#include <iosfwd>

#include "engine/math/Vector2.h"

namespace engine {

/// 2D rectangle from its corner (x, y) with width and height; in screen space the corner is the
/// bottom-left one (y up). Contains is half-open: the right and top edges are outside.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
    return {xMin, yMin, xMax - xMin, yMax - yMin};
  }
  static constexpr Rect FromPositionSize(const Vector2& position, const Vector2& size) {
    return {position.x, position.y, size.x, size.y};
  }

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 position() const { return {x, y}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr Vector2 min() const { return {x, y}; }
  constexpr Vector2 max() const { return {x + width, y + height}; }

  /// With allowInverse, a negative width or height still encloses the points it spans.
  bool Contains(const Vector2& point, bool allowInverse = false) const;
  /// True when the interiors overlap (shared edges do not count).
  bool Overlaps(const Rect& other) const;
};

/// Exact comparison.
constexpr bool operator==(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
constexpr bool operator!=(const Rect& a, const Rect& b) {
  return !(a == b);
}

std::ostream& operator<<(std::ostream& os, const Rect& r);

}  // namespace engine

/*
 * Tests a point or another rectangle against the edges of a rectangle, and prints its fields.
 */
#include "engine/math/Rect.h"

#include <algorithm>
#include <ostream>

namespace engine {

bool Rect::Contains(const Vector2& point, bool allowInverse) const {
  float x0 = xMin(), x1 = xMax(), y0 = yMin(), y1 = yMax();
  if (allowInverse) {
    // A width of -10 at x = 10 gives edges 10 and 0; swapped, they accept 0 up to but not
    // including 10.
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
  }
  return point.x >= x0 && point.x < x1 && point.y >= y0 && point.y < y1;
}

bool Rect::Overlaps(const Rect& other) const {
  return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() &&
         other.yMin() < yMax();
}

std::ostream& operator<<(std::ostream& os, const Rect& r) {
  return os << "(x:" << r.x << ", y:" << r.y << ", width:" << r.width << ", height:" << r.height
            << ')';
}

}  // namespace engine

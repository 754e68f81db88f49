#include "engine/ui/FocusMove.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// A control in line (its span across the move overlapping the one moved from) wins over any
// that is not; among those, the gap between the spans counts double the distance ahead, and
// one more off to the side than ahead (past 45 degrees) is not that way at all. The offset of
// the centres breaks ties.
constexpr float kGapWeight = 2.0f;
constexpr float kOffsetWeight = 0.25f;
constexpr float kOutOfLine = 1.0e6f;

Vector2 Direction(FocusMove move) {
  switch (move) {
    case FocusMove::Up:
      return {0.0f, 1.0f};
    case FocusMove::Down:
      return {0.0f, -1.0f};
    case FocusMove::Left:
      return {-1.0f, 0.0f};
    default:
      return {1.0f, 0.0f};
  }
}

// The gap between the spans of two rectangles across a move along `dir` (0 when they overlap).
float SidewaysGap(const Rect& a, const Rect& b, Vector2 dir) {
  const bool vertical = dir.x == 0.0f;
  const float aLo = vertical ? a.xMin() : a.yMin(), aHi = vertical ? a.xMax() : a.yMax();
  const float bLo = vertical ? b.xMin() : b.yMin(), bHi = vertical ? b.xMax() : b.yMax();
  if (bLo > aHi) return bLo - aHi;
  if (aLo > bHi) return aLo - bHi;
  return 0.0f;
}

// The nearest control ahead of `origin` (the rectangle moved from) along `dir`, or -1.
int NearestAhead(std::span<const Rect> controls, int from, const Rect& origin, Vector2 dir) {
  int best = -1;
  float bestScore = std::numeric_limits<float>::max();
  for (int i = 0; i < static_cast<int>(controls.size()); ++i) {
    if (i == from) continue;
    const Rect& candidate = controls[static_cast<std::size_t>(i)];
    const Vector2 offset = candidate.center() - origin.center();
    const float ahead = offset.x * dir.x + offset.y * dir.y;
    if (ahead <= 0.5f) continue;
    const float gap = SidewaysGap(origin, candidate, dir);
    if (gap > ahead) continue;
    const float sideways = std::fabs(offset.x * dir.y - offset.y * dir.x);
    const float score =
        ahead + kOffsetWeight * sideways + (gap > 0.0f ? kOutOfLine + kGapWeight * gap : 0.0f);
    if (score < bestScore) {
      bestScore = score;
      best = i;
    }
  }
  return best;
}

}  // namespace

int ChooseFocus(std::span<const Rect> controls, int from, FocusMove move) {
  const int count = static_cast<int>(controls.size());
  if (count == 0) return -1;
  if (from < 0 || from >= count) return 0;
  if (move == FocusMove::Next) return (from + 1) % count;
  if (move == FocusMove::Previous) return (from + count - 1) % count;

  const Vector2 dir = Direction(move);
  const Rect& origin = controls[static_cast<std::size_t>(from)];
  if (const int ahead = NearestAhead(controls, from, origin, dir); ahead >= 0) return ahead;
  // Wrap: search again from just beyond the far side of the whole layout, in the same line.
  float farthest = 0.0f;
  for (const Rect& r : controls) {
    const Vector2 c = r.center() - origin.center();
    farthest = std::max(farthest, -(c.x * dir.x + c.y * dir.y));
  }
  Rect wrapOrigin = origin;
  const Vector2 shift = dir * -(farthest + 1.0f);
  wrapOrigin.x += shift.x;
  wrapOrigin.y += shift.y;
  const int wrapped = NearestAhead(controls, -1, wrapOrigin, dir);
  return wrapped >= 0 ? wrapped : from;
}

}  // namespace engine

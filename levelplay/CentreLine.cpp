/*
 * Answers two queries on a polyline of track samples: the point at a given distance, and the
 * distance of the point nearest a position. Both Project forms pick a range of samples and leave
 * the search to ProjectRange, which relies on segment lengths computed once in the constructor.
 */
#include "levelplay/CentreLine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace game {

using engine::Vector3;

CentreLine::CentreLine(std::vector<CentrePoint> points) : points_(std::move(points)) {
  for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
    lengths_.push_back((points_[i + 1].position - points_[i].position).magnitude());
  }
}

CentrePoint CentreLine::Sample(float distance) const {
  return SampleByDistance(points_, distance);
}

float CentreLine::ProjectRange(const Vector3& position, std::size_t first, std::size_t last,
                               float& bestDistanceSq) const {
  float best = points_[first].distance;
  bestDistanceSq = std::numeric_limits<float>::max();
  float bestDistance = std::numeric_limits<float>::max();
  for (std::size_t i = first; i + 1 <= last && i + 1 < points_.size(); ++i) {
    const Vector3 a = points_[i].position;
    // Nothing on this segment is nearer than |position - a| less its length: past the best so
    // far (with a margin well above rounding, so the nearest is never skipped), it is passed over.
    const float reach = bestDistance + lengths_[i];
    if ((position - a).sqrMagnitude() > reach * reach * 1.0001f + 1e-6f) continue;
    const Vector3 ab = points_[i + 1].position - a;
    const float lengthSq = ab.sqrMagnitude();
    // Clamping keeps the nearest point on the segment; one of almost no length uses its start,
    // avoiding a division by zero.
    const float t =
        lengthSq > 1e-6f ? std::clamp(Vector3::Dot(position - a, ab) / lengthSq, 0.0f, 1.0f) : 0.0f;
    const float d = (a + ab * t - position).sqrMagnitude();
    if (d < bestDistanceSq) {
      bestDistanceSq = d;
      bestDistance = std::sqrt(d);
      best = points_[i].distance + (points_[i + 1].distance - points_[i].distance) * t;
    }
  }
  // A range of one sample has no segment to loop over, so best stays that sample's distance.
  if (first == last || points_.size() == 1) {
    bestDistanceSq = (points_[first].position - position).sqrMagnitude();
  }
  return best;
}

float CentreLine::Project(const Vector3& position) const {
  if (points_.empty()) return 0.0f;
  float unused = 0.0f;
  return ProjectRange(position, 0, points_.size() - 1, unused);
}

float CentreLine::Project(const Vector3& position, float hint, float window) const {
  if (points_.empty()) return 0.0f;
  const auto at = [this](float d) {
    const auto it = std::lower_bound(points_.begin(), points_.end(), d,
                                     [](const CentrePoint& p, float v) { return p.distance < v; });
    // Steps back to the last sample short of d, or to the first if there is none.
    return static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, it - points_.begin() - 1));
  };
  const std::size_t first = at(hint - 30.0f);
  // The extra sample closes the segment containing the window's end. With samples every 5 m, hint
  // 100 and window 40, the search runs from 65 m to 140 m.
  const std::size_t last = std::min(points_.size() - 1, at(hint + window) + 1);
  float unused = 0.0f;
  return ProjectRange(position, first, last, unused);
}

}  // namespace game

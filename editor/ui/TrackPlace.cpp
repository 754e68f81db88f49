/*
 * Projects a world point onto each straight piece between neighbouring frames and keeps the
 * closest hit, as distance along the chain and signed metres to its right.
 */
#include "editor/ui/TrackPlace.h"

#include <algorithm>
#include <limits>

namespace game {

using engine::Vector3;

TrackPlace NearestPlace(const std::vector<TrackFrame>& frames, const Vector3& point) {
  if (frames.empty()) return {};
  if (frames.size() == 1) {
    return {frames.front().distance,
            Vector3::Dot(point - frames.front().position, frames.front().right)};
  }
  TrackPlace best;
  float bestDistance = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i + 1 < frames.size(); ++i) {
    const TrackFrame& a = frames[i];
    const TrackFrame& b = frames[i + 1];
    const Vector3 along = b.position - a.position;
    const float span = along.sqrMagnitude();
    // Two frames at one spot give a zero span, so t stays 0 instead of dividing by zero.
    const float t =
        span > 0.0f ? std::clamp(Vector3::Dot(point - a.position, along) / span, 0.0f, 1.0f) : 0.0f;
    const Vector3 centre = a.position + along * t;
    const float away = (point - centre).sqrMagnitude();
    if (away >= bestDistance) continue;
    bestDistance = away;
    const Vector3 right = Vector3::Lerp(a.right, b.right, t).normalized();
    // Frames at distances 10 and 14 with t 0.25 give 11.
    best = {a.distance + (b.distance - a.distance) * t, Vector3::Dot(point - centre, right)};
  }
  return best;
}

}  // namespace game

/*
 * Walks an object along a polyline by keeping one number, the distance travelled, and turning it
 * into a position each frame. Setting a path stores the points, measures them and starts from the
 * nearest spot; the frame update then advances the distance, wraps or stops it, and places the
 * object. Fixed points use a table of running distances, while paths with object waypoints are
 * walked segment by segment on each query.
 */
#include "engine/kits/PathFollower.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
// Half-width of the window the heading is taken over, so corners turn over a few frames.
constexpr float kHeadingWindow = 1.0f;
}  // namespace

void PathFollower::SetPath(std::vector<Vector3> points) {
  points_ = WaypointsAt(points);
  Measure();
  finished_ = false;
  distanceTravelled = ClosestDistance(transform().position());
}

void PathFollower::SetPath(const std::vector<GameObject*>& waypoints) {
  points_ = WaypointsFollowing(waypoints, "PathFollower", name());
  Measure();
  finished_ = false;
  distanceTravelled = ClosestDistance(transform().position());
}

void PathFollower::SetPath(const GameObject& pathRoot) {
  std::vector<GameObject*> children;
  for (Transform* child : pathRoot.transform().children()) children.push_back(&child->gameObject());
  SetPath(children);
}

// The index wraps, so asking for one past the last point gives the first and closes the loop. The
// path must not be empty, as the modulo would divide by zero.
Vector3 PathFollower::PointPosition(std::size_t i) const {
  return points_[i % points_.size()].position();
}

void PathFollower::Measure() {
  along_.clear();
  if (points_.size() < 2) return;
  for (const Waypoint& point : points_) {
    if (point.object) return;  // live points may move: measured every time instead
  }
  // The table holds one entry more than there are points, whatever the end mode. A square of side
  // 10 gives 0, 10, 20, 30, 40: looping reads 40 as the length, stopping reads 30, so the mode can
  // change without measuring again.
  along_.push_back(0.0f);
  for (std::size_t i = 0; i < points_.size(); ++i) {
    along_.push_back(along_.back() + Vector3::Distance(PointPosition(i), PointPosition(i + 1)));
  }
}

std::size_t PathFollower::SegmentCount() const {
  if (points_.size() < 2) return 0;
  return endOfPath == EndOfPath::Loop ? points_.size() : points_.size() - 1;
}

float PathFollower::length() const {
  if (!along_.empty()) return along_[SegmentCount()];
  float total = 0.0f;
  for (std::size_t i = 0; i < SegmentCount(); ++i) {
    total += Vector3::Distance(PointPosition(i), PointPosition(i + 1));
  }
  return total;
}

Vector3 PathFollower::PointAtDistance(float distance) const {
  if (points_.empty()) return transform().position();
  const std::size_t segments = SegmentCount();
  if (segments == 0) return PointPosition(0);
  const float total = length();
  if (total <= 0.0f) return PointPosition(0);
  distance = endOfPath == EndOfPath::Loop ? Mathf::Repeat(distance, total)
                                          : Mathf::Clamp(distance, 0.0f, total);
  if (!along_.empty()) {
    // The search leaves out the path's end entry, so i + 1 stays in range. With entries 0, 10, 20,
    // 30 and distance 30, it yields i = 2 and t = 1, the last point.
    const auto end = along_.begin() + static_cast<std::ptrdiff_t>(segments);
    const std::size_t i = static_cast<std::size_t>(std::max<std::ptrdiff_t>(
        std::upper_bound(along_.begin(), end, distance) - along_.begin() - 1, 0));
    const float segment = along_[i + 1] - along_[i];
    const float t = segment > 0.0f ? Mathf::Min((distance - along_[i]) / segment, 1.0f) : 1.0f;
    return Vector3::LerpUnclamped(PointPosition(i), PointPosition(i + 1), t);
  }
  for (std::size_t i = 0; i < segments; ++i) {
    const Vector3 a = PointPosition(i);
    const Vector3 b = PointPosition(i + 1);
    const float segment = Vector3::Distance(a, b);
    // The last segment takes whatever distance is left, so rounding in the sum cannot run past the
    // end.
    if (distance <= segment || i + 1 == segments) {
      return segment > 0.0f ? Vector3::LerpUnclamped(a, b, Mathf::Min(distance / segment, 1.0f))
                            : b;
    }
    distance -= segment;
  }
  return PointPosition(segments);
}

float PathFollower::ClosestDistance(const Vector3& position) const {
  float best = std::numeric_limits<float>::max();
  float bestDistance = 0.0f;
  float walked = 0.0f;
  for (std::size_t i = 0; i < SegmentCount(); ++i) {
    const Vector3 a = PointPosition(i);
    const Vector3 ab = PointPosition(i + 1) - a;
    const float segment = ab.magnitude();
    // Projects the position onto the segment as a fraction of it: 4 along a segment of 10 gives 40
    // / 100 = 0.4.
    const float t = segment > 0.0f
                        ? Mathf::Clamp(Vector3::Dot(position - a, ab) / (segment * segment), 0, 1)
                        : 0.0f;
    const float d = (a + ab * t - position).sqrMagnitude();
    // On a tie the earlier segment wins.
    if (d < best) {
      best = d;
      bestDistance = walked + t * segment;
    }
    walked += segment;
  }
  return bestDistance;
}

void PathFollower::Update() {
  // A NaN or infinite speed is refused because it would spoil the stored distance for later
  // frames.
  if (paused_ || SegmentCount() == 0 || !std::isfinite(speed)) return;
  distanceTravelled += speed * Time::deltaTime();
  if (endOfPath == EndOfPath::Stop) {
    const float total = length();
    if (distanceTravelled >= total) {
      distanceTravelled = total;
      finished_ = true;
    }
  } else {
    distanceTravelled = Mathf::Repeat(distanceTravelled, length());
  }
  Place();
}

void PathFollower::Place() {
  const Vector3 position = PointAtDistance(distanceTravelled);
  transform().SetPosition(position);
  if (orientation != Orientation::Full3D) return;
  Vector3 heading = PointAtDistance(distanceTravelled + kHeadingWindow) -
                    PointAtDistance(distanceTravelled - kHeadingWindow);
  // Near the ends of an open path, or with reversed speed, the window still gives the segment.
  if (speed < 0.0f) heading = -heading;
  // A near-zero heading has no direction, so the object keeps its last rotation.
  if (heading.sqrMagnitude() > 1e-8f) transform().SetRotation(Quaternion::LookRotation(heading));
}

}  // namespace engine

/*
 * Builds path points from fixed coordinates or scene objects, each holding a handle and a fallback
 * coordinate between which position() chooses at every call.
 */
#include "engine/kits/Waypoint.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace engine {

Vector3 Waypoint::position() const {
  if (GameObject* target = object.get()) return target->transform().position();
  return fixed;
}

std::vector<Waypoint> WaypointsAt(const std::vector<Vector3>& points) {
  std::vector<Waypoint> waypoints;
  waypoints.reserve(points.size());
  for (const Vector3& p : points) waypoints.push_back({nullptr, p});
  return waypoints;
}

std::vector<Waypoint> WaypointsFollowing(const std::vector<GameObject*>& objects,
                                         std::string_view kind, std::string_view objectName) {
  std::vector<Waypoint> waypoints;
  waypoints.reserve(objects.size());
  for (GameObject* w : objects) {
    // Skipping closes the gap, so indices in the result need not match those in `objects`.
    if (!w) {
      Debug::LogWarning(std::string(kind) + ": skipped an empty waypoint on " +
                        std::string(objectName));
      continue;
    }
    // The position is captured once, here; when the handle later yields null, position() returns
    // this coordinate.
    waypoints.push_back({Handle<GameObject>(w), w->transform().position()});
  }
  return waypoints;
}

}  // namespace engine

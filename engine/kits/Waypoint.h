#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;

/// A point on a path: a live object's position, or a fixed point when it has no object.
struct Waypoint {
  Handle<GameObject> object;  // empty for fixed points
  Vector3 fixed;              // where the object was when given, or the fixed point

  /// Where the point is now; a destroyed object leaves its last known place.
  Vector3 position() const;
};

/// Fixed waypoints at `points`.
std::vector<Waypoint> WaypointsAt(const std::vector<Vector3>& points);
/// Waypoints that follow `objects`; empty entries are skipped with a warning naming the
/// component kind and its object.
std::vector<Waypoint> WaypointsFollowing(const std::vector<GameObject*>& objects,
                                         std::string_view kind, std::string_view objectName);

}  // namespace engine

#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/kits/Waypoint.h"
#include "engine/math/Vector3.h"

namespace engine {

class WheeledVehicle;

/// The AI driver of the wheeled-vehicle package: steers the WheeledVehicle on its object through
/// a list of waypoints at a target speed, moving on to the next one within `reachRadius`.
/// Disabling it releases the controls and holds the brake.
class VehicleAIDriver final : public Component {
 public:
  // Setting waypoints keeps the current index when it is still in range, else starts at 0.
  /// Waypoints at fixed points.
  void SetWaypoints(std::vector<Vector3> points);
  /// Waypoint objects, read every step so they may move.
  void SetWaypoints(const std::vector<GameObject*>& waypoints);
  /// The children of a path object, in child order.
  void SetWaypoints(const GameObject& pathRoot);
  int waypointCount() const { return static_cast<int>(waypoints_.size()); }
  /// World position of a waypoint (the vehicle's own position for an invalid index).
  Vector3 WaypointPosition(int index) const;

  int currentWaypoint() const { return current_; }
  /// Out-of-range indices are clamped, with a log line.
  void SetCurrentWaypoint(int index);
  /// Reached the last waypoint without `loop`.
  bool finished() const { return finished_; }

  float targetSpeed = 60.0f;    ///< km/h on straights
  float cornerSpeed = 25.0f;    ///< km/h for a turn of 90° or more
  float reachRadius = 6.0f;     ///< m, measured on the ground plane
  float maxSteerAngle = 30.0f;  ///< degrees of heading error that give full lock
  bool loop = true;
  /// Called with the index of each waypoint as it is reached.
  std::function<void(int)> onWaypointReached;

  void FixedUpdate() override;
  void OnDisable() override;

 private:
  /// Signed heading error to a point in degrees (positive: the point is to the right).
  float HeadingTo(const Vector3& point) const;
  void Advance();
  void KeepCurrentInRange();
  void Unstick(float dt, WheeledVehicle& vehicle);

  std::vector<Waypoint> waypoints_;
  int current_ = 0;
  bool finished_ = false;
  float stuckTime_ = 0.0f;
  float reverseTime_ = 0.0f;
};

}  // namespace engine

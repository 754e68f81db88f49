/*
 * Steers a WheeledVehicle along a list of waypoints by writing its steer, throttle and brake
 * inputs each fixed step. A step first moves on from a reached waypoint, then brakes to a halt if
 * no target is left. Otherwise it derives a wanted speed from the present heading error and the
 * turn coming up at the target, and sets the pedals by the difference from the actual speed.
 * Unstick runs last and may override those inputs to back away from an obstacle.
 */
#include "engine/kits/VehicleAIDriver.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/kits/WheeledVehicle.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
constexpr float kMpsToKmh = 3.6f;
// Deceleration planned for when slowing down ahead of a turn (m/s²), well inside the brakes.
constexpr float kPlannedDeceleration = 5.0f;
// Throttle per km/h of speed shortfall, and brake per km/h of excess.
constexpr float kThrottleGain = 0.12f;
constexpr float kBrakeGain = 0.08f;
constexpr float kBrakeDeadband = 3.0f;  // km/h over the wanted speed before braking
constexpr float kStuckSpeed = 2.0f;     // km/h
constexpr float kStuckSeconds = 2.0f;
constexpr float kReverseSeconds = 1.5f;

// Height is dropped from both vectors, so slopes do not affect steering or turn angles.
float FlatAngle(const Vector3& from, const Vector3& to) {
  return Vector3::SignedAngle({from.x, 0.0f, from.z}, {to.x, 0.0f, to.z}, Vector3::up());
}
}  // namespace

void VehicleAIDriver::SetWaypoints(std::vector<Vector3> points) {
  waypoints_ = WaypointsAt(points);
  KeepCurrentInRange();
}

void VehicleAIDriver::SetWaypoints(const std::vector<GameObject*>& waypoints) {
  waypoints_ = WaypointsFollowing(waypoints, "VehicleAIDriver", name());
  KeepCurrentInRange();
}

void VehicleAIDriver::SetWaypoints(const GameObject& pathRoot) {
  std::vector<GameObject*> children;
  for (Transform* child : pathRoot.transform().children()) children.push_back(&child->gameObject());
  SetWaypoints(children);
}

Vector3 VehicleAIDriver::WaypointPosition(int index) const {
  if (index < 0 || index >= waypointCount()) return transform().position();
  return waypoints_[static_cast<std::size_t>(index)].position();
}

void VehicleAIDriver::KeepCurrentInRange() {
  // An index that still fits is kept, so swapping the path mid-drive carries on from the same
  // number, while a finished driver sets off again.
  if (current_ >= waypointCount()) current_ = 0;
  finished_ = false;
}

void VehicleAIDriver::SetCurrentWaypoint(int index) {
  if (waypoints_.empty()) {
    current_ = std::max(index, 0);  // kept for the waypoints still to come
  } else if (index < 0 || index >= waypointCount()) {
    const int clamped = std::clamp(index, 0, waypointCount() - 1);
    Debug::LogWarning("VehicleAIDriver: waypoint " + std::to_string(index) + " out of range on " +
                      name() + ", using " + std::to_string(clamped));
    current_ = clamped;
  } else {
    current_ = index;
  }
  finished_ = false;
}

float VehicleAIDriver::HeadingTo(const Vector3& point) const {
  return FlatAngle(transform().forward(), point - transform().position());
}

void VehicleAIDriver::Advance() {
  // Called before current_ changes, so the listener gets the index just reached.
  if (onWaypointReached) onWaypointReached(current_);
  if (current_ + 1 < waypointCount()) {
    ++current_;
  } else if (loop) {
    current_ = 0;
  } else {
    finished_ = true;
  }
}

void VehicleAIDriver::FixedUpdate() {
  auto* vehicle = GetComponent<WheeledVehicle>();
  if (!vehicle) return;
  const Vector3 position = transform().position();
  auto flatDistance = [&position](const Vector3& p) {
    return Vector2{p.x - position.x, p.z - position.z}.magnitude();
  };
  // At most one waypoint is passed per step, even when several lie within the radius.
  if (!waypoints_.empty() && !finished_ && flatDistance(WaypointPosition(current_)) < reachRadius) {
    Advance();
  }
  // Tested after Advance, which may just have finished the path.
  if (waypoints_.empty() || finished_) {
    vehicle->steerInput = 0.0f;
    vehicle->throttleInput = 0.0f;
    vehicle->brakeInput = 1.0f;
    return;
  }

  const Vector3 target = WaypointPosition(current_);
  const float heading = HeadingTo(target);
  const float distance = flatDistance(target);

  // Speed for the turn at the target, then how fast one may go now and still make it.
  float turnAtTarget = 0.0f;
  // -1 means nothing follows, so the last point of an open path is approached without slowing for
  // a turn.
  const int next = current_ + 1 < waypointCount() ? current_ + 1 : (loop ? 0 : -1);
  if (next >= 0 && next != current_) {
    turnAtTarget = std::fabs(FlatAngle(target - position, WaypointPosition(next) - target));
  }
  // With a target speed of 60 and a corner speed of 20, a 45° turn allows 40. The inner minimum
  // keeps a corner speed set above the target speed from making turns faster.
  auto speedForTurn = [this](float degrees) {
    return Mathf::Lerp(targetSpeed, std::min(cornerSpeed, targetSpeed), degrees / 90.0f);
  };
  // Uses v² = v0² + 2ad in m/s: for 36 km/h (10 m/s) at a target 30 m away, sqrt(100 + 300) = 20
  // m/s, so 72 km/h is still allowed now.
  const float atTarget = speedForTurn(turnAtTarget) / kMpsToKmh;
  const float reachable =
      std::sqrt(atTarget * atTarget + 2.0f * kPlannedDeceleration * distance) * kMpsToKmh;
  const float wanted = std::min(speedForTurn(std::fabs(heading)), reachable);

  const float speed = vehicle->speed();
  const float shortfall = wanted - speed;
  float throttle = 0.0f;
  float brake = 0.0f;
  // At 5 km/h too slow the throttle is 0.2 + 0.6 = 0.8; the 0.2 keeps some drive at the wanted
  // speed. At 13 km/h too fast the brake is 10 * 0.08 = 0.8. Up to 3 km/h over, the car coasts.
  if (shortfall >= 0.0f) {
    throttle = std::clamp(0.2f + shortfall * kThrottleGain, 0.0f, 1.0f);
  } else if (-shortfall > kBrakeDeadband) {
    brake = std::clamp((-shortfall - kBrakeDeadband) * kBrakeGain, 0.0f, 1.0f);
  }
  // Full lock is reached once the heading error equals maxSteerAngle; the floor of 1 prevents
  // division by zero.
  vehicle->steerInput = std::clamp(heading / std::max(maxSteerAngle, 1.0f), -1.0f, 1.0f);
  vehicle->throttleInput = throttle;
  vehicle->brakeInput = brake;
  vehicle->handbrakeInput = 0.0f;
  Unstick(Time::fixedDeltaTime(), *vehicle);
}

void VehicleAIDriver::Unstick(float dt, WheeledVehicle& vehicle) {
  // Pushing against a wall: back off for a moment with the wheels turned the other way.
  if (reverseTime_ > 0.0f) {
    reverseTime_ -= dt;
    vehicle.throttleInput = -1.0f;
    vehicle.brakeInput = 0.0f;
    // FixedUpdate computes the steering afresh before each call, so this negation does not
    // alternate from step to step.
    vehicle.steerInput = -vehicle.steerInput;
    return;
  }
  // Both conditions must hold for 2 s without a break, as one step outside them clears the timer.
  // Reversing then begins on the next step and lasts 1.5 s.
  if (vehicle.throttleInput > 0.5f && std::fabs(vehicle.speed()) < kStuckSpeed) {
    stuckTime_ += dt;
    if (stuckTime_ >= kStuckSeconds) {
      stuckTime_ = 0.0f;
      reverseTime_ = kReverseSeconds;
    }
  } else {
    stuckTime_ = 0.0f;
  }
}

void VehicleAIDriver::OnDisable() {
  if (auto* vehicle = GetComponent<WheeledVehicle>()) {
    vehicle->steerInput = 0.0f;
    vehicle->throttleInput = 0.0f;
    vehicle->handbrakeInput = 0.0f;
    // The vehicle would otherwise keep the last inputs written; clearing the timers stops a
    // re-enabled driver from resuming an old reverse.
    vehicle->brakeInput = 1.0f;
  }
  stuckTime_ = 0.0f;
  reverseTime_ = 0.0f;
}

}  // namespace engine

/*
 * Runs a phase machine in fixed steps, writing the vehicle's pedals and steering directly and
 * filling in the result as phases end. Start comes first, because it fixes the lane and the mark
 * speed. Times and distances are differences from the clock and z saved at the last phase change,
 * so the straight has to run along +z.
 */
#include "vehicles/VehicleTrial.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/kits/WheeledVehicle.h"
#include "engine/math/Mathf.h"

namespace game {

namespace {
// Below this the vehicle counts as stopped (km/h).
constexpr float kStopped = 0.5f;
}  // namespace

void VehicleTrial::Start() {
  result_.markSpeed = markSpeed;
  if (vehicle) laneX_ = vehicle->transform().position().x;
}

void VehicleTrial::Steer() {
  const engine::Transform& t = vehicle->transform();
  // Zero when facing +z, positive towards +x: 5 degrees and 2 m off on that side steer by -(0.4 +
  // 0.1) = -0.5.
  const float yaw = std::atan2(t.forward().x, t.forward().z) * engine::Mathf::Rad2Deg;
  const float drift = t.position().x - laneX_;
  vehicle->steerInput = std::clamp(-(yaw * 0.08f + drift * 0.05f), -1.0f, 1.0f);
}

void VehicleTrial::FixedUpdate() {
  if (!vehicle || phase_ == Phase::Done) return;
  clock_ += engine::Time::deltaTime();
  const float speed = vehicle->speed();
  const float z = vehicle->transform().position().z;
  const auto next = [&](Phase phase) {
    phase_ = phase;
    phaseStart_ = clock_;
    phaseStartZ_ = z;
  };
  Steer();
  // Comes before the switch so that a timeout skips the phase's work and brakes in this same step;
  // an unfinished launch or braking keeps its zeros.
  if (clock_ > timeLimit) next(Phase::Done);
  switch (phase_) {
    case Phase::Launch:
      vehicle->throttleInput = 1.0f;
      vehicle->brakeInput = 0.0f;
      if (speed >= markSpeed) {
        result_.launchTime = clock_ - phaseStart_;
        next(Phase::Braking);
      }
      break;
    case Phase::Braking:
      vehicle->throttleInput = 0.0f;
      vehicle->brakeInput = 1.0f;
      if (speed < kStopped) {
        result_.brakingTime = clock_ - phaseStart_;
        result_.brakingDistance = z - phaseStartZ_;
        next(Phase::Run);
      }
      break;
    case Phase::Run:
      vehicle->throttleInput = 1.0f;
      vehicle->brakeInput = 0.0f;
      result_.topSpeed = std::max(result_.topSpeed, speed);
      if (z - phaseStartZ_ >= runLength) next(Phase::Done);
      break;
    case Phase::Done:
      break;
  }
  if (phase_ == Phase::Done) {
    // Set once: later steps return early and leave the brake held.
    vehicle->throttleInput = 0.0f;
    vehicle->brakeInput = 1.0f;
  }
}

}  // namespace game

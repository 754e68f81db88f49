#include "levelplay/Autopilot.h"

#include "common/GlobalConstant.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/kits/WheeledVehicle.h"
#include "engine/physics/Rigidbody.h"
#include "levelplay/GameManager.h"
#include "levelplay/TrackCentreLine.h"
#include "vehicles/VehicleStandardInput.h"

namespace game {

using engine::Vector3;

bool Autopilot::requested = false;

namespace {

constexpr float kKmhPerMs = 3.6f;
// Braking the autopilot plans with, well under what the brakes give, so it arrives slow enough.
constexpr float kPlannedDeceleration = 4.5f;
constexpr float kPreviewMetres = 90.0f;
// Further from the line than this, the car was moved (respawn) or fell: find it again.
constexpr float kLostDistance = 14.0f;

// The highest speed at which the car can still slow to each target ahead in time.
float PlannedSpeed(const CentreLine& line, float progress, float speedKmh) {
  // The hints and flags Sample would give, found by one walk up the samples rather than a
  // search and an interpolation for each target.
  const std::vector<CentrePoint>& points = line.points();
  const auto search =
      std::lower_bound(points.begin(), points.end(), progress,
                       [](const CentrePoint& p, float d) { return p.distance < d; });
  std::size_t before = static_cast<std::size_t>(std::max<std::ptrdiff_t>(
      0, search - points.begin() - 1));  // the last sample short of the distance asked
  const auto flagsAt = [&points, &before](float d) -> const CentrePoint& {
    if (d <= points.front().distance) return points.front();
    if (d >= points.back().distance) return points.back();
    while (before + 1 < points.size() && points[before + 1].distance < d) ++before;
    return points[before];
  };
  const float horizon = std::min(kPreviewMetres, 20.0f + speedKmh * 0.8f);
  float planned = flagsAt(progress).speed;
  for (float ahead = 2.0f; ahead <= horizon; ahead += 2.0f) {
    const CentrePoint& p = flagsAt(progress + ahead);
    if (p.gap) continue;
    const float target = p.speed / kKmhPerMs;
    const float reachable = std::sqrt(target * target + 2.0f * kPlannedDeceleration * ahead);
    planned = std::min(planned, reachable * kKmhPerMs);
  }
  return planned;
}

}  // namespace

DriveCommand DecideDrive(const CentreLine& line, const Vector3& position, const Vector3& forward,
                         float speedKmh, AutopilotState& state, const AutopilotTuning& tuning) {
  DriveCommand command;
  if (line.empty()) return command;
  float progress =
      state.tracking ? line.Project(position, state.progress, 40.0f) : line.Project(position);
  if (state.tracking &&
      Vector3::Distance(line.Sample(progress).position, position) > kLostDistance) {
    progress = line.Project(position);
  }
  state.progress = progress;
  state.tracking = true;

  const CentrePoint here = line.Sample(progress);
  const float lookAhead = tuning.lookAheadMin + tuning.lookAheadPerKmh * std::max(0.0f, speedKmh);
  const CentrePoint aim = line.Sample(progress + lookAhead);
  const Vector3 up = here.up;
  const Vector3 flatForward = Vector3::ProjectOnPlane(forward, up);
  const Vector3 toAim = Vector3::ProjectOnPlane(aim.position - position, up);
  // In the air the wheels do nothing useful: hold straight.
  if (!here.gap && flatForward.sqrMagnitude() > 1e-4f && toAim.sqrMagnitude() > 1e-4f) {
    const float error = Vector3::SignedAngle(flatForward, toAim, up) * 3.14159265f / 180.0f;
    command.steer = std::clamp(tuning.steerGain * error, -1.0f, 1.0f);
  }

  const float target = PlannedSpeed(line, progress, speedKmh);
  command.race = speedKmh < target ? 1 : 0;
  command.brake = speedKmh > target + tuning.brakeMargin ? 1 : 0;
  command.nitro = here.nitro && !here.gap;
  return command;
}

void Autopilot::Start() {
  if (auto* carrier = engine::GameObject::FindObjectOfType<TrackCentreLine>())
    line_ = carrier->line;
}

VehicleStandardInput* Autopilot::Input() {
  if (!input_) input_ = engine::GameObject::FindObjectOfType<VehicleStandardInput>();
  return input_.get();
}

engine::GameObject* Autopilot::FindVehicle() {
  if (VehicleStandardInput* input = Input()) {
    if (engine::WheeledVehicle* target = input->target.get()) return &target->gameObject();
    return nullptr;
  }
  for (engine::GameObject* candidate : engine::GameObject::FindGameObjectsWithTag("Player")) {
    if (candidate->GetComponent<engine::WheeledVehicle>()) return candidate;
  }
  return nullptr;
}

void Autopilot::FixedUpdate() {
  if (!line_) {
    Start();
    if (!line_) return;
  }
  engine::GameObject* vehicleObject = FindVehicle();
  if (!vehicleObject || !vehicleObject->activeInHierarchy()) return;
  auto* vehicle = vehicleObject->GetComponent<engine::WheeledVehicle>();
  if (!vehicle) return;
  const engine::Transform& pose = vehicleObject->transform();
  if (const auto* body = vehicleObject->GetComponent<engine::Rigidbody>()) {
    ReportJump(pose.position(), body->velocity());
  }
  DriveCommand command =
      DecideDrive(*line_, pose.position(), pose.forward(), vehicle->speed(), state_, tuning);
  // A decided race: brake to a stop behind the line, as a player would.
  if (GlobalConstant::isGameSuccess && GameManager::instance &&
      GameManager::instance->isMultiplayerMode) {
    command = {command.steer, 0, 1, false};
  }
  // Crawling with the pedal down (a big ring's drag, a stunt's left-over drag): tap the brake
  // as a player would, which lifts the drag.
  stalledFor_ = command.race && vehicle->speed() < 12.0f
                    ? stalledFor_ + engine::Time::fixedDeltaTime()
                    : 0.0f;
  if (tapping_) {
    tapping_ = false;
  } else if (stalledFor_ > 1.0f) {
    command.brake = 1;
    command.race = 0;
    tapping_ = true;
    stalledFor_ = 0.0f;
  }
  Apply(command, *vehicle);
  ReportProgress(vehicle->speed());
  RecoverIfUpset(pose, *vehicle);
}

void Autopilot::RecoverIfUpset(const engine::Transform& pose, engine::WheeledVehicle& vehicle) {
  const float speedKmh = vehicle.speed();
  // A stunt holds the car at its own attitude in slow motion; wait for it to end.
  const bool upset = Vector3::Dot(pose.up(), Vector3::up()) < 0.5f && std::abs(speedKmh) < 15.0f &&
                     engine::Time::timeScale() > 0.99f;
  upsetFor_ = upset ? upsetFor_ + engine::Time::fixedDeltaTime() : 0.0f;
  if (upsetFor_ < 1.5f) return;
  upsetFor_ = 0.0f;
  engine::Debug::Log("Autopilot: vehicle upset, resetting it");
  if (GameManager::instance) {
    std::optional<VehicleStandardInput::DriverScope> driving;
    if (VehicleStandardInput* input = Input()) driving.emplace(*input);
    GameManager::instance->resetbtn();
  } else {
    vehicle.ResetVehicle();  // a bare vehicle without a driving screen
  }
}

void Autopilot::ReportJump(const Vector3& position, const Vector3& velocity) {
  // No car drives 10 m in one step, but a long fall does: only a move well past what the
  // velocity carries is a respawn or a reset.
  const float moved = hasLastPosition_ ? Vector3::Distance(position, lastPosition_) : 0.0f;
  const float carried = velocity.magnitude() * engine::Time::fixedDeltaTime();
  const bool jumped = moved > 10.0f && moved > 2.0f * carried + 1.0f;
  lastPosition_ = position;
  hasLastPosition_ = true;
  if (!jumped) return;
  state_.tracking = false;
  char line[96];
  std::snprintf(line, sizeof line, "Autopilot: vehicle put back at %.0f m along the track",
                line_->Project(position));
  engine::Debug::Log(line);
}

void Autopilot::ReportProgress(float speedKmh) {
  const float now = engine::Time::time();
  if (startedAt_ < 0.0f && speedKmh > 1.0f) startedAt_ = now;
  if (reportedEnd_ || startedAt_ < 0.0f) return;
  const bool won = GameManager::instance && GameManager::instance->win;
  if (!won && state_.progress < line_->length() - 8.0f) return;
  reportedEnd_ = true;
  char line[96];
  std::snprintf(line, sizeof line, "Autopilot: %s after %.1f s",
                won ? "level won" : "end of the track", now - startedAt_);
  engine::Debug::Log(line);
}

void Autopilot::Apply(const DriveCommand& command, engine::WheeledVehicle& vehicle) {
  if (VehicleStandardInput* input = Input()) {
    const VehicleStandardInput::DriverScope driving(*input);
    input->SteerInput(command.steer);
    if (input->race() != command.race) input->RaceInput(command.race);
    if (input->brake() != command.brake) input->BrakeInput(command.brake);
    if (command.nitro != nitroHeld_) {
      if (command.nitro) {
        input->IsNitrodown();
      } else {
        input->IsNitroup();
      }
      nitroHeld_ = command.nitro;
    }
    return;
  }
  // A bare vehicle (test scenes without a driving input): the same values straight in.
  vehicle.steerInput = command.steer;
  vehicle.throttleInput = static_cast<float>(command.race);
  vehicle.brakeInput = static_cast<float>(command.brake);
}

}  // namespace game

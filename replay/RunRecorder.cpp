/*
 * Records a run while it is played, or checks a replay against its recording. Driven collects
 * asks, Update frame lengths and FixedUpdate the step count, poses and finish, until End closes
 * the run once and either stores it or logs how closely the replay matched. Start fills in the
 * vehicle and upgrades from the game manager. Steps are counted from the value taken in Awake.
 */
#include "replay/RunRecorder.h"

#include <cstdio>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/kits/WheeledVehicle.h"
#include "engine/storage/DataDirectory.h"
#include "garage/VehicleInfo.h"
#include "garage/VehicleRecord.h"
#include "levelplay/GameManager.h"
#include "replay/RunFiles.h"
#include "vehicles/VehiclePrefabs.h"

namespace game {

namespace {

constexpr int kKidsMode = 2;
// A replay matches its recording when every sampled position is this close.
constexpr float kMatchMetres = 0.001f;

}  // namespace

std::string RunRecorder::EndLine(const RunRecording& run) {
  const std::string what = "level " + run.levelFile + ", vehicle " + std::to_string(run.vehicle);
  if (run.finished()) {
    return "Run finished: " + what + ", " + std::to_string(run.finishStep) + " steps";
  }
  return "Run ended: " + what + ", " + std::to_string(run.steps) + " steps, not finished";
}

// Kids vehicles have their own spec table, so the same vehicle number means a different car
// depending on the mode.
std::string RunRecorder::ClassKey(const RunRecording& run) {
  const VehicleSpec& spec =
      run.mode == kKidsMode ? KidsVehicleSpec(run.vehicle) : GarageVehicleSpec(run.vehicle);
  return VehicleClassKey(spec.vehicleClass);
}

void RunRecorder::Awake() {
  base_ = engine::Time::fixedStepCount();
}

void RunRecorder::Start() {
  const GameManager* gm = GameManager::instance;
  if (!gm) return;
  run.vehicle = gm->currentVehicle;
  const VehicleInfo* info = gm->vehicleObj ? gm->vehicleObj->GetComponent<VehicleInfo>() : nullptr;
  if (info) {
    const PlayerData& d = info->playerData;
    // The order of these six values is the recording's layout; the replay branch below unpacks
    // them by the same positions.
    run.upgrades = {d.currentEngine,       d.currentTurbo,      d.currentTires,
                    d.currentTransmission, d.currentSuspension, d.currentNitro};
  }
  if (expected && expected->upgrades != run.upgrades && run.mode != kKidsMode) {
    // The garage's upgrades may have changed since: drive with the recorded ones.
    PlayerData recorded;
    const auto& u = expected->upgrades;
    recorded.currentEngine = u[0];
    recorded.currentTurbo = u[1];
    recorded.currentTires = u[2];
    recorded.currentTransmission = u[3];
    recorded.currentSuspension = u[4];
    recorded.currentNitro = u[5];
    auto* physics =
        gm->vehicleObj ? gm->vehicleObj->GetComponent<engine::WheeledVehicle>() : nullptr;
    if (physics) physics->SetDef(UpgradedDef(GarageVehicleSpec(run.vehicle).def, recorded));
    run.upgrades = u;
    engine::Debug::Log("Replay: driving with the recorded upgrades");
  }
}

std::uint32_t RunRecorder::step() const {
  return static_cast<std::uint32_t>(engine::Time::fixedStepCount() - base_);
}

// After step 7, an ask made between steps is stored as step 8 with duringStep false; one made
// inside step 8 is stored as step 8 with true. The list thus stays sorted by step, which DecodeRun
// insists on.
void RunRecorder::Driven(DriveAction action, float value, bool duringStep) {
  if (ended_) return;
  // An ask between steps acts in the next one.
  run.asks.push_back({step() + (duringStep ? 0u : 1u), duringStep, action, value});
}

void RunRecorder::Update() {
  // Frames in which game time stood still (a pause) run no game and are not kept.
  if (!ended_ && !expected && engine::Time::deltaTime() > 0.0f) {
    run.frames.push_back(engine::Time::unscaledDeltaTime());
  }
}

void RunRecorder::FixedUpdate() {
  if (ended_) return;
  const GameManager* gm = GameManager::instance;
  if (!gm) return;
  run.steps = step();
  // Sampling comes before the end checks, so a pose due on the final step is still in the run when
  // End stores it.
  if (run.steps % kPoseStride == 0) Sample();
  if (gm->win && !run.finished()) run.finishStep = static_cast<std::int32_t>(run.steps);
  // A replay runs out where its recording did.
  if (run.finished() || gm->HasFailed() || (expected && run.steps >= expected->steps)) End();
}

void RunRecorder::Sample() {
  const GameManager* gm = GameManager::instance;
  if (!gm->vehicleObj) return;
  const engine::Transform& pose = gm->vehicleObj->transform();
  const RecordedPose now{pose.position(), pose.rotation()};
  if (expected) {
    // The number of poses so far is the index of this one, and recording and replay share the same
    // stride, so equal indices mean equal steps. The pose must therefore be appended after the
    // comparison.
    const std::size_t index = run.poses.size();
    if (index < expected->poses.size()) {
      const float gap = engine::Vector3::Distance(now.position, expected->poses[index].position);
      // With gaps of 0.5 mm at step 10, 2 mm at step 15 and 3 mm at step 20, firstApart_ stays 15
      // while the largest gap becomes 3 mm at step 20.
      if (gap > kMatchMetres && firstApart_ == 0) firstApart_ = run.steps;
      if (gap > largestGap_) {
        largestGap_ = gap;
        worstStep_ = run.steps;
      }
    }
  }
  run.poses.push_back(now);
}

void RunRecorder::End() {
  if (ended_) return;
  // Set before storing; from here on Driven, Update and FixedUpdate add nothing, and OnDestroy
  // does not end the run again.
  ended_ = true;
  engine::Debug::Log(EndLine(run));
  if (!expected) {
    RunFiles(engine::DataDirectory::Current()).Store(run, ClassKey(run));
    return;
  }
  char line[160];
  if (firstApart_ == 0) {
    std::snprintf(line, sizeof line, "Replay: matches the recording (largest gap %.3f mm)",
                  static_cast<double>(largestGap_ * 1000.0f));
  } else {
    std::snprintf(line, sizeof line,
                  "Replay: apart from the recording from step %u (largest gap %.1f mm at step %u)",
                  firstApart_, static_cast<double>(largestGap_ * 1000.0f), worstStep_);
  }
  engine::Debug::Log(line);
}

void RunRecorder::OnDestroy() {
  // Leaving mid-run (home, restart, quit) still keeps it as the last run.
  if (!ended_ && run.steps > 0) End();
}

}  // namespace game

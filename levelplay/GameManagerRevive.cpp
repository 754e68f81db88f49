// The level controller's resets, the revive grant and the free-mode vehicle swap.
#include "ads/RewardedAdCodes.h"
#include "ads/RewardedAdsController.h"
#include "cameras/CamerFollow.h"
#include "common/GlobalConstant.h"
#include "common/PrefKeys.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/kits/WheeledVehicle.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/PlayerPrefs.h"
#include "levelplay/GameManager.h"
#include "levelplay/TimerCountDown.h"
#include "levelplay/moneyadd.h"
#include "services/Data_Korvel.h"
#include "vehicles/VehicleStandardInput.h"

namespace game {

using engine::PlayerPrefs;

namespace {

// Added to both the TimerCountDown and the controller's own totalTime on a revive, so the two
// clocks gain the same amount; a total of 60 becomes 100.
constexpr float kReviveSeconds = 40.0f;
constexpr float kResetButtonMaxSpeed = 15.0f;

}  // namespace

// Uses currentLevel as the child index under startPointPositions, so the order of those children
// has to match the level numbers. A null child leaves the vehicle where it is.
void GameManager::ResetVehicle() {
  if (!vehicleObj || !startPointPositions) return;
  engine::Transform* start = startPointPositions->transform().GetChild(currentLevel);
  if (!start) return;
  vehicleObj->transform().SetPositionAndRotation(start->position(), start->rotation());
}

void GameManager::resetbtn() {
  // Without a vsi there is no gate to pass, but then physics is null as well and the press does
  // nothing.
  if (vsi && !vsi->Accept(DriveAction::ResetButton)) return;
  engine::WheeledVehicle* physics = vsi ? vsi->target.get() : nullptr;
  if (physics && physics->speed() < kResetButtonMaxSpeed) physics->ResetVehicle();
}

// Rights the vehicle on the spot: it is lifted 1.5 units so that it has room to turn over, and
// pitch and roll are zeroed while the heading is kept.
void GameManager::reset() {
  if (!vehicleObj) return;
  engine::Transform& t = vehicleObj->transform();
  t.SetPosition(t.position() + engine::Vector3(0.0f, 1.5f, 0.0f));
  t.SetEulerAngles(engine::Vector3(0.0f, t.eulerAngles().y, 0.0f));
}

void GameManager::ResetGame() {
  SetListenerVolumeBySound();
  // A grant that arrives after the level failed only sets the volume: reviving then would hide
  // the fail screen and leave the player without buttons.
  if (!Savepoint || failed_) return;
  if (vsi && !vsi->Accept(DriveAction::Revive)) return;
  // The flag is cleared only once the guards above have passed, so a refused grant leaves it set.
  PlayerPrefs::SetInt(PrefKeys::WatchAdToContinue, 0);
  if (vehicleObj && resetpos) {
    vehicleObj->transform().SetPositionAndRotation(resetpos->transform().position(),
                                                   resetpos->transform().rotation());
    // Has to follow the move above, because the camera snaps to the vehicle's new pose.
    if (CamerFollow* follow = followCamera()) follow->SnapBehind();
  }
  SetActive(WatchVideoAdPanel, false);
  SetActive(gameplayPanel, true);
  if (timerobj) {
    if (auto* timer = timerobj->GetComponent<TimerCountDown>()) timer->totalTime += kReviveSeconds;
  }
  GlobalConstant::totalsavepoint += 1;
  totalTime += kReviveSeconds;
  // A kinematic body ignores forces, so the vehicle could not drive on without this.
  if (playerRig) playerRig->SetKinematic(false);
  if (vehicleObj) {
    if (auto* pickups = vehicleObj->GetComponent<moneyadd>()) pickups->oncetime1 = false;
  }
  engine::Debug::Log("GameManager: revived at the save point, " +
                     std::to_string(static_cast<int>(TimeLeft())) + " s left");
}

// Starts the offer that watchvideoadtonewcardone completes. The other two reward flags are cleared
// so that, of these three, only the new-car one is set.
void GameManager::watchvideoadtonewcar() {
  RewardedAdsController::Request(RewardedAdCode::kFreeModeNewCar);
  PlayerPrefs::SetInt(PrefKeys::GameOverReward, 0);
  PlayerPrefs::SetInt(PrefKeys::DoubleReward, 0);
  PlayerPrefs::SetInt(PrefKeys::WatchVideoAdToNewCar, 1);
  GlobalConstant::freevehiclead += 1;
  Data_Korvel::SendFreeModeVehicleAD(GlobalConstant::freevehiclead, "Free Mode");
  Data_Korvel::SendCustomEvent("Watch Video Free Mode");
}

void GameManager::watchvideoadtonewcardone() {
  // Checked before anything changes, so a bad index leaves the player in the current vehicle.
  if (watchvideoCarno < 0 || watchvideoCarno >= kGarageVehicleCount || !vehicles[watchvideoCarno]) {
    engine::Debug::LogWarning("GameManager: no vehicle " + std::to_string(watchvideoCarno) +
                              " to swap in");
    return;
  }
  SetActive(tempobj, false);
  // Keeps the old vehicle reachable after vehicleObj is replaced; its pose is read further down to
  // place the new one.
  tempobj1 = vehicleObj;
  SetActive(tempobj1, false);
  currentVehicle = watchvideoCarno;
  if (const auto& substitute = threecars[temp]; substitute && tempobj) {
    substitute->transform().SetPositionAndRotation(tempobj->transform().position(),
                                                   tempobj->transform().rotation());
    substitute->SetActive(true);
  }
  // Steps through threecars and wraps: with three entries, temp goes 0, 1, 2, 0.
  temp = (temp + 1) % static_cast<int>(threecars.size());
  SetListenerVolumeBySound();
  // Input, vehicleObj, playerRig and the camera all have to move to the new vehicle together,
  // since the resets and the revive above work through these fields.
  if (vsi) vsi->target = vc[currentVehicle];
  vehicleObj = vehicles[currentVehicle];
  playerRig = vehicleObj->GetComponent<engine::Rigidbody>();
  CamerFollow* follow = followCamera();
  if (follow) {
    follow->target = vehicleObj;
    follow->targetFixedPosition = vehicleObj;
  }
  if (tempobj1) {
    vehicleObj->transform().SetPosition(tempobj1->transform().position());
    vehicleObj->transform().SetLocalRotation(tempobj1->transform().rotation());
  }
  if (follow) {
    float height = 2.25f, distance = 5.5f;
    // Camera distances for particular vehicle indices; the others keep 2.25 and 5.5.
    if (currentVehicle == 4 || currentVehicle == 27) height = 4.25f, distance = 9.5f;
    if (currentVehicle == 11) height = 2.75f, distance = 5.25f;
    if (currentVehicle == 21) height = 3.0f, distance = 5.25f;
    follow->smoothFollowSettings.height = height;
    follow->smoothFollowSettings.distance = distance;
  }
  // Activated only after it has been placed, so it does not show up at its former position first.
  vehicleObj->SetActive(true);
  SetActive(Newcarwatchvideoad, false);
  PlayerPrefs::SetInt(PrefKeys::WatchVideoAdToNewCar, 0);
  Data_Korvel::SendCustomEvent("Rewarded Ad Vehicle Number" + std::to_string(currentVehicle));
}

}  // namespace game

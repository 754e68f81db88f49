/*
 * Builds a gameplay scene from the stored mode, level and vehicle, then watches each frame for the
 * pause and camera inputs and for a win. Awake clears the shared flags, picks the vehicle and
 * follow camera, and hands over to the kids, free or level set-up, which place the markers and
 * vehicle and seed the clock. A win runs from Update through done and newcam to MissionComplete by
 * delayed Invoke calls, which go by the names bound in the constructor. OnDestroy takes back what
 * Awake registered and published.
 */
#include "levelplay/GameManager.h"

#include "ads/AdMob_Korvel.h"
#include "ads/AdsIds_Korvel.h"
#include "ads/RewardedAdCodes.h"
#include "cameras/CamerFollow.h"
#include "common/DeveloperMode.h"
#include "common/GlobalConstant.h"
#include "common/MenuFlags.h"
#include "common/PrefKeys.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/kits/WheeledVehicle.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/sdk/RemoteSettings.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "levelplay/TimerCountDown.h"
#include "services/Data_Korvel.h"
#include "vehicles/PlayerActions.h"
#include "vehicles/VehicleStandardInput.h"

namespace game {

using engine::GameObject;
using engine::PlayerPrefs;

namespace {

constexpr float kFollowDelay = 3.0f;
constexpr float kFreeModeTime = 360.0f;
constexpr float kFreeModeFarClip = 850.0f;

struct ChaseCamera {
  float height;
  float distance;
};

/// Chase height and distance for a vehicle when a level starts.
ChaseCamera StartCameraFor(int vehicle) {
  switch (vehicle) {
    case 2:
      return {2.5f, 5.25f};
    case 4:
    case 12:
    case 17:
    case 22:
    case 27:
      return {4.25f, 9.5f};
    case 11:
    case 16:
      return {2.75f, 5.25f};
    case 21:
    case 26:
      return {3.0f, 5.25f};
    default:
      return {2.25f, 5.5f};
  }
}

// Gives a default-constructed value for an index outside the vector, so a slot absent from the
// scene data yields a zero time limit, an empty handle or the default camera setting rather than
// an out-of-range read.
template <typename T>
T At(const std::vector<T>& values, int index) {
  return index >= 0 && index < static_cast<int>(values.size()) ? values[index] : T{};
}

// Returns null for an empty parent or child. CopyPose and PlaceVehicleAt accept that null and
// leave the object where it stands.
GameObject* ChildOf(const engine::Handle<GameObject>& parent, int index) {
  if (!parent) return nullptr;
  engine::Transform* child = parent->transform().GetChild(index);
  return child ? &child->gameObject() : nullptr;
}

void CopyPose(GameObject& to, const GameObject* from) {
  if (!from) return;
  to.transform().SetPositionAndRotation(from->transform().position(), from->transform().rotation());
}

}  // namespace

GameManager::GameManager() {
  BindMethod("followtime", &GameManager::followtime);
  BindMethod("newcam", &GameManager::newcam);
  BindMethod("MissionComplete", &GameManager::MissionComplete);
  // MissionFail is overloaded, so the cast selects the version without a cause. Code that fails
  // the level by Invoke has to store the cause itself first, as blasteffect does.
  BindMethod("MissionFail", static_cast<void (GameManager::*)()>(&GameManager::MissionFail));
  BindMethod("btndelay", &GameManager::btndelay);
}

GameManager::~GameManager() {
  // The comparison matters when controllers overlap: if a newer one has already run Awake, the end
  // of the older one must not clear its pointer.
  if (instance == this) instance = nullptr;
}

void GameManager::Awake() {
  // This flag is stored, not held by the scene, so a double-reward offer left open in an earlier
  // level would otherwise still be set here.
  PlayerPrefs::SetInt(PrefKeys::DoubleReward, 0);
  Follow = GameoverOnce = win = gameover = false;
  instance = this;
  current = this;
  GlobalConstant::Revive = false;
  GlobalConstant::firsttimead = true;
  PlayerPrefs::SetInt(PrefKeys::Tutorial, 1);
  SetListenerVolumeBySound();

  const bool buttons = ReadStoredIndex(PrefKeys::CarControl, kControlLayoutCount) == 0;
  for (int i : {0, 1, 3}) SetActive(carcontrols[i], buttons);
  for (int i : {2, 4}) SetActive(carcontrols[i], !buttons);

  if (coinsText) coinsText->SetText(std::to_string(PlayerPrefs::GetInt(PrefKeys::Coins)));
  PlayerPrefs::SetInt(PrefKeys::SceneNo, 2);
  // The time scale is global and Pause sets it to zero, so each level starts by restoring it.
  engine::Time::SetTimeScale(1.0f);
  CollectCheckPoint = 0;
  currentMode = StoredMode(true);

  RegisterRewards();
  SetUpVehicleChoice();
  // Mode 2 alone does not select the kids set-up. Without the kidsmode flag it falls through to
  // SetUpLevel, which uses the garage vehicles and the levels array. SetUpVehicleChoice tests the
  // same condition, so vehicle and level come from matching sets.
  if (currentMode == 2 && isKids()) {
    SetUpKids();
  } else if (currentMode == 1) {
    SetUpFree();
    // SetUpFree seeds the clock and schedules followtime itself, so this return skips only the
    // skybox choice in FinishSetUp.
    return;
  } else {
    SetUpLevel();
  }
  FinishSetUp();
}

void GameManager::RegisterRewards() {
  // Each grant lambda holds this controller's pointer. The returned ids are therefore kept, so
  // that OnDestroy can unregister them before the pointer goes stale.
  const auto add = [this](int code, void (GameManager::*grant)()) {
    rewardIds_.push_back(
        Data_Korvel::RegisterReward(code, *this, [this, grant] { (this->*grant)(); }));
  };
  add(RewardedAdCode::kLevelCoins, &GameManager::RewardUser);
  add(RewardedAdCode::kDoubleReward, &GameManager::DoubleRewardDone);
  add(RewardedAdCode::kFreeModeNewCar, &GameManager::watchvideoadtonewcardone);
  add(RewardedAdCode::kRevive, &GameManager::ResetGame);
}

void GameManager::SetUpVehicleChoice() {
  if (currentMode == 2 && isKids()) {
    currentVehicle = engine::Random::Range(0, kKidsVehicleCount);
    TargetVehicle(vcKidsmode[currentVehicle].get());
    vehicleObj = vehiclesKidsmode[currentVehicle];
  } else {
    currentVehicle = ReadStoredIndex(PrefKeys::CurrentVehicle, kGarageVehicleCount);
    TargetVehicle(vc[currentVehicle].get());
    vehicleObj = vehicles[currentVehicle];
    if (!isMultiplayerMode) {
      // The level is read this early because ApplyStartCamera looks up its pose and start record
      // by currentLevel.
      currentLevel = ReadStoredIndex(PrefKeys::LevelNo, kCareerLevelCount);
      ApplyStartCamera();
    }
  }
  playerRig = vehicleObj ? vehicleObj->GetComponent<engine::Rigidbody>() : nullptr;
  if (CamerFollow* follow = followCamera()) {
    follow->target = vehicleObj;
    follow->targetFixedPosition = vehicleObj;
  }
  // Mode 2 gets no values here; SetUpKids applies its own height of 2.65 and distance of 6. In the
  // other modes outside the race the vehicle decides: vehicle 4 gets 4.25 and 9.5, while vehicle 0
  // takes the default 2.25 and 5.5.
  if (currentMode != 2 && !isMultiplayerMode) {
    const ChaseCamera chase = StartCameraFor(currentVehicle);
    SetFollowCamera(chase.height, chase.distance);
  } else if (isMultiplayerMode) {
    const CameraSettingMultiplayer setting = At(cameraSettingMultiplayer, currentLevel);
    SetFollowCamera(setting.height, setting.distance);
  }
}

void GameManager::ApplyStartCamera() {
  if (!firstCamera) return;
  firstCamera->SetActive(true);
  if (const GameObject* pose = At(firstCameraPosition, currentLevel).get()) {
    firstCamera->transform().SetPosition(pose->transform().position());
    firstCamera->transform().SetLocalRotation(pose->transform().localRotation());
  }
  if (firstCameraManager) {
    const StartPointManager start = At(satrtPointManager, currentLevel);
    firstCameraManager->offset = start.offsetCamera;
    firstCameraManager->target = start.TargetCamera;
    firstCameraManager->moveType = start.MoveType;
  }
}

void GameManager::SetUpKids() {
  SetActive(cameractive, false);
  SetFollowCamera(2.65f, 6.0f);
  // levelsKidsmode[currentLevel] below has no bounds check of its own, so it depends on the count
  // passed here. The vector lookups go through At and tolerate short data.
  currentLevel = ReadStoredIndex(PrefKeys::LevelNo, kKidsLevelCount);
  totalTime = At(leveltime, currentLevel);
  levelreward = At(levelsreward, currentLevel);
  if (startPointObj) CopyPose(*startPointObj, ChildOf(startPointPositionsKidsmode, currentLevel));
  if (endPointObj) CopyPose(*endPointObj, ChildOf(endPointPositionsKidsmode, currentLevel));
  SetActive(levelsKidsmode[currentLevel], true);
  // Even levels are the challenge levels: 0, 2, 4 and so on, outside the race.
  if (currentLevel % 2 == 0 && !isMultiplayerMode) SetActive(challengeMode, true);
  // The pose is applied before the activation on the next line, so an inactive vehicle wakes at
  // its start and not at its place in the scene.
  PlaceVehicleAt(ChildOf(vehiclePosKidsmode, currentLevel));
  SetActive(vehiclesKidsmode[currentVehicle], true);
  ToggleEnvironment();
}

void GameManager::SetUpFree() {
  totalTime = kFreeModeTime;
  SetActive(freeMode, true);
  // From here on the free map's slot replaces the career level read in SetUpVehicleChoice, so
  // later per-slot lookups and the outcome events use this slot.
  currentLevel = kFreeModeLevelSlot;
  SetActive(nosbtn, true);
  if (maincam) {
    if (auto* camera = maincam->GetComponent<engine::Camera>()) {
      camera->SetFarClipPlane(kFreeModeFarClip);
    }
  }
  if (isMultiplayerMode) {
    const CameraSettingMultiplayer setting = At(cameraSettingMultiplayer, kFreeModeLevelSlot);
    SetFollowCamera(setting.height, setting.distance);
  } else if (CamerFollow* follow = followCamera()) {
    follow->smoothFollowSettings.heightDamping = 5.0f;
    follow->smoothFollowSettings.rotationDamping = 3.0f;
  }
  SetActive(startPointObj, false);
  SetActive(endPointObj, false);
  if (startPointObj) CopyPose(*startPointObj, ChildOf(startPointPositions, kFreeModeLevelSlot));
  if (endPointObj) CopyPose(*endPointObj, ChildOf(endPointPositions, kFreeModeLevelSlot));
  PlaceVehicleAt(At(vehiclePos, kFreeModeLevelSlot).get());
  // Only the race switches the vehicle on during the free set-up. Otherwise that is left to a
  // later call such as OnVehicle.
  if (isMultiplayerMode) SetActive(vehicles[currentVehicle], true);
  // Must come after totalTime is assigned, since the clock is seeded from that field.
  SeedLevelClock();
  Invoke("followtime", kFollowDelay);
}

void GameManager::SetUpLevel() {
  // Outside the race the vehicle choice has read (and checked) the level already.
  if (isMultiplayerMode) currentLevel = ReadStoredIndex(PrefKeys::LevelNo, kRaceLevelCount);
  totalTime = At(leveltime, currentLevel);
  levelreward = At(levelsreward, currentLevel);
  if (startPointObj) CopyPose(*startPointObj, ChildOf(startPointPositions, currentLevel));
  if (endPointObj) CopyPose(*endPointObj, ChildOf(endPointPositions, currentLevel));
  SetActive(levels[currentLevel], true);
  if (currentLevel % 2 == 0 && !isMultiplayerMode) SetActive(challengeMode, true);
  PlaceVehicleAt(At(vehiclePos, currentLevel).get());
  if (isMultiplayerMode) {
    OnVehicle();
  } else {
    const StartPointManager start = At(satrtPointManager, currentLevel);
    // A Parent vehicle is activated now because it is carried through the intro. A LateActive one
    // is left alone here and waits for OnVehicle.
    if (start.startpointype == StartPointType::Parent && vehicles[currentVehicle]) {
      vehicles[currentVehicle]->SetActive(true);
      if (start.parentObject) {
        vehicles[currentVehicle]->transform().SetParent(&start.parentObject->transform());
      }
    }
  }
  ToggleEnvironment();
}

void GameManager::ToggleEnvironment() {
  if ((currentLevel == 0 || currentLevel == 2) && !isMultiplayerMode) {
    SetActive(col[0], false);
    SetActive(col[1], true);
  }
}

void GameManager::FinishSetUp() {
  // The level's parity picks the sky: level 6 uses entry 0 and level 7 entry 1. An empty entry
  // leaves the current skybox in place.
  if (auto& sky = skyboxes[currentLevel % 2 == 0 ? 0 : 1]) engine::RenderSettings::SetSkybox(sky);
  SeedLevelClock();
  // Follow was cleared in Awake and stays false until this call arrives 3 s later.
  Invoke("followtime", kFollowDelay);
}

void GameManager::SeedLevelClock() {
  // The clock may start later (at the countdown's GO); until then it holds the whole limit, so
  // what reads it first (the time-out text, the time left) does not see the time run out.
  if (auto* timer = timerobj ? timerobj->GetComponent<TimerCountDown>() : nullptr) {
    timer->totalTime = totalTime;
  }
}

void GameManager::TargetVehicle(engine::WheeledVehicle* physics) {
  if (vsi) vsi->target = physics;
}

void GameManager::PlaceVehicleAt(const GameObject* pose) {
  if (!vehicleObj || !pose) return;
  vehicleObj->transform().SetPosition(pose->transform().position());
  // The pose's world rotation is written as a local one, which matches only while the vehicle has
  // no rotated parent. SetUpLevel calls this before SetParent, and that order must stay.
  vehicleObj->transform().SetLocalRotation(pose->transform().rotation());
}

void GameManager::SetFollowCamera(float height, float distance) {
  if (CamerFollow* follow = followCamera()) {
    follow->smoothFollowSettings.height = height;
    follow->smoothFollowSettings.distance = distance;
  }
}

CamerFollow* GameManager::followCamera() const {
  return maincam ? maincam->GetComponent<CamerFollow>() : nullptr;
}

bool GameManager::isKids() const {
  return StoredMode() == 2 && MenuFlags::kidsmode;
}

// The countdown's totalTime runs down while this class's totalTime keeps the full limit, so the
// difference is the time used: a limit of 120 with 45 left means 75 s. Without a countdown the
// difference is 0.
float GameManager::TimeLeft() const {
  const TimerCountDown* timer = timerobj ? timerobj->GetComponent<TimerCountDown>() : nullptr;
  return timer ? timer->totalTime : totalTime;
}

void GameManager::OnEnable() {
  // The second argument is the fallback, so the banner is requested unless the remote setting
  // turns it off.
  AdsIds_Korvel::BannerView = engine::RemoteSettings::GetBool("BannerView", true);
  if (AdsIds_Korvel::BannerView) AdMob_Korvel::RequestBanner();
}

void GameManager::Update() {
  if (DeveloperMode() && engine::Input::GetKeyDown(engine::KeyCode::P)) MissionComplete();
  // The pause keys (Escape, the pad's Start) are the desktop's pause button, and take the pause
  // screen away.
  if (ActionDown(PlayerAction::Pause)) {
    // The pause panel is tested first, so one key both opens and closes it. When neither panel is
    // active, as on an outcome screen, the key does nothing.
    if (pausePanel && pausePanel->activeSelf()) {
      Resume();
    } else if (gameplayPanel && gameplayPanel->activeSelf()) {
      Pause();
    }
  }
  // The camera key and pad button are the on-screen CAM button's twins, offered while driving.
  if (ActionDown(PlayerAction::Camera) && gameplayPanel && gameplayPanel->activeSelf()) {
    if (CamerFollow* follow = followCamera()) follow->CameraButtonClicked();
  }
  // The balance is read again only after a preferences write, not from the database each frame.
  if (coinsText && coinsShownAt_ != PlayerPrefs::revision()) {
    coinsShownAt_ = PlayerPrefs::revision();
    coinsText->SetText(std::to_string(PlayerPrefs::GetInt(PrefKeys::Coins)));
  }
  // A failed level stays failed: a late finish must not hide the fail screen.
  if (win && !isMultiplayerMode && !failed_) {
    gameover = false;
    SetActive(gameplayPanel, false);
    SetActive(missionFailPanel, false);
    if (!finish) {
      finish = true;
      done();
    }
  }
}

void GameManager::OnDestroy() {
  // Counts the play time since the last outcome, so leaving in the middle of a level still adds
  // its seconds.
  CalculateGameTime();
  for (int id : rewardIds_) Data_Korvel::UnregisterReward(id);
  rewardIds_.clear();
  if (instance == this) instance = nullptr;
  if (current == this) current = nullptr;
}

void GameManager::OnVehicle() {
  SetActive(vehicles[currentVehicle], true);
}

void GameManager::followtime() {
  Follow = true;
}

// Starts a timed chain: newcam after 1 s, MissionComplete 3 s later, then two waits in
// CompleteSequence. With the default waitHalfSec of 1 s, the complete screen opens about 6 s after
// the win.
void GameManager::done() {
  SetActive(gameplayPanel, false);
  SetActive(missionFailPanel, false);
  Invoke("newcam", 1.0f);
}

void GameManager::newcam() {
  const engine::Handle<GameObject>& showcase = isKids() ? finalkidscar : finalcar;
  if (showcase && vehicleObj) {
    // The showcase stands where the driven vehicle stopped, upright on its heading.
    const engine::Vector3 forward = vehicleObj->transform().forward();
    showcase->transform().SetPositionAndRotation(
        vehicleObj->transform().position(),
        engine::Quaternion::LookRotation(engine::Vector3(forward.x, 0.0f, forward.z)));
  }
  SetActive(showcase, true);
  // Hidden only after its pose has been read for the showcase, which takes its place.
  SetActive(vehicleObj, false);
  Invoke("MissionComplete", 3.0f);
}

}  // namespace game

/*
 * Builds the driving scene, registered as scene 2, from a level file: it chooses and loads the
 * level, then creates the controller, track, cameras, vehicles and screens. The GameManager is the
 * hub they share; the helpers store what they create in its fields, and later steps read those
 * fields, so the order of the calls in BuildGameplayScene matters. Helpers in level_scene are also
 * used by the other level scene, those in the unnamed namespaces only here. A level that cannot be
 * loaded leads to a logged error and scene 1 instead.
 */
#include "scenes/GameplayScene.h"

#include "ads/AdServices.h"
#include "ads/Adscaller_Korvel.h"
#include "cameras/CamerFollow.h"
#include "cameras/FirstCameraManager.h"
#include "cameras/SpeedSound.h"
#include "cameras/camerroate.h"
#include "common/PrefKeys.h"
#include "common/StoredIndex.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ConstructionScope.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkyLook.h"
#include "engine/render/SpeedLines.h"
#include "engine/storage/PlayerPrefs.h"
#include "garage/VehicleRecord.h"
#include "levelplay/Autopilot.h"
#include "levelplay/GameManager.h"
#include "levelplay/LevelFileRun.h"
#include "levelplay/PersonalBest.h"
#include "levelplay/camerhight.h"
#include "levelplay/moneyadd.h"
#include "levelplay/reset.h"
#include "menus/DisplaySettings.h"
#include "menus/MainMenu.h"
#include "replay/LevelRuns.h"
#include "scenes/GameplayUi.h"
#include "scenes/LevelSceneParts.h"
#include "scenes/level/LevelLoader.h"
#include "scenes/level/TrackBuilder.h"
#include "services/Services.h"
#include "services/SoundManager.h"
#include "vehicles/FlareInjection.h"
#include "vehicles/Skidmarks1.h"
#include "vehicles/VehicleHeadlights.h"
#include "vehicles/VehiclePrefabs.h"
#include "vehicles/VehicleStandardInput.h"

namespace game {

using engine::GameObject;
using engine::Transform;

// The parts both level scenes build alike (LevelSceneParts.h), between the gameplay scene's own.
namespace level_scene {

// A missing sound manager is taken as the sign that no start scene ran in this process. The answer
// is only useful before the services are created, which is why PrepareLevelStart keeps it in a
// variable first.
bool StartedDirectly() {
  return SoundManager::instance == nullptr;
}

// Makes the services a level relies on and returns whether the scene was started directly. Callers
// must use that result and not ask StartedDirectly again afterwards. The stored quality and sound
// settings are applied on a direct start only, as otherwise the menu has already dealt with them.
bool PrepareLevelStart() {
  const bool direct = StartedDirectly();
  CreateCoreServices();
  CreateAdServices();
  if (direct) {
    DisplaySettings::ApplyStoredQuality();
    SeedSoundSetting();  // the menu's default, or the level plays silent
  }
  return direct;
}

}  // namespace level_scene

namespace {

using namespace level_scene;

// Turns the stored mode into a file mode and an index. Stored mode 2 gives {2, level} when the
// kids flag is set or the start is direct, and {0, level} otherwise; mode 1 always gives the
// single free-mode slot.
LevelSlot ChooseSlot(bool direct) {
  const int mode = StoredMode();
  if (mode == 1) return {1, kFreeModeLevelSlot};
  // Mode 2 without the kids flag is set up like a career level, as the controller does; a
  // direct start sets the flag (see BuildGameplayScene).
  const bool kids = mode == 2 && (MainMenu::kidsmode || direct);
  // Career and kids levels share the LevelNo key but differ in number, so the stored value has to
  // be read against the count of the mode chosen here.
  const int count = kids ? kKidsLevelCount : kCareerLevelCount;
  return {kids ? 2 : 0, ReadStoredIndex(PrefKeys::LevelNo, count, false)};
}

/// The level scene 2 builds now: a level file's run when one is requested (a player's own
/// level, or the editor's), else the stored slot.
LevelLoadResult LoadChosenLevel(bool direct, LevelSlot& slot) {
  const LevelFileRun* run = LevelFileRuns::Current();
  if (!run) {
    slot = ChooseSlot(direct);
    // The slot is written before the load, so it is set even if the load fails. On the level-file
    // path below it is written only after a successful load, so callers must check the level
    // before using the slot.
    return LoadLevel(slot.fileMode, slot.index);
  }
  // The file itself says which mode it is for, and the slot is then taken from what was loaded,
  // not from the stored preferences.
  LevelLoadResult loaded = LoadLevelFile(run->path, kModeFromFile, 0);
  // Mode 3 has no place in this scene, so a file that loaded well is still returned as a failure
  // with a message, and the caller follows its usual error path.
  if (loaded.level && loaded.level->mode == 3) {
    return {std::nullopt, loaded.level->file + ": a race is driven in the race scene"};
  }
  if (loaded.level) slot = {loaded.level->mode, loaded.level->index};
  return loaded;
}

}  // namespace

namespace level_scene {

GameObject& Empty(const std::string& name, Transform* parent, bool active) {
  GameObject& object = GameObject::Create(name);
  if (parent) object.transform().SetParent(parent, false);
  object.SetActive(active);
  return object;
}

// With a null pose the object stays at its parent's origin. A given pose is set after the
// parenting and as a world pose, so the parent's own transform does not shift it.
GameObject& PoseObject(const std::string& name, Transform* parent, const TrackPose* pose) {
  GameObject& object = Empty(name, parent);
  if (pose) object.transform().SetPositionAndRotation(pose->position, pose->rotation);
  return object;
}

/// A parent whose child i is a pose object; only child `slot` carries `pose`.
GameObject& PoseParent(const std::string& name, int count, int slot, const TrackPose& pose) {
  // Children are found by index, so all of them are created even though one at most has a pose.
  // With count 3 and slot 1, only the child ending in "1" is placed; a slot of -1 matches none.
  GameObject& parent = Empty(name, nullptr);
  for (int i = 0; i < count; ++i) {
    PoseObject(name + std::to_string(i), &parent.transform(), i == slot ? &pose : nullptr);
  }
  return parent;
}

}  // namespace level_scene

namespace level_scene {

// Creates the main, intro and stunt cameras and stores each in the controller. The intro and stunt
// cameras start inactive, so the main one gives the view until either is activated; their depths
// of 1 and 2 rank the stunt camera above the intro.
Cameras BuildCameras(GameManager& gm, const BuiltTrack& track) {
  GameObject& main = GameObject::Create("Main Camera");
  main.SetTag("MainCamera");
  main.transform().SetPositionAndRotation(
      track.vehicleStart.position + engine::Vector3(0.0f, 3.0f, -8.0f),
      track.vehicleStart.rotation);
  main.AddComponent<engine::Camera>().SetFieldOfView(60.0f);
  main.AddComponent<engine::AudioListener>();
  main.AddComponent<CamerFollow>();
  main.AddComponent<engine::SpeedLines>();
  main.AddComponent<SpeedSound>();
  main.AddComponent<engine::AudioSource>().SetPlayOnAwake(false);
  main.AddComponent<FlareInjection>();
  gm.maincam = &main;

  GameObject& intro = GameObject::Create("FirstCamera");
  intro.AddComponent<engine::Camera>().SetDepth(1.0f);
  gm.firstCameraManager = &intro.AddComponent<FirstCameraManager>();
  intro.SetActive(false);
  gm.firstCamera = &intro;

  GameObject& stunt = GameObject::Create("camerroate");
  stunt.AddComponent<engine::Camera>().SetDepth(2.0f);
  stunt.AddComponent<camerroate>();
  stunt.SetActive(false);
  gm.camerroate = &stunt;
  return {&main};
}

/// Builds one drivable vehicle, inactive until the controller or the intro activates it.
LevelVehicle BuildVehicle(bool kidsVehicle, int index, const Cameras& cameras) {
  LevelVehicle built = BuildLevelVehicle(kidsVehicle, index);
  // The garage's saved look and upgrades drive with it.
  if (!kidsVehicle) ApplyVehicleRecord(index, *built.root);
  if (engine::CurrentLook().lightsOn) SwitchOnHeadlights(*built.root);
  // Not every vehicle has pickups or camera zones, hence the tests. Both need the main camera's
  // object, so BuildCameras has to run before any vehicle is built.
  if (built.pickups) built.pickups->camera = cameras.main;
  if (built.cameraZones) built.cameraZones->camer = cameras.main;
  built.root->SetActive(false);
  return built;
}

}  // namespace level_scene

namespace {

/// The names of the cars parked on the level's roads, the main one and the chains.
std::vector<std::string> ParkedCarNames(const LevelData& level) {
  // Names are returned as found, with repeats when the same car is parked twice. BuildVehicles and
  // the offer panel both cope with repeats.
  std::vector<std::string> names;
  const auto add = [&names](const std::vector<ItemSpec>& items) {
    for (const ItemSpec& item : items) {
      if (item.tag == "NewCar") names.push_back(item.name);
    }
  };
  add(level.items);
  for (const ChainSpec& chain : level.chains) add(chain.items);
  return names;
}

void BuildVehicles(GameManager& gm, const LevelSlot& slot, const LevelData& level,
                   const Cameras& cameras) {
  // In kids mode all the kids' vehicles are built and the garage is skipped. The garage arrays
  // stay empty then, so code that walks them must test each entry.
  if (slot.fileMode == 2) {
    for (int k = 0; k < kKidsVehicleCount; ++k) {
      const LevelVehicle v = BuildVehicle(true, k, cameras);
      gm.vehiclesKidsmode[k] = v.root;
      gm.vcKidsmode[k] = v.physics;
    }
    return;
  }
  // The player's stored vehicle comes first and is built in career and free mode alike; offered
  // cars only add to the list.
  std::vector<int> indices{ReadStoredIndex(PrefKeys::CurrentVehicle, kGarageVehicleCount, false)};
  // Every car parked for an offer, on the main road or a chain, is ready to be swapped in.
  if (slot.fileMode == 1) {
    for (const std::string& name : ParkedCarNames(level)) {
      int vehicle = 0;
      int picture = 0;
      if (camerhight::OfferForName(name, vehicle, picture)) indices.push_back(vehicle);
    }
  }
  for (int index : indices) {
    // An index can occur twice, for two parked cars of one kind or for the player's own car parked
    // as an offer. Building it again would replace the stored vehicle and leave the first one in
    // the scene with nothing pointing to it.
    if (gm.vehicles[index]) continue;
    const LevelVehicle v = BuildVehicle(false, index, cameras);
    gm.vehicles[index] = v.root;
    gm.vc[index] = v.physics;
  }
}

}  // namespace

namespace level_scene {

// The controller's lists have one entry per level slot, but a scene holds a single level, so only
// the entry at slot.index gets real values. The other entries are zeros, empty handles or unplaced
// objects that keep the indices valid.
void FillLevelArrays(GameManager& gm, const LevelSlot& slot, const LevelData& level,
                     const BuiltTrack& track) {
  gm.satrtPointManager.assign(kLevelSlotCount, {});
  gm.cameraSettingMultiplayer.assign(kLevelSlotCount, {});
  gm.leveltime.assign(kLevelSlotCount, 0.0f);
  gm.levelsreward.assign(kLevelSlotCount, 0);
  gm.leveltime[slot.index] = level.timeLimit;
  gm.levelsreward[slot.index] = level.reward;
  gm.totalcheckpoint = level.checkpointsToWin;

  GameManager::StartPointManager& start = gm.satrtPointManager[slot.index];
  start.startpointype = level.startRecord.startType == 0 ? GameManager::StartPointType::Parent
                                                         : GameManager::StartPointType::LateActive;
  start.parentObject = track.startCarrier;
  start.DelayTime = level.startRecord.delay;
  start.TargetCamera = track.introTarget;
  start.offsetCamera = level.startRecord.cameraOffset;
  // The number from the file is converted as it is, so the file's move types have to follow the
  // order of the enum.
  start.MoveType = static_cast<FirstCameraManager::MoveType>(level.startRecord.moveType);

  const bool kids = slot.fileMode == 2;
  GameObject& cameraPoses = Empty("FirstCameraPositions", nullptr);
  GameObject& vehiclePoses = Empty("VehiclePositions", nullptr);
  for (int i = 0; i < kLevelSlotCount; ++i) {
    // A kids level uses the same index range from 0, so its vehicle start must not land in the
    // career list; it goes into vehiclePosKidsmode below. The intro camera has no separate kids
    // list and is placed for both.
    const bool here = i == slot.index && !kids;
    gm.firstCameraPosition.push_back(&PoseObject("FirstCameraPosition" + std::to_string(i),
                                                 &cameraPoses.transform(),
                                                 i == slot.index ? &track.introCamera : nullptr));
    gm.vehiclePos.push_back(&PoseObject("VehiclePos" + std::to_string(i), &vehiclePoses.transform(),
                                        here ? &track.vehicleStart : nullptr));
  }
  // Minus one switches a whole group off. Kids level 3 gives careerSlot -1 and kidsSlot 3, so only
  // child 3 of the kids' parents is placed; career level 3 gives the reverse.
  const int careerSlot = kids ? -1 : slot.index;
  const int kidsSlot = kids ? slot.index : -1;
  gm.startPointPositions =
      &PoseParent("StartPointPositions", kLevelSlotCount, careerSlot, track.startMarker);
  gm.endPointPositions =
      &PoseParent("EndPointPositions", kLevelSlotCount, careerSlot, track.endMarker);
  gm.vehiclePosKidsmode =
      &PoseParent("VehiclePosKidsmode", kKidsLevelCount, kidsSlot, track.vehicleStart);
  gm.startPointPositionsKidsmode =
      &PoseParent("StartPointPositionsKidsmode", kKidsLevelCount, kidsSlot, track.startMarker);
  gm.endPointPositionsKidsmode =
      &PoseParent("EndPointPositionsKidsmode", kKidsLevelCount, kidsSlot, track.endMarker);
  gm.startPointObj = &Empty("StartPoint", nullptr);
  gm.endPointObj = &Empty("EndPoint", nullptr);

  GameObject* root = track.root;
  root->SetActive(false);
  if (slot.fileMode == 1) {
    gm.freeMode = root;
  } else {
    // Outside free mode the field still gets an empty, inactive object, so it can be switched on
    // or off without a test for null. The level's root goes into the list for its own mode.
    gm.freeMode = &Empty("FreeModeObjects", nullptr, false);
    (kids ? gm.levelsKidsmode[slot.index] : gm.levels[slot.index]) = root;
  }
  // The end point is the default target. If the level has items tagged "pointer", the last one
  // that was actually built takes its place. Items in the level and in the track correspond by
  // index, and the loop stops at the shorter list.
  gm.followcheckpoint = gm.endPointObj;
  for (std::size_t i = 0; i < level.items.size() && i < track.items.size(); ++i) {
    if (level.items[i].tag == "pointer" && track.items[i]) gm.followcheckpoint = track.items[i];
  }
}

void BuildLevelBasics(GameManager& gm) {
  gm.col[0] = &Empty("EnvironmentA", nullptr);
  gm.col[1] = &Empty("EnvironmentB", nullptr, false);
  gm.challengeMode = &Empty("ChallengeMode", nullptr, false);
  GameObject& adscaller = Empty("Adscaller", nullptr, false);
  adscaller.AddComponent<Adscaller_Korvel>().adLocation = Adscaller_Korvel::AdLocation::GameEnd;
  gm.adscaller = &adscaller;

  // Two skies: the level look's for even levels, a deeper one for odd levels.
  if (auto sky = engine::RenderSettings::skybox()) {
    gm.skyboxes[0] = sky;
    // The sky is cloned before its top colour is darkened, since changing the shared material
    // would darken the even levels' sky too. A top component of 0.5 becomes 0.4. Without a skybox
    // both entries stay empty, so the sky has to be set before this runs.
    auto odd = sky->Clone();
    odd->SetColor("_TopColor", sky->GetColor("_TopColor") * 0.8f);
    gm.skyboxes[1] = odd;
  }
  gm.lightsMatRed = engine::Material::Create(engine::ShaderKind::Emissive, engine::Color::red());
  gm.lightsMatGreen =
      engine::Material::Create(engine::ShaderKind::Emissive, engine::Color::green());
}

}  // namespace level_scene

namespace {

// Prepares display models without driving parts, all inactive. The player's own vehicle is used
// for the first, while the kids' one is always model 0. The four substitutes are switched off one
// by one under an active parent, so each can be shown alone.
void BuildShowcase(GameManager& gm, int vehicle) {
  GameObject& showcase = Empty("FinalCar", nullptr);
  BuildVehicleModel(vehicle, showcase.transform());
  showcase.SetActive(false);
  gm.finalcar = &showcase;
  GameObject& kidsShowcase = Empty("FinalKidsCar", nullptr);
  BuildKidsVehicleModel(0, kidsShowcase.transform());
  kidsShowcase.SetActive(false);
  gm.finalkidscar = &kidsShowcase;
  GameObject& substitutes = Empty("ThreeCars", nullptr);
  const int models[4] = {0, 1, 5, 6};
  for (int i = 0; i < 4; ++i) {
    GameObject& car = Empty("ThreeCar" + std::to_string(i), &substitutes.transform());
    BuildVehicleModel(models[i], car.transform());
    car.SetActive(false);
    gm.threecars[i] = &car;
  }
}

// The order of the tests matters: free mode wins over everything, and the coin text needs both
// kids mode and the stored coin setting. A kids level without it falls through to the career
// texts, so three required checkpoints give "PASS ALL 3 CHECKPOINTS".
std::string ObjectiveText(const LevelSlot& slot, const LevelData& level) {
  if (slot.fileMode == 1) return "EXPLORE THE MAP AND FIND THE END POINT";
  if (slot.fileMode == 2 && engine::PlayerPrefs::GetInt(PrefKeys::CoinsMode) == 1) {
    return "COLLECT THE COINS AND REACH THE FINISH";
  }
  if (level.checkpointsToWin > 0) {
    return "PASS ALL " + std::to_string(level.checkpointsToWin) + " CHECKPOINTS";
  }
  return "REACH THE FINISH LINE";
}

// Links the vehicles to texts and badges of the screens, so it can only run once both exist. Most
// entries of the arrays may be empty, and a vehicle may lack either component, so each is tested.
void WireVehicleScreens(GameManager& gm, GameObject& savePointBadge) {
  const auto wire = [&](const engine::Handle<GameObject>& vehicle) {
    if (!vehicle) return;
    if (auto* pickups = vehicle->GetComponent<moneyadd>()) pickups->coins = gm.coinsText;
    if (auto* resetter = vehicle->GetComponent<reset>()) resetter->Savepoint = &savePointBadge;
  };
  for (const auto& v : gm.vehicles) wire(v);
  for (const auto& v : gm.vehiclesKidsmode) wire(v);
}

}  // namespace

// Chooses and loads the level just as the build would, but creates no objects, and returns the
// loader's message. The direct flag is passed on because ChooseSlot then counts a stored mode 2 as
// kids before the kids flag has been set.
std::string GameplayLevelError() {
  LevelSlot slot;
  return LoadChosenLevel(StartedDirectly(), slot).error;
}

void BuildGameplayScene() {
  // Started directly (no start scene in this process): create what it would have, and let a
  // stored kids mode mean kids mode, as choosing it in the menu would.
  const bool direct = PrepareLevelStart();
  if (direct && StoredMode() == 2) MainMenu::kidsmode = true;

  LevelSlot slot;
  LevelLoadResult loaded = LoadChosenLevel(direct, slot);
  if (!loaded.level) {
    engine::Debug::LogError(loaded.error);
    // The requested run is ended before leaving, so that a file that failed is not still requested
    // afterwards. Nothing of the level has been created yet, which is why returning here needs no
    // cleanup.
    LevelFileRuns::End();
    engine::SceneManager::LoadScene(1);
    return;
  }
  const LevelFileRun* run = LevelFileRuns::Current();
  if (run) {
    // A player's level pays what its rings pay, not a completion reward.
    loaded.level->reward = 0;
    LevelFileRuns::Enter(slot.fileMode, slot.index);
    if (slot.fileMode == 2) MainMenu::kidsmode = true;
  }
  const LevelData& level = *loaded.level;
  const std::filesystem::path levelPath = run ? run->path : LevelDirectory() / level.file;
  const LevelRunPlace place{run ? PlayerLevelRunName(levelPath) : level.file, levelPath,
                            slot.fileMode, slot.index};
  KeepReplayFor(place);
  const std::uint32_t seed = SeedLevelRun();

  // Lives until the end of the function, so all the objects of the level are created within it. It
  // is opened after the failure exit above, which therefore never enters it.
  engine::ConstructionScope scope;
  GameManager& gm = GameObject::Create("GameManager").AddComponent<GameManager>();
  VehicleStandardInput& input =
      GameObject::Create("VehicleInput").AddComponent<VehicleStandardInput>();
  gm.vsi = &input;
  const bool autopilot = Autopilot::requested;
  // The flag is global, so a run's own wish for the autopilot is raised only while the track is
  // built and put back right after. With the flag false and run->autopilot true, BuildTrack sees
  // true and later levels see false again.
  Autopilot::requested = autopilot || (run && run->autopilot);
  const BuiltTrack track = BuildTrack(level);
  Autopilot::requested = autopilot;
  AddLevelRunParts(place, seed, input,
                   ReadStoredIndex(PrefKeys::CurrentVehicle, kGarageVehicleCount, false));
  CreateSkidmarks();
  const Cameras cameras = BuildCameras(gm, track);
  FillLevelArrays(gm, slot, level, track);
  if (slot.fileMode == 0 || slot.fileMode == 2) {
    // Added before the screens are built, because the complete screen looks for this component and
    // leaves out its rows when there is none.
    PersonalBest& best = gm.gameObject().AddComponent<PersonalBest>();
    best.mode = slot.fileMode;
    best.level = slot.index;
    best.authorTime = level.authorTime;
    if (run) best.file = run->path.filename().string();
  }
  if (run) {
    gm.playingFile = true;
    if (run->fromEditor) gm.gameObject().AddComponent<LevelFileRunner>();
  }
  BuildVehicles(gm, slot, level, cameras);
  const int vehicle = ReadStoredIndex(PrefKeys::CurrentVehicle, kGarageVehicleCount, false);
  BuildLevelBasics(gm);
  BuildShowcase(gm, vehicle);

  GameplayUiContext ui;
  ui.manager = &gm;
  ui.input = &input;
  ui.objectiveText = ObjectiveText(slot, level);
  ui.centreLine = track.centreLine;
  // A negative endAt means the level names no end, and the distance then falls 4 short of the
  // track's length: a track of 500 gives 496.
  ui.endDistance = level.endAt >= 0.0f ? level.endAt : track.length - 4.0f;
  ui.freeMode = slot.fileMode == 1;
  ui.offersNitro = ui.freeMode || LevelOffersNitro(level);
  if (ui.freeMode) ui.offeredCars = ParkedCarNames(level);
  // BuildGameplayUi runs first, as its result is the badge passed on here, and it needs the
  // PersonalBest added above.
  WireVehicleScreens(gm, BuildGameplayUi(ui));
}

void RegisterGameplayScene() {
  engine::SceneManager::Register({2, {"GamePlay", "Gameplay"}, BuildGameplayScene});
}

}  // namespace game

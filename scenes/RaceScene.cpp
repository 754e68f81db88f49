/*
 * Assembles the race scene from a level's data: track, cameras, player's car, opponent templates,
 * podium stage and screens. The level comes from a requested level file run or, failing that, from
 * the stored slot, and the error query makes the same choice as the build. The order of the build
 * matters: the GameManager comes first, then the track, then the race objects placed on it, then
 * the managers that refer to those objects, and last the UI wired to them. If the level does not
 * load, the build stops before the GameManager is made and scene 1 is loaded.
 */
#include "scenes/RaceScene.h"

#include "cameras/CamerFollow.h"
#include "common/PrefKeys.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/ConstructionScope.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Material.h"
#include "levelplay/Autopilot.h"
#include "levelplay/CheckPointController.h"
#include "levelplay/GameManager.h"
#include "levelplay/LevelFileRun.h"
#include "race/MP_Manager.h"
#include "race/Mp_FinalPointController.h"
#include "race/PlayersRankManager.h"
#include "race/RacePrefabs.h"
#include "race/RaceStartHold.h"
#include "race/UserInfo.h"
#include "scenes/GameplayUi.h"
#include "scenes/LevelSceneParts.h"
#include "scenes/RaceSceneUi.h"
#include "scenes/RaceTrack.h"
#include "scenes/level/LevelLoader.h"
#include "vehicles/Skidmarks1.h"
#include "vehicles/VehicleStandardInput.h"

namespace game {

using engine::GameObject;
using namespace level_scene;

namespace {

// A level file with any other mode is turned down in LoadChosenRace.
constexpr int kRaceMode = 3;
// Garage models the opponents are drawn from: cars and muscle cars of different colours.
constexpr int kOpponentModels[] = {1, 3, 5, 6, 8, 10};
// Opponent figures on the podium, one per shirt colour.
constexpr engine::Color kShirts[] = {{0.9f, 0.25f, 0.2f, 1},
                                     {0.2f, 0.55f, 0.95f, 1},
                                     {0.25f, 0.75f, 0.35f, 1},
                                     {0.95f, 0.7f, 0.15f, 1}};

// The result indexes arrays of kRaceLevelCount entries, such as finalPoint, so it has to stay
// below that count.
int RaceLevelIndex() {
  return ReadStoredIndex(PrefKeys::LevelNo, kRaceLevelCount, false);
}

/// The player's car with its racer record, the race respawn and the hold until "GO".
void BuildPlayer(GameManager& gm, int vehicle, const Cameras& cameras, const RaceTrack& race) {
  const LevelVehicle built = BuildVehicle(false, vehicle, cameras);
  built.root->AddComponent<UserInfo>().userType = UserInfo::UserType::Player;
  built.root->AddComponent<CheckPointController>().startPose = race.playerStart;
  built.root->AddComponent<RaceStartHold>();
  // The car goes in at its garage index, not at slot 0, and both arrays must use the same index.
  gm.vehicles[vehicle] = built.root;
  gm.vc[vehicle] = built.physics;
}

MP_Manager& BuildRaceManager(GameManager& gm, const LevelData& level, const BuiltTrack& track,
                             const RaceTrack& race) {
  GameObject& object = GameObject::Create("MP_Manager");
  MP_Manager& manager = object.AddComponent<MP_Manager>();
  manager.playersRankManager = &object.AddComponent<PlayersRankManager>();
  manager.camerFollow = gm.followCamera();
  manager.flags = RaceFlags();
  manager.namesList = RaceNames();
  // Sized for all race levels, though only this level's slot gets a value: with index 4, slot 4
  // holds the finish point and the others stay empty. genManager follows the same pattern.
  manager.finalPoint.assign(kRaceLevelCount, {});
  manager.finalPoint[level.index] = race.finishPoint;
  manager.genManager.assign(kRaceLevelCount, {});
  manager.genManager[level.index] = race.spawns;
  // One setup is shared by all the opponent templates. On a track without lap triggers firstLap is
  // null and the lap count is 0.
  const OpponentSetup setup{level.race.speeds, race.firstLap, race.lapCheckpoints};
  for (int model : kOpponentModels) manager.Cars.push_back(OpponentTemplate(model, setup));
  manager.FinishedPointOn = race.stage;
  manager.vehicelPosStart = race.playerStart;
  auto& crash = object.AddComponent<engine::AudioSource>();
  crash.SetPlayOnAwake(false);
  manager.damgeAudio = &crash;
  manager.clipDamge = {engine::ClipLibrary::Get("crash")};
  manager.trackLine = track.centreLine;
  // The same centre line and finish distance go to the gameplay UI in BuildRaceScene, so change
  // both places together.
  manager.finishAlong = level.race.finish;
  return manager;
}

// Fills the controller while its stage is still switched off. Two of its fields, LevelCompleteUI
// and playerPosition, are left for BuildRaceUi.
Mp_FinalPointController& BuildResultStage(const RaceTrack& race) {
  auto& stage = race.stage->AddComponent<Mp_FinalPointController>();
  stage.carPosition.assign(race.carPositions.begin(), race.carPositions.end());
  stage.heroPosition.assign(race.heroPositions.begin(), race.heroPositions.end());
  // One figure per garage vehicle in that vehicle's paint, so the figure at an index matches the
  // car at that index.
  for (int v = 0; v < kGarageVehicleCount; ++v) {
    stage.heroPlayer[v] = FigureTemplate("Hero", GarageVehiclePaint(v));
  }
  for (const engine::Color& shirt : kShirts) {
    stage.heroPlayerUnique.push_back(FigureTemplate(
        "Rival", engine::Material::Create(engine::ShaderKind::Lit, shirt, "Rival Shirt")));
  }
  stage.animator = PodiumPoses();
  stage.confetii.assign(race.confetti.begin(), race.confetti.end());
  return stage;
}

/// The race scene 3 builds now: a race file's run when one is requested, else the stored slot.
LevelLoadResult LoadChosenRace(int& index) {
  const LevelFileRun* run = LevelFileRuns::Current();
  if (!run) {
    index = RaceLevelIndex();
    return LoadLevel(kRaceMode, index);
  }
  LevelLoadResult loaded = LoadLevelFile(run->path, kModeFromFile, 0);
  // A file can load well and still hold another kind of level. It is turned into an error here, so
  // callers need only test for a missing level.
  if (loaded.level && loaded.level->mode != kRaceMode) {
    return {std::nullopt, loaded.level->file + ": is not a race"};
  }
  if (loaded.level) index = loaded.level->index;
  return loaded;
}

}  // namespace

// Goes through the same load as BuildRaceScene and keeps only the message, so the two agree on
// which level is meant.
std::string RaceLevelError() {
  int index = 0;
  return LoadChosenRace(index).error;
}

void BuildRaceScene() {
  PrepareLevelStart();
  int index = 0;
  LevelLoadResult loaded = LoadChosenRace(index);
  if (!loaded.level) {
    engine::Debug::LogError(loaded.error);
    LevelFileRuns::End();
    engine::SceneManager::LoadScene(1);
    return;
  }
  const LevelFileRun* run = LevelFileRuns::Current();
  if (run) {
    // A player's race pays no prize and unlocks nothing.
    loaded.level->reward = 0;
    LevelFileRuns::Enter(kRaceMode, index);
  }
  // Refers into loaded, which must stay alive for the rest of the build. The reward has already
  // been cleared for a file run by now.
  const LevelData& level = *loaded.level;

  // Lives until the function returns, so it spans the creation of all the objects below, the UI
  // included.
  engine::ConstructionScope scope;
  GameManager& gm = GameObject::Create("GameManager").AddComponent<GameManager>();
  gm.isMultiplayerMode = true;
  if (run) {
    gm.playingFile = true;
    if (run->fromEditor) gm.gameObject().AddComponent<LevelFileRunner>();
  }
  VehicleStandardInput& input =
      GameObject::Create("VehicleInput").AddComponent<VehicleStandardInput>();
  gm.vsi = &input;
  // A file run's autopilot wish is raised only around BuildTrack and then put back, so it does not
  // carry over to later scenes. If the flag was already set, it stays set throughout.
  const bool autopilot = Autopilot::requested;
  Autopilot::requested = autopilot || (run && run->autopilot);
  const BuiltTrack track = BuildTrack(level);
  Autopilot::requested = autopilot;
  CreateSkidmarks();
  const Cameras cameras = BuildCameras(gm, track);
  // gm.vehiclePos[index] is dereferenced below to move the start place, so the arrays have to be
  // filled by then.
  FillLevelArrays(gm, {kRaceMode, index}, level, track);
  gm.cameraSettingMultiplayer[index] = {level.race.cameraDistance, level.race.cameraHeight};
  // Needs the built track, because the race objects are parented to its root.
  const RaceTrack race = BuildRaceTrack(level, track);
  // The player starts on its own grid place.
  gm.vehiclePos[index]->transform().SetPositionAndRotation(
      race.playerStart->transform().position(), race.playerStart->transform().rotation());
  const int vehicle = ReadStoredIndex(PrefKeys::CurrentVehicle, kGarageVehicleCount, false);
  BuildPlayer(gm, vehicle, cameras, race);
  BuildLevelBasics(gm);

  MP_Manager& manager = BuildRaceManager(gm, level, track, race);
  Mp_FinalPointController& stage = BuildResultStage(race);

  GameplayUiContext ui;
  ui.manager = &gm;
  ui.input = &input;
  ui.objectiveText = "FINISH FIRST TO WIN";
  ui.centreLine = track.centreLine;
  ui.endDistance = level.race.finish;
  BuildGameplayUi(ui);
  // Comes after the gameplay UI because it dereferences gm.gameplayPanel and that panel's parent.
  BuildRaceUi(gm, manager, stage, *race.stageLabel);
}

void RegisterRaceScene() {
  engine::SceneManager::Register({3, {"Race", "Multiplayer"}, BuildRaceScene});
}

}  // namespace game

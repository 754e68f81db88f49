/*
 * Builds a level controller in code, so that level tests run without scene data. The constructor
 * fixes the build settings and then creates the world. BuildLevel adds the services, the
 * controller and a plain object for each reference it fills in, and lets the test change fields
 * last. Tests then advance the world by frames, or until a condition holds, and read or write
 * player prefs through small helpers. BuildLevel has to come before gm(), which dereferences the
 * pointer stored there.
 */
#include "tests/levelplay/LevelFixture.h"

#include <nlohmann/json.hpp>

#include "cameras/CamerFollow.h"
#include "common/DatabaseManager.h"
#include "common/GlobalConstant.h"
#include "engine/core/BuildSettings.h"
#include "engine/core/ConstructionScope.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "levelplay/TimerCountDown.h"
#include "services/Data_Korvel.h"

namespace game::test {

using engine::GameObject;

namespace {

GameObject* Object(const std::string& name, bool active = true) {
  GameObject& object = GameObject::Create(name);
  object.SetActive(active);
  return &object;
}

engine::Text* TextOn(engine::Transform& canvas, const std::string& name) {
  return &engine::UiFactory::CreateText(canvas, name, "");
}

// Child i stands at (i, 0, 100), so the x of a pose tells which index was picked: child 3 is at x
// = 3.
GameObject* PoseParent(const std::string& name, int count) {
  GameObject* parent = Object(name);
  for (int i = 0; i < count; ++i) {
    GameObject& child = GameObject::Create(name + std::to_string(i));
    child.transform().SetParent(&parent->transform(), false);
    child.transform().SetPosition({static_cast<float>(i), 0.0f, 100.0f});
  }
  return parent;
}

}  // namespace

// The settings are in place before the world is created, so anything that reads them while it
// starts sees the test's values.
LevelTest::LevelTest() {
  engine::BuildSettings::Reset();
  engine::BuildSettings::Set("sdk.network.reachability", "lan");
  engine::BuildSettings::Set("sdk.analytics.writeFile", false);
  world_ = std::make_unique<engine::test::TestWorld>();
}

LevelTest::~LevelTest() {
  // The world goes first, while the test's settings still hold; only then are they cleared for the
  // next test.
  world_.reset();
  engine::BuildSettings::Reset();
}

GameManager& LevelTest::BuildLevel(const std::function<void(GameManager&)>& configure) {
  // Lives until the function returns and holds back the set-up of the components added below, so
  // they start with all their fields filled and after configure has run.
  engine::ConstructionScope scope;
  GameObject::Create("DatabaseManager").AddComponent<DatabaseManager>();
  GameObject::Create("Data_Korvel").AddComponent<Data_Korvel>();
  GameManager& gm = GameObject::Create("GameManager").AddComponent<GameManager>();
  gm_ = &gm;
  engine::Transform& canvas = engine::UiFactory::CreateCanvas().transform();
  gm.coinsText = TextOn(canvas, "CoinsText");
  gm.rewardtex = TextOn(canvas, "RewardText");
  gm.coinscollectreward = TextOn(canvas, "RingsText");
  gm.totallevelsreward = TextOn(canvas, "TotalText");
  gm.levelfailcoin = TextOn(canvas, "FailRingsText");
  gm.levelfailtotalcoin = TextOn(canvas, "FailTotalText");
  gm.gameplayPanel = Object("GameplayPanel");
  // The list holds the addresses of the fields, so each one receives its own object. All start
  // hidden, which means a panel found active later was shown during the test.
  for (auto* panel :
       {&gm.pausePanel, &gm.missionFailPanel, &gm.missionCompletePanel, &gm.WatchVideoAdPanel,
        &gm.Newcarwatchvideoad, &gm.LoadingPanel, &gm.Rateuspanel, &gm.adscaller, &gm.challengeMode,
        &gm.freeMode, &gm.finalcar, &gm.finalkidscar, &gm.firstCamera}) {
    *panel = Object("Panel", false);
  }
  for (auto& b : gm.button) b = Object("Button", false);
  for (auto& c : gm.carcontrols) c = Object("Control");
  for (auto& c : gm.col) c = Object("Environment");
  gm.cameractive = Object("CameraButton");
  gm.nosbtn = Object("NosButton", false);
  for (int i = 0; i < kGarageVehicleCount; ++i) {
    gm.vehicles[i] = Object("Vehicle" + std::to_string(i), false);
    // No ground is built here, so with gravity on a vehicle would fall from its pose once it is
    // active.
    gm.vehicles[i]->AddComponent<engine::Rigidbody>().SetUseGravity(false);
  }
  for (auto& v : gm.vehiclesKidsmode) v = Object("KidsVehicle", false);
  for (auto& l : gm.levels) l = Object("Level", false);
  for (auto& l : gm.levelsKidsmode) l = Object("KidsLevel", false);
  for (auto& c : gm.threecars) c = Object("ThreeCar", false);
  // The per-level lists all get kLevelSlotCount entries, so each level number below that count is
  // a valid index into them.
  gm.satrtPointManager.assign(kLevelSlotCount, {});
  gm.cameraSettingMultiplayer.assign(kLevelSlotCount, {});
  gm.leveltime.assign(kLevelSlotCount, 60.0f);
  gm.levelsreward.assign(kLevelSlotCount, 300);
  for (int i = 0; i < kLevelSlotCount; ++i) {
    gm.firstCameraPosition.push_back(Object("FirstCameraPosition"));
    gm.vehiclePos.push_back(Object("VehiclePos"));
    // As with the pose parents, x is the level number: level 4 starts at (4, 1, 0).
    gm.vehiclePos.back()->transform().SetPosition({static_cast<float>(i), 1.0f, 0.0f});
  }
  gm.startPointPositions = PoseParent("StartPointPositions", kLevelSlotCount);
  gm.endPointPositions = PoseParent("EndPointPositions", kLevelSlotCount);
  gm.vehiclePosKidsmode = PoseParent("VehiclePosKidsmode", kKidsLevelCount);
  gm.startPointPositionsKidsmode = PoseParent("StartKids", kKidsLevelCount);
  gm.endPointPositionsKidsmode = PoseParent("EndKids", kKidsLevelCount);
  gm.startPointObj = Object("StartPoint");
  gm.endPointObj = Object("EndPoint");
  gm.skyboxes = {engine::Material::Create(engine::ShaderKind::Skybox),
                 engine::Material::Create(engine::ShaderKind::Skybox)};
  GameObject* camera = Object("Main Camera");
  camera->AddComponent<CamerFollow>();
  gm.maincam = camera;
  gm.timerobj = Object("LevelTimer");
  gm.timerobj->AddComponent<TimerCountDown>();
  // Four steps of 0.05 s make a count-up of 0.2 s, short enough for a test to wait for.
  gm.numOfiteration = 4;
  gm.rate = 0.05f;
  // Runs last so that it can override any value above. The check is needed because calling an
  // empty std::function throws.
  if (configure) configure(gm);
  return gm;
}

// The condition is tested before each frame and once more after the last, so one that already
// holds costs no frame. The budget is cut to whole frames: 15 s gives 900, and 0.02 s gives one.
bool LevelTest::RunUntil(const std::function<bool()>& done, float seconds) {
  for (int frames = static_cast<int>(seconds * 60.0f); !done(); --frames) {
    if (frames <= 0) return false;
    w().Frames(1);
  }
  return true;
}

void LevelTest::Grant(int code) {
  // The dispatch takes no argument, so the code has to be stored before the call.
  GlobalConstant::watchvideo = code;
  Data_Korvel::RewardedAdWatched();
}

int LevelTest::Pref(std::string_view key) {
  return engine::PlayerPrefs::GetInt(key);
}

void LevelTest::SetPref(std::string_view key, int value) {
  engine::PlayerPrefs::SetInt(key, value);
}

}  // namespace game::test

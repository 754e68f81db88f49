// A small level built in code: a minimal level controller, a main and a stunt camera, and a
// "Player" box carrying the vehicle's trigger components, teleported through track items.

#pragma once

#include <gtest/gtest.h>

#include <string>

#include "cameras/CamerFollow.h"
#include "cameras/camerroate.h"
#include "common/DatabaseManager.h"
#include "common/GlobalConstant.h"
#include "engine/core/ConstructionScope.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "levelplay/GameManager.h"
#include "levelplay/TrackItemPrefabs.h"
#include "levelplay/camerhight.h"
#include "levelplay/ending.h"
#include "levelplay/moneyadd.h"
#include "levelplay/reset.h"
#include "levelplay/slowmotions.h"
#include "menus/MainMenu.h"
#include "tests/support/TestWorld.h"

namespace game::test {

using engine::GameObject;
using engine::Vector3;

// BuildLevel must run before anything else is used: the pointers below are null until it fills
// them. They only refer to objects of the world and own nothing, so one may dangle once a test has
// its object destroyed, as the slow zone does with the stunt camera.
class TriggerTest : public ::testing::Test {
 protected:
  /// Level and mode the controller reads when the level is built.
  void BuildLevel(int mode = 0, int level = 0, int checkpoints = 0) {
    // Stored before any object is created, because the controller takes its level and mode from
    // these preferences.
    engine::PlayerPrefs::SetInt("Mode", mode);
    engine::PlayerPrefs::SetInt("LevelNo", level);
    engine::PlayerPrefs::SetInt("CurrentVehicle", 0);
    // Lives to the end of the method, so it spans both the creation of the components and the
    // later lines that fill in their fields.
    engine::ConstructionScope scope;
    GameObject::Create("DatabaseManager").AddComponent<DatabaseManager>();

    mainCamera = &GameObject::Create("MainCamera");
    mainCamera->AddComponent<engine::Camera>();
    follow = &mainCamera->AddComponent<CamerFollow>();
    stuntCamera = &GameObject::Create("StuntCamera");
    stuntCamera->AddComponent<engine::Camera>();
    orbit = &stuntCamera->AddComponent<camerroate>();
    // Starts hidden, so a test that finds it active knows a zone switched it on.
    stuntCamera->SetActive(false);

    car = &GameObject::Create("Car");
    car->SetTag("Player");
    // Well short of z 0, where the tests place their first item, so nothing is touched before
    // DriveTo.
    car->transform().SetPosition({0, 1, -20});
    car->AddComponent<engine::BoxCollider>().SetSize({2, 1, 4});
    body = &car->AddComponent<engine::Rigidbody>();
    // The level has no floor. With gravity the car would sink during the long waits and leave the
    // height at which the items stand.
    body->SetUseGravity(false);
    body->SetMass(1200);
    GameObject& effect = GameObject::Create("Explosion");
    effect.transform().SetParent(&car->transform(), false);
    effect.SetActive(false);
    pickups = &car->AddComponent<moneyadd>();
    zones = &car->AddComponent<camerhight>();
    respawn = &car->AddComponent<reset>();
    slow = &car->AddComponent<slowmotions>();
    car->AddComponent<ending>();
    pickups->camera = mainCamera;
    zones->camer = mainCamera;

    GameObject& controller = GameObject::Create("GameManager");
    gm = &controller.AddComponent<GameManager>();
    gm->vehicles[0] = car;
    gm->maincam = mainCamera;
    gm->camerroate = stuntCamera;
    gm->totalcheckpoint = checkpoints;
    gm->WatchVideoAdPanel = &Panel("WatchVideoAdPanel");
    gm->Newcarwatchvideoad = &Panel("Newcarwatchvideoad");
    gm->nosbtn = &GameObject::Create("NosButton");
    nitroButton = &gm->nosbtn->AddComponent<engine::Button>();
    startPose = &GameObject::Create("VehicleStart");
    startPose->transform().SetPosition({0, 1, -50});
    // Every slot exists but only one holds a pose. A level at or past kLevelSlotCount falls back
    // to slot 0, which keeps the write inside the vector.
    gm->vehiclePos.assign(kLevelSlotCount, nullptr);
    gm->vehiclePos[static_cast<std::size_t>(level < kLevelSlotCount ? level : 0)] = startPose;

    track = &GameObject::Create("Track");
  }

  GameObject& Panel(const char* name) {
    GameObject& panel = GameObject::Create(name);
    panel.SetActive(false);
    return panel;
  }

  /// One track item at distance z along a straight track (identity frame, 12 m wide).
  GameObject* Item(const std::string& tag, float z, const ItemExtras* extras = nullptr,
                   const std::string& name = "") {
    TrackItemSpec spec{tag, {0, 0, z}, engine::Quaternion::identity(), 12.0f, extras, name};
    // Gives null for a tag the registry does not know; otherwise the item is a child of the track,
    // whose frame is the identity, so z is also its world position.
    return BuildTrackItem(spec, track->transform());
  }

  /// Teleports the car (it keeps its rotation) and lets the trigger messages arrive.
  void DriveTo(float z, float y = 1.0f) {
    // The car jumps and does not travel, so items between the old and the new z are not passed
    // through. x returns to 0 each time, the middle of the track.
    car->transform().SetPosition({0, y, z});
    world.Frames(2);
  }

  // Reads the stored total, not a component's field, so a pickup shows here only once it has been
  // saved.
  static int Coins() { return engine::PlayerPrefs::GetInt("Coins"); }

  // The time scale is global and outlives the level. A test that ends in the middle of a stunt
  // would otherwise leave the next one running at half speed.
  void TearDown() override { engine::Time::SetTimeScale(1.0f); }

  // Built together with the fixture, so preferences and objects have a world by the time
  // BuildLevel runs.
  engine::test::TestWorld world;
  GameManager* gm = nullptr;
  GameObject* car = nullptr;
  engine::Rigidbody* body = nullptr;
  moneyadd* pickups = nullptr;
  camerhight* zones = nullptr;
  reset* respawn = nullptr;
  slowmotions* slow = nullptr;
  GameObject* mainCamera = nullptr;
  CamerFollow* follow = nullptr;
  GameObject* stuntCamera = nullptr;
  camerroate* orbit = nullptr;
  engine::Button* nitroButton = nullptr;
  GameObject* startPose = nullptr;
  GameObject* track = nullptr;
};

}  // namespace game::test

// The small components of the physics-driven computer cars: a late start, the first waypoint
// per level, water and ramps, and the one-shot spawn.

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/kits/VehicleAIDriver.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "race/ACTIVE.h"
#include "race/chaseenemy.h"
#include "race/enemyhealth.h"
#include "race/newpath.h"
#include "race/waypointno.h"
#include "tests/levelplay/LevelFixture.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Vector3;

class ComputerCarsTest : public LevelTest {
 protected:
  // The zone is never positioned: tests pass the returned collider straight to the trigger
  // methods, so no overlap has to be simulated.
  engine::Collider& Zone(const char* tag) {
    GameObject& zone = GameObject::Create(tag);
    zone.SetTag(tag);
    auto& box = zone.AddComponent<engine::BoxCollider>();
    box.SetIsTrigger(true);
    return box;
  }
};

TEST_F(ComputerCarsTest, TheDriverStartsLateAndOnTheLevelsFirstWaypoint) {
  // The level number is stored before the level is built. With 2 stored, the third leveldata entry
  // applies, and its value 3 is the waypoint at z = 40.
  SetPref("LevelNo", 2);
  BuildLevel();
  GameObject& car = GameObject::Create("ChaseCar");
  auto& driver = car.AddComponent<engine::VehicleAIDriver>();
  driver.SetWaypoints(std::vector<Vector3>{{0, 0, 10}, {0, 0, 20}, {0, 0, 30}, {0, 0, 40}});
  // The driver starts disabled, so that its being enabled later can only come from the delayed
  // start.
  driver.SetEnabled(false);
  car.AddComponent<ACTIVE>().time = 3;
  car.AddComponent<waypointno>().leveldata = {{0}, {1}, {3}};
  w().Frames(1);
  EXPECT_EQ(driver.currentWaypoint(), 3);
  // One frame plus 2.9 seconds stays just short of the three-second delay, and the following 0.2
  // passes it.
  w().Seconds(2.9f);
  EXPECT_FALSE(driver.enabled());
  w().Seconds(0.2f);
  EXPECT_TRUE(driver.enabled());
}

TEST_F(ComputerCarsTest, WaterSplashesAndPaddlesUntilTheCarLeavesIt) {
  BuildLevel();
  GameObject& car = GameObject::Create("ChaseCar");
  GameObject& splash = GameObject::Create("Splash");
  splash.SetActive(false);
  auto& chase = car.AddComponent<chaseenemy>();
  chase.watersplash = &splash;
  std::vector<engine::Animator*> paddles;
  for (int i = 0; i < 4; ++i) {
    GameObject& wheel = GameObject::Create("Wheel");
    paddles.push_back(&wheel.AddComponent<engine::Animator>());
    paddles.back()->SetEnabled(false);
    // The wheels start with a tilt and a yaw of 10, matching neither final angle, so the check
    // after leaving the water shows that each was really reset.
    wheel.transform().SetLocalEulerAngles({30, 10, 0});
    chase.carwheels.push_back(&wheel);
  }
  engine::Collider& water = Zone("water");
  chase.OnTriggerStay(water);
  EXPECT_TRUE(splash.activeSelf());
  for (const auto* paddle : paddles) EXPECT_TRUE(paddle->enabled());
  chase.OnTriggerExit(water);
  EXPECT_FALSE(splash.activeSelf());
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_FALSE(paddles[i]->enabled());
    const float yaw = chase.carwheels[i]->transform().localEulerAngles().y;
    // Wheels 0 and 2 end turned half round and wheels 1 and 3 straight, so the order in carwheels
    // decides which way each one faces.
    EXPECT_NEAR(yaw, i == 0 || i == 2 ? 180.0f : 0.0f, 1e-3f) << i;
  }
}

TEST_F(ComputerCarsTest, TheSplashShowsOnlyInWaterAboveFive) {
  BuildLevel();
  GameObject& car = GameObject::Create("Car");
  auto& body = car.AddComponent<engine::Rigidbody>();
  body.SetUseGravity(false);
  GameObject& splash = GameObject::Create("Splash");
  auto& health = car.AddComponent<enemyhealth>();
  health.watersplash = &splash;
  const struct {
    const char* tag;
    float speed;
    bool shown;
  } cases[] = {{"water", 8.0f, true}, {"water", 3.0f, false}, {"ramp", 8.0f, false}};
  for (const auto& c : cases) {
    body.SetVelocity({0, 0, c.speed});
    health.OnTriggerStay(Zone(c.tag));
    EXPECT_EQ(splash.activeSelf(), c.shown) << c.tag << " at " << c.speed;
  }
}

TEST_F(ComputerCarsTest, TheSpawnTriggerFiresOnce) {
  BuildLevel();
  int built = 0;
  GameObject& trigger = GameObject::Create("Spawn");
  trigger.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
  GameObject& where = GameObject::Create("Where");
  where.transform().SetPosition({5, 0, 50});
  auto& spawn = trigger.AddComponent<newpath>();
  spawn.pos = &where;
  // The factory counts its runs through a reference to built, so the count shows how many copies
  // were made and not just how often the trigger was entered.
  spawn.perfeb = engine::Prefab("Traffic", [&built]() -> GameObject& {
    ++built;
    return GameObject::Create("Traffic");
  });
  GameObject& player = GameObject::Create("Player");
  player.SetTag("Player");
  auto& collider = player.AddComponent<engine::BoxCollider>();
  spawn.OnTriggerEnter(collider);
  w().Frames(1);
  // The same player enters again a frame later, and the count must stay at one.
  spawn.OnTriggerEnter(collider);
  EXPECT_EQ(built, 1);
  // The factory names its object plain Traffic; the suffix comes from instantiating the prefab.
  GameObject* traffic = GameObject::Find("Traffic(Clone)");
  ASSERT_NE(traffic, nullptr);
  EXPECT_EQ(traffic->transform().position(), Vector3(5, 0, 50));
}

}  // namespace
}  // namespace game::test

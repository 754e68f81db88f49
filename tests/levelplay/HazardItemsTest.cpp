// Barrels and crates on the track blow up when rammed, push what is near and stay gone; a spin
// hurdle spins out the geared car that drives into it, once.

#include <gtest/gtest.h>

#include "engine/core/Handle.h"
#include "engine/kits/VehicleBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "tests/levelplay/TriggerFixture.h"
#include "vehicles/ExplosiveObject.h"
#include "vehicles/M_VehicleControllerAI.h"

namespace game::test {
namespace {

// Sends cars into level items on a flat floor and checks what the items do to themselves, to their
// neighbours and to the cars. The fixture builds the level, lays the floor and runs one frame
// before a test adds its own items. Ram then places the shared car, sets its velocity and runs the
// world, so a test reads an item's state only after Ram returns. Since Ram sets position and
// velocity afresh, one test can ram twice. The geared-car tests leave Ram alone and step the world
// frame by frame.
class HazardTest : public TriggerTest {
 protected:
  void SetUp() override {
    BuildLevel();
    GameObject& floor = GameObject::Create("Road");
    floor.transform().SetPosition({0, -0.5f, 0});
    // The box is 1 m thick and centred at y = -0.5, so its top lies at y = 0, the height the items
    // and cars are placed against.
    floor.AddComponent<engine::BoxCollider>().SetSize({60, 1, 200});
    world.Frames(1);
  }

  /// Sends the car along +z at `speed` m/s from 20 m before z = 0 for `seconds`.
  void Ram(float speed, float seconds = 1.5f) {
    car->transform().SetPosition({0, 0.6f, -20});
    body->SetVelocity({0, 0, speed});
    world.Seconds(seconds);
  }
};

struct RamCase {
  const char* tag;
  float speed;
  bool explodes;
};

class RamTest : public HazardTest, public ::testing::WithParamInterface<RamCase> {};

TEST_P(RamTest, OnlyAHitFasterThanTenMetresASecondSetsItOff) {
  const RamCase c = GetParam();
  GameObject* item = Item(c.tag, 0.0f);
  ASSERT_NE(item, nullptr);
  auto* explosive = item->GetComponent<ExplosiveObject>();
  Ram(c.speed);
  EXPECT_EQ(explosive->exploded(), c.explodes);
  EXPECT_EQ(explosive->explosionObject->activeSelf(), c.explodes);
  EXPECT_EQ(item->GetComponent<engine::MeshRenderer>()->enabled(), !c.explodes);
}

INSTANTIATE_TEST_SUITE_P(
    Items, RamTest,
    ::testing::Values(RamCase{"Barrel", 8.0f, false}, RamCase{"Barrel", 20.0f, true},
                      RamCase{"Crate", 9.0f, false}, RamCase{"Crate", 20.0f, true}),
    [](const auto& info) {
      // The suffix comes from the expected outcome, giving names such as BarrelFast. Test names
      // must be unique within a suite, so a second exploding barrel case would need another
      // suffix.
      return std::string(info.param.tag) + (info.param.explodes ? "Fast" : "Slow");
    });

TEST_F(HazardTest, ABarrelExplodesOncePushesWhatIsNearAndStaysGoneAfterARespawn) {
  GameObject* barrel = Item("Barrel", 0.0f);
  GameObject* neighbour = Item("Crate", 3.0f);
  neighbour->transform().SetPosition({2.5f, 0.55f, 3.0f});
  world.Frames(5);
  // The barrel is destroyed later in the test, when the raw pointer dangles; from then on only
  // this handle may be asked about it.
  engine::Handle<GameObject> gone = barrel;
  // At 20 m/s, 1.05 s covers about 21 m, just past the barrel 20 m ahead, so the crate's speed is
  // read soon after the blast.
  Ram(20.0f, 1.05f);
  ASSERT_TRUE(barrel->GetComponent<ExplosiveObject>()->exploded());
  const auto* crate = neighbour->GetComponent<engine::Rigidbody>();
  EXPECT_GT(crate->velocity().magnitude(), 2.0f) << "the blast throws the crate";
  // No invisible obstacle is left behind while the effect plays.
  for (const auto* collider : barrel->GetComponentsInChildren<engine::Collider>()) {
    EXPECT_FALSE(collider->enabled());
  }
  world.Seconds(5.0f);
  EXPECT_FALSE(gone) << "removed 5 s after the blast";

  // A fall puts the car back at the level start; the barrel does not come back.
  const ItemExtras size{{"size", engine::Vector3(200, 10, 400)}};
  Item("Set", 0.0f, &size)->transform().SetPosition({0, -25, 0});
  DriveTo(10.0f, -20.0f);
  EXPECT_EQ(car->transform().position(), startPose->transform().position());
  world.Seconds(0.2f);
  Ram(20.0f);
  EXPECT_FALSE(gone);
  // The handle only tells of the old barrel; the count also rules out a new one built by the
  // respawn.
  EXPECT_EQ(GameObject::FindObjectsOfType<ExplosiveObject>().size(), 1u);  // only the crate
}

TEST_F(HazardTest, ASpinHurdleSpinsTheFirstGearedCarAndIsThenSpent) {
  GameObject* hurdle = Item("Hurdle", 0.0f);
  ASSERT_NE(hurdle, nullptr);
  EXPECT_EQ(hurdle->tag(), "Hurdle");
  engine::GearedCarSettings settings;
  engine::GearedCar& first = engine::CreateGearedCar("Lane car", settings, {0, 0.8f, -1.0f},
                                                     engine::Quaternion::identity());
  first.gameObject().SetTag("Player");
  world.Frames(3);
  EXPECT_TRUE(first.spinning());
  EXPECT_FALSE(hurdle->GetComponent<engine::Collider>()->enabled());

  engine::GearedCar& second = engine::CreateGearedCar("Second car", settings, {3, 0.8f, -1.0f},
                                                      engine::Quaternion::identity());
  second.gameObject().SetTag("Player");
  world.Frames(3);
  EXPECT_FALSE(second.spinning());
}

TEST_F(HazardTest, TheLaneCircuitPropIsLappedByItsComputerCars) {
  GameObject& field = GameObject::Create("Field");
  field.SetTag("Grass");
  // The field's top is at -0.55 + 0.5 = -0.05, just under the floor's, so the two surfaces do not
  // coincide where they overlap.
  field.transform().SetPosition({0, -0.55f, 0});
  field.AddComponent<engine::BoxCollider>().SetSize({400, 1, 400});
  GameObject* circuit = Item("LaneCircuit", 0.0f);
  ASSERT_NE(circuit, nullptr);
  const auto cars = circuit->GetComponentsInChildren<M_VehicleControllerAI>();
  ASSERT_EQ(cars.size(), 3u);
  std::vector<int> passes(cars.size(), 0);
  std::vector<GameObject*> expected(cars.size(), nullptr);
  GameObject* first = GameObject::Find("LapCheckPoint1");
  for (int frame = 0; frame < 60 * 150; ++frame) {
    world.Frames(1);
    for (std::size_t i = 0; i < cars.size(); ++i) {
      if (cars[i]->nextLapTrigger() == expected[i]) continue;
      expected[i] = cars[i]->nextLapTrigger();
      // Expected starts null, so the first frame already counts a pass if a car begins by aiming
      // at the first checkpoint. The check below takes one off: 4 passes make 3 full laps.
      if (expected[i] == first) ++passes[i];
    }
  }
  for (std::size_t i = 0; i < cars.size(); ++i) {
    EXPECT_GE(passes[i] - 1, 3) << "car " << i;
    EXPECT_LE(cars[i]->respawns(), 2) << "car " << i;
  }
}

}  // namespace
}  // namespace game::test

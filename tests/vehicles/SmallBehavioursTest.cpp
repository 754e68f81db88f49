/*
 * Tests three small vehicle components in a bare TestWorld: pedals that follow a bike's speed and
 * gear, a mover steered by keys, and a setting passed on to touch pads. A test builds just the
 * objects its component needs, sets their state by hand or through the input system, lets the
 * component run and compares rotations, positions or flags.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/kits/BikeKit.h"
#include "engine/ui/TouchPad.h"
#include "tests/support/TestWorld.h"
#include "vehicles/CarMovement.h"
#include "vehicles/Padel.h"
#include "vehicles/UICompatibility.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Vector3;

class SmallBehavioursTest : public ::testing::Test {
 protected:
  engine::InputSystem& keys() { return world.world().Get<engine::InputSystem>(); }
  engine::test::TestWorld world;
};

TEST_F(SmallBehavioursTest, PedalsTurnWithTheBikeForwardsInGearBackwardsFreewheeling) {
  GameObject& bike = GameObject::Create("Bike");
  auto& kit = bike.AddComponent<engine::BikeKit>();
  GameObject& crank = GameObject::Create("Crank");
  GameObject& left = GameObject::Create("Left");
  GameObject& right = GameObject::Create("Right");
  auto& pedals = crank.AddComponent<Padel>();
  pedals.linkToBike = &kit;
  pedals.pedalLeft = &left;
  pedals.pedalRight = &right;
  kit.SetEnabled(false);  // the speed and gear are set by hand here
  struct Case {
    float speed;
    int gear;
    float crankStep;
  };
  for (const Case c : {Case{12.0f, 2, 2.0f}, Case{4.0f, 0, -2.0f}, Case{0.0f, 1, 0.0f}}) {
    SCOPED_TRACE(c.gear);
    kit.speed = c.speed;
    kit.currentGear = c.gear;
    // One FixedUpdate turns the parts on from where they are, so they go back to zero for each
    // case; otherwise the second case would start from the 2 degrees of the first.
    crank.transform().SetLocalRotation(engine::Quaternion::identity());
    left.transform().SetLocalRotation(engine::Quaternion::identity());
    right.transform().SetLocalRotation(engine::Quaternion::identity());
    pedals.FixedUpdate();
    // Measures the angle between the actual and expected rotations, which should be 0. Comparing
    // Euler angles instead would treat -2 and 358 degrees as different.
    EXPECT_NEAR(engine::Quaternion::Angle(crank.transform().rotation(),
                                          engine::Quaternion::Euler(c.crankStep, 0, 0)),
                0.0f, 0.01f);
    // The pedal turns against the crank by the same step, which keeps it level on a real bike.
    // Here it is not a child of the crank, so its own rotation can be read directly.
    EXPECT_NEAR(engine::Quaternion::Angle(left.transform().rotation(),
                                          engine::Quaternion::Euler(-c.crankStep, 0, 0)),
                0.0f, 0.01f);
  }
}

TEST_F(SmallBehavioursTest, TestMoverRollsOnWAndStopsSmoothlyAfterwards) {
  GameObject& car = GameObject::Create("Mover");
  GameObject& body = GameObject::Create("Body");
  body.transform().SetParent(&car.transform(), false);
  auto& mover = car.AddComponent<CarMovement>();
  mover.Body = &body;
  keys().KeyDown(engine::KeyCode::W);
  world.Frames(30);
  EXPECT_TRUE(mover.IsDriving);
  // Each of the 30 frames adds one AccelarationThrust, so the speed is 30 times that value.
  EXPECT_NEAR(mover.MySpeed, 30 * mover.AccelarationThrust, 0.01f);
  keys().KeyDown(engine::KeyCode::A);
  world.Frames(20);
  // Leaned left by at most 15 steps, and slid left.
  EXPECT_NEAR(body.transform().localEulerAngles().y, 345.0f, 0.1f);
  EXPECT_LT(car.transform().position().x, -1.0f);
  keys().KeyUp(engine::KeyCode::A);
  keys().KeyUp(engine::KeyCode::W);
  // Thirty frames without keys are enough to reach a speed of exactly 0 and to straighten the
  // body.
  world.Frames(30);
  EXPECT_FLOAT_EQ(mover.MySpeed, 0.0f);
  EXPECT_FALSE(mover.IsDriving);
  const float yaw = body.transform().localEulerAngles().y;
  // A straight body may read just above 0 or just below 360, so both ends are accepted.
  EXPECT_TRUE(yaw < 0.5f || yaw > 359.5f) << yaw;  // straightened the short way
  // With the speed at 0 the mover must stand still, not creep on by a small remainder.
  const float z = car.transform().position().z;
  world.Frames(10);
  EXPECT_FLOAT_EQ(car.transform().position().z, z);
}

TEST_F(SmallBehavioursTest, UiCompatibilityReachesEveryTouchPad) {
  auto& a = GameObject::Create("PadA").AddComponent<engine::TouchPad>();
  GameObject& hidden = GameObject::Create("PadB");
  auto& b = hidden.AddComponent<engine::TouchPad>();
  // Deactivated before the setting is applied, to show that the search reaches hidden pads too;
  // one shown later would otherwise have the old setting.
  hidden.SetActive(false);
  auto& compat = GameObject::Create("Compat").AddComponent<UICompatibility>();
  compat.SetCompatibility(true);
  EXPECT_TRUE(a.uiCompatibility());
  EXPECT_TRUE(b.uiCompatibility());
  compat.SetCompatibility(false);
  EXPECT_FALSE(a.uiCompatibility());
}

}  // namespace
}  // namespace game::test

// The props and pickups that change the vehicle or the scene rather than the coins: the big ring,
// the dancer, the helicopter, the heading follower and the first-tap hint.

#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/physics/Collision.h"
#include "levelplay/SpeedCaptureTrigger.h"
#include "levelplay/btndisactive.h"
#include "tests/levelplay/TriggerFixture.h"

namespace game::test {
namespace {

TEST_F(TriggerTest, BigRingBrakesTheVehicleAndShowsOnePraise) {
  BuildLevel();
  // Every slot gets its own panel, so the test holds whichever one is picked; the count below only
  // asks that exactly one is shown.
  for (auto& praise : pickups->randomtextp) praise = &Panel("Praise");
  GameObject* ring = Item("BigRing", 0.0f);
  DriveTo(0.0f);
  EXPECT_FALSE(ring->activeSelf());
  EXPECT_FLOAT_EQ(body->drag(), 7.5f);
  int shown = 0;
  for (const auto& praise : pickups->randomtextp) shown += praise->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(Coins(), 0) << "the big ring pays nothing itself";
}

// The vehicle's child 0 must start hidden, or finding it active after the drive would prove
// nothing.
TEST_F(TriggerTest, DancerHidesAndWakesTheVehiclesFirstChild) {
  BuildLevel();
  GameObject* dancer = Item("Dancing", 0.0f);
  GameObject& first = car->transform().GetChild(0)->gameObject();
  ASSERT_FALSE(first.activeSelf());
  DriveTo(0.0f);
  EXPECT_FALSE(dancer->activeSelf());
  EXPECT_TRUE(first.activeSelf());
}

// The collision is built by hand and passed straight to the handler, so no real contact is needed
// and only the handler's response is tested.
TEST_F(TriggerTest, HelicopterHitBrakesTheVehicleAndDropsTheHelicopter) {
  BuildLevel();
  GameObject* heli = Item("Helicopter", 0.0f);
  auto* rotorcraft = heli->GetComponent<engine::Rigidbody>();
  ASSERT_FALSE(rotorcraft->useGravity());
  engine::Collision hit;
  hit.gameObject = heli;
  hit.rigidbody = rotorcraft;
  pickups->OnCollisionEnter(hit);
  EXPECT_FLOAT_EQ(body->drag(), 7.5f);
  EXPECT_TRUE(rotorcraft->useGravity());
  // Two frames of physics let gravity act, which shows as a downward speed.
  world.Frames(2);
  EXPECT_LT(rotorcraft->velocity().y, 0.0f);
}

struct KidsStuntCase {
  int level;
  bool stunt;
};

// Each case runs once as its own test, with the level number and whether a stunt is expected
// there.
class KidsStuntTest : public TriggerTest, public ::testing::WithParamInterface<KidsStuntCase> {};

TEST_P(KidsStuntTest, OddKidsLevelsFlipAndFlingOnEvenOnesDoNothing) {
  BuildLevel(2, GetParam().level);
  MainMenu::kidsmode = true;
  Item("Move", 0.0f);
  DriveTo(0.0f);
  EXPECT_EQ(stuntCamera->activeSelf(), GetParam().stunt);
  // A stunt halves the time scale; on an even level it stays at 1 and the stunt camera stays off.
  EXPECT_EQ(engine::Time::timeScale(), GetParam().stunt ? 0.5f : 1.0f);
  // Nothing further happens on an even level, so the camera, drag and fling checks apply to stunts
  // only.
  if (!GetParam().stunt) return;
  EXPECT_FLOAT_EQ(stuntCamera->GetComponent<engine::Camera>()->fieldOfView(), 90.0f);
  EXPECT_FLOAT_EQ(body->drag(), 1.0f);
  // The fling comes at the end of the stunt, so the speed is read only after this wait and two
  // more frames.
  world.Seconds(7.1f);
  world.Frames(2);
  EXPECT_GT(body->velocity().z, 1.0f) << "flung on along the zone's track (+z)";
}

INSTANTIATE_TEST_SUITE_P(Levels, KidsStuntTest,
                         ::testing::Values(KidsStuntCase{1, true}, KidsStuntCase{2, false},
                                           KidsStuntCase{5, true}),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores and must be
                           // unique, which the level number provides: Level1, Level2, Level5.
                           return "Level" + std::to_string(info.param.level);
                         });

// Only the yaw is copied: a tilt of (10, 0, 5) and a vehicle turned by 70 degrees give (10, 70,
// 5). The test sets no target, so the follower has to find the vehicle itself within the first
// frame.
TEST_F(TriggerTest, HeadingFollowerTakesTheVehiclesYawAndKeepsItsTilt) {
  BuildLevel();
  GameObject& marker = GameObject::Create("SpeedCapture");
  auto& capture = marker.AddComponent<SpeedCaptureTrigger>();
  capture.eulerAngles = {10, 0, 5};
  car->transform().SetEulerAngles({0, 70, 0});
  world.Frames(1);
  EXPECT_EQ(capture.target.get(), car);
  EXPECT_NEAR(capture.eulerAngles.y, 70.0f, 0.01f);
  const Vector3 euler = marker.transform().eulerAngles();
  EXPECT_NEAR(euler.x, 10.0f, 0.01f);
  EXPECT_NEAR(euler.y, 70.0f, 0.01f);
  EXPECT_NEAR(euler.z, 5.0f, 0.01f);
}

TEST_F(TriggerTest, TapHintHidesAtTheFirstTapOnly) {
  BuildLevel();
  GameObject& hand = GameObject::Create("Hand");
  GameObject& holder = GameObject::Create("Hint");
  auto& hint = holder.AddComponent<btndisactive>();
  hint.hand = &hand;
  // Frames without a tap come first, to show that the hint does not hide by itself.
  world.Frames(2);
  EXPECT_TRUE(hand.activeSelf());
  auto& input = world.world().Get<engine::InputSystem>();
  input.PointerDown(0);
  world.Frames(1);
  EXPECT_FALSE(hand.activeSelf());
  EXPECT_TRUE(hint.once);
  // The release makes the next press a new tap, and the hand is shown again by the test so that a
  // second hiding would be noticed.
  input.PointerUp(0);
  hand.SetActive(true);
  input.PointerDown(0);
  world.Frames(2);
  EXPECT_TRUE(hand.activeSelf()) << "later taps leave the hand alone";
}

}  // namespace
}  // namespace game::test

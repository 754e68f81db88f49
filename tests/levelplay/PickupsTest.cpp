// Coin rings, the ball and the coin bonus pay what they should, once.

#include <gtest/gtest.h>

#include "engine/physics/Collision.h"
#include "tests/levelplay/TriggerFixture.h"

namespace game::test {
namespace {

// The coin pay is the same for both tags, so a case holds only the tag and what that tag adds to
// CollectCoins.
struct RingCase {
  const char* name;
  const char* tag;
  int countedRings;  // added to the controller's ring count per ring
};

class RingTest : public TriggerTest, public ::testing::WithParamInterface<RingCase> {};

// Puts ten rings 10 units apart and drives through them in order, which pays 10 x 100 = 1000.
// CollectCoins ends at 10 x 1 = 10 for "Ring1" and stays 0 for "Ring".
TEST_P(RingTest, TenRingsPayOneHundredEachOnceEach) {
  BuildLevel();
  for (int i = 0; i < 10; ++i) Item(GetParam().tag, 10.0f * static_cast<float>(i));
  for (int i = 0; i < 10; ++i) {
    DriveTo(10.0f * static_cast<float>(i));
    // Each ring's effect window must not block the next one (plain rings wait 1.75 s).
    world.Seconds(1.8f);
  }
  EXPECT_EQ(Coins(), 1000);
  EXPECT_EQ(gm->CollectCoins, 10 * GetParam().countedRings);
  // Driving back through the collected rings pays nothing more.
  for (int i = 0; i < 10; ++i) DriveTo(10.0f * static_cast<float>(i));
  // The wait after the tenth ring has already outlasted the effect window, so a ring that could
  // still be collected would raise the total here.
  EXPECT_EQ(Coins(), 1000);
}

INSTANTIATE_TEST_SUITE_P(Rings, RingTest,
                         ::testing::Values(RingCase{"Plain", "Ring", 0},
                                           RingCase{"Counted", "Ring1", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The cabin box is a second collider under the car, so the ring can be entered twice in one pass.
// One payment of 100 and a count of 1 show that the first entry uses the ring up.
TEST_F(TriggerTest, VehicleWithTwoCollidersCollectsARingOnce) {
  BuildLevel();
  GameObject& cabin = GameObject::Create("Cabin");
  cabin.transform().SetParent(&car->transform(), false);
  cabin.transform().SetLocalPosition({0, 0.8f, 0});
  cabin.AddComponent<engine::BoxCollider>().SetSize({1.8f, 0.8f, 2.0f});
  Item("Ring1", 0.0f);
  DriveTo(0.0f);
  EXPECT_EQ(Coins(), 100);
  EXPECT_EQ(gm->CollectCoins, 1);
}

// Builds the contact by hand so that the impact speed is exact and does not depend on a simulated
// crash. Just the struck object, its body and the relative velocity are filled in.
engine::Collision BallHit(GameObject& ball, float speed) {
  engine::Collision hit;
  hit.gameObject = &ball;
  hit.rigidbody = ball.GetComponent<engine::Rigidbody>();
  hit.relativeVelocity = {0, 0, speed};
  return hit;
}

// The speed limit includes its own value: 4.9 pays nothing and leaves the ball kinematic, while
// 5.0 pays 10 and releases it to the physics.
TEST_F(TriggerTest, BallPaysTenFromFiveMetresPerSecondAndBlocksPlainRingsForItsWindow) {
  BuildLevel();
  GameObject* ball = Item("Ball", 40.0f);
  ASSERT_NE(ball, nullptr);
  pickups->OnCollisionEnter(BallHit(*ball, 4.9f));
  EXPECT_EQ(Coins(), 0);
  EXPECT_TRUE(ball->GetComponent<engine::Rigidbody>()->isKinematic());

  pickups->OnCollisionEnter(BallHit(*ball, 5.0f));
  EXPECT_EQ(Coins(), 10);
  EXPECT_FALSE(ball->GetComponent<engine::Rigidbody>()->isKinematic());

  Item("Ring", 0.0f);
  DriveTo(0.0f);
  EXPECT_EQ(Coins(), 10) << "a plain ring within 1.75 s of a ball hit pays nothing";
  world.Seconds(1.8f);
  // A trigger reacts to entering, so the car has to leave the ring and come back. The ring was
  // refused earlier but not used up, giving 10 + 100 = 110.
  DriveTo(-10.0f);
  DriveTo(0.0f);
  EXPECT_EQ(Coins(), 110) << "after the window the untaken ring pays";
}

TEST_F(TriggerTest, CoinBonusPaysOncePerWindowAndGreysTheNitroButton) {
  BuildLevel();
  Item("100Coins", 0.0f);
  DriveTo(0.0f);
  EXPECT_EQ(Coins(), 5000);
  EXPECT_FALSE(nitroButton->interactable());
  DriveTo(-10.0f);
  DriveTo(0.0f);
  EXPECT_EQ(Coins(), 5000) << "a second entry within 10 s pays nothing";
  world.Seconds(10.5f);
  EXPECT_TRUE(nitroButton->interactable());
  DriveTo(-10.0f);
  DriveTo(0.0f);
  EXPECT_EQ(Coins(), 10000) << "after the window the bonus pays again";
}

// The lost case has to come first, because a win leaves the follow camera disabled and the
// confetti showing, and the first checks would then fail.
TEST_F(TriggerTest, FinishLineWinsAndStopsTheCameraUnlessTheVehicleIsLost) {
  BuildLevel();
  GameObject* finish = Item("FinishLine", 0.0f);
  GameObject& confetti = finish->transform().Find("Celebration")->gameObject();
  gm->gameover = true;
  DriveTo(0.0f);
  EXPECT_FALSE(gm->win);
  EXPECT_TRUE(follow->enabled());
  EXPECT_FALSE(confetti.activeSelf());

  gm->gameover = false;
  DriveTo(-10.0f);
  DriveTo(0.0f);
  EXPECT_TRUE(gm->win);
  EXPECT_FALSE(follow->enabled());
  world.Frames(1);
  EXPECT_TRUE(confetti.activeSelf()) << "the arch celebrates the win";
}

TEST_F(TriggerTest, GroundSensorHoldsTheAirBrakeFlagWhileInside) {
  BuildLevel();
  Item("Ground", 0.0f);
  DriveTo(0.0f);
  world.Frames(3);  // held from the first step after entry
  EXPECT_TRUE(GlobalConstant::AirBrake);
  DriveTo(-30.0f);
  EXPECT_FALSE(GlobalConstant::AirBrake);
}

}  // namespace
}  // namespace game::test

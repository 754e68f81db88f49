// A race opponent on its path: boost pads and the ram, on a straight path along z.

#include <gtest/gtest.h>

#include "common/GlobalConstant.h"
#include "engine/core/GameObject.h"
#include "engine/kits/PathFollower.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "race/AICar.h"
#include "tests/support/TestWorld.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Vector3;

// Kept a whole number because it is cast to int for the car's speed list; a fraction would be lost
// and the comparisons would fail.
constexpr float kSpeed = 15.0f;

class AICarTest : public ::testing::Test {
 protected:
  AICarTest() {
    GameObject& object = GameObject::Create("Opponent");
    object.SetTag("AI");
    body = &object.AddComponent<engine::Rigidbody>();
    body->SetKinematic(true);
    body->SetUseGravity(false);
    object.AddComponent<engine::BoxCollider>().SetSize({2, 1.4f, 4});
    follower = &object.AddComponent<engine::PathFollower>();
    follower->endOfPath = engine::PathFollower::EndOfPath::Stop;
    // The path is far longer than any test drives, so the stop at its end never affects a result.
    follower->SetPath(std::vector<Vector3>{{0, 0, 0}, {0, 0, 2000}});
    // No test switches the follower on, so movement along the path shows that the car has done it.
    follower->SetEnabled(false);
    car = &object.AddComponent<AICar>();
    car->pathFollower = follower;
    car->speed = {static_cast<int>(kSpeed)};
    // The new components get one frame before the race flag goes up.
    world.Frames(1);
    GlobalConstant::m_RaceStart = true;
  }

  // The pad is 1 deep and the car 4 long, so a pad at z = 30 is touched when the car's centre
  // reaches 27.5.
  void Pad(float z) {
    GameObject& pad = GameObject::Create("BoostPad");
    pad.SetTag("Speed");
    pad.transform().SetPosition({0, 0, z});
    auto& box = pad.AddComponent<engine::BoxCollider>();
    box.SetSize({6, 4, 1});
    box.SetIsTrigger(true);
  }

  /// Runs until the opponent has passed `z`; the seconds that took.
  float RunTo(float z) {
    float seconds = 0.0f;
    // The 60-second limit ends the loop if the car never arrives, and the caller's expectations
    // then fail instead of the test hanging.
    while (car->transform().position().z < z && seconds < 60.0f) {
      world.Frames(1);
      seconds += 1.0f / 60.0f;
    }
    return seconds;
  }

  engine::test::TestWorld world;
  engine::Rigidbody* body = nullptr;
  engine::PathFollower* follower = nullptr;
  AICar* car = nullptr;
};

TEST_F(AICarTest, APadAddsExactlyThreeAndAHalfForFiveSeconds) {
  Pad(30.0f);
  RunTo(31.0f);
  EXPECT_FLOAT_EQ(follower->speed, kSpeed + AICar::kBoost);
  // From first touch at 27.5 to 31 takes about 0.2 seconds at 18.5, so another 4.8 ends just
  // inside the five seconds and the next 0.3 goes past them.
  world.Seconds(4.8f);
  EXPECT_FLOAT_EQ(follower->speed, kSpeed + AICar::kBoost);
  world.Seconds(0.3f);
  EXPECT_FLOAT_EQ(follower->speed, kSpeed);
}

TEST_F(AICarTest, TwoPadsWithinFiveSecondsEndAtTheSpeedFromBeforeTheFirst) {
  Pad(30.0f);
  Pad(60.0f);
  RunTo(61.0f);
  // The second pad comes about 1.6 seconds after the first, so both boosts run together: 15 + 3.5
  // + 3.5 = 22. Each must take off only its own share; one that restored the speed it found could
  // leave the car at 18.5.
  EXPECT_FLOAT_EQ(follower->speed, kSpeed + 2.0f * AICar::kBoost);
  EXPECT_EQ(car->boostsRunning(), 2);
  world.Seconds(12.0f);
  EXPECT_EQ(car->boostsRunning(), 0);
  EXPECT_FLOAT_EQ(follower->speed, kSpeed);
}

TEST_F(AICarTest, ARamStopsItForFiveSecondsThenItResumesItsPath) {
  world.Seconds(1.0f);
  GameObject& player = GameObject::Create("Player");
  player.SetTag("Player");
  player.transform().SetPosition(car->transform().position() + Vector3{0, 0, 6});
  player.AddComponent<engine::BoxCollider>().SetSize({2, 1.4f, 4});
  auto& ram = player.AddComponent<engine::Rigidbody>();
  ram.SetUseGravity(false);
  ram.SetVelocity({0, 0, -30});
  // The centres start 6 apart, which leaves a gap of 2 between the boxes, and they close at about
  // 45, so contact comes within a few frames.
  for (int i = 0; i < 60 && !follower->paused(); ++i) world.Frames(1);
  ASSERT_TRUE(follower->paused()) << "no collision";
  const float stoppedAt = follower->distanceTravelled;
  world.Seconds(4.9f);
  EXPECT_TRUE(follower->paused());
  EXPECT_FLOAT_EQ(follower->distanceTravelled, stoppedAt);
  world.Seconds(0.2f);
  EXPECT_FALSE(follower->paused());
  // The body must be kinematic again by now, so that the path and not the physics moves the car.
  EXPECT_TRUE(body->isKinematic());
  world.Seconds(1.0f);
  EXPECT_GT(follower->distanceTravelled, stoppedAt + 10.0f);
  EXPECT_NEAR(car->transform().position().x, 0.0f, 1e-3f);  // back on its path
}

}  // namespace
}  // namespace game::test

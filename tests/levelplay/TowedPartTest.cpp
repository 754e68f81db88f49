// A towed part whose joint breaks fails the mission 2 s later, once, and never after a win.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "levelplay/DetachableObject.h"
#include "tests/levelplay/LevelFixture.h"

namespace game::test {
namespace {

using TowedPartTest = LevelTest;

/// A part held to the world by a joint too weak for its own weight: it breaks at once.
engine::GameObject& TowedPart(float x) {
  engine::GameObject& part = engine::GameObject::Create("Trailer");
  part.transform().SetPosition({x, 50, 0});
  part.AddComponent<engine::Rigidbody>().SetMass(200);
  part.AddComponent<engine::FixedJoint>().SetBreakForce(10.0f);
  part.AddComponent<DetachableObject>();
  return part;
}

TEST_F(TowedPartTest, ABrokenJointFailsTheMissionTwoSecondsLaterAndOnlyOnce) {
  BuildLevel();
  TowedPart(0);
  TowedPart(5);
  w().Seconds(0.2f);
  EXPECT_TRUE(gm().GameoverOnce);
  EXPECT_TRUE(gm().gameover);
  EXPECT_FALSE(gm().gameOverLatched());
  w().Seconds(2.0f);
  EXPECT_TRUE(gm().gameOverLatched());
}

TEST_F(TowedPartTest, ABreakAfterTheWinDoesNotFailTheMission) {
  BuildLevel();
  gm().win = true;
  TowedPart(0);
  w().Seconds(2.5f);
  EXPECT_FALSE(gm().gameOverLatched());
}

}  // namespace
}  // namespace game::test

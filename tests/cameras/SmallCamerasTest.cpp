/*
 * Checks three small camera and follower components by placing one near a shared target, running
 * some frames and comparing positions. Each test builds its own objects, while the fixture
 * supplies the world and a target that stays where it was created unless a test moves it. The
 * expected positions are worked out by hand from the starting pose, so they depend on how many
 * frames are run.
 */
#include <gtest/gtest.h>

#include "cameras/ConstantDistance.h"
#include "cameras/FirstCameraManager.h"
#include "cameras/camerroate.h"
#include "engine/core/ConstructionScope.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "levelplay/GameManager.h"
#include "tests/support/TestWorld.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

class SmallCamerasTest : public ::testing::Test {
 protected:
  engine::test::TestWorld world;
  // Members are built in declaration order, so the world already exists when Create runs; keep it
  // above this line.
  GameObject& target = GameObject::Create("Target");
};

TEST_F(SmallCamerasTest, IntroCameraMovesOnlyWhenItFollows) {
  using Move = FirstCameraManager::MoveType;
  target.transform().SetPosition({0, 0, 50});
  for (const Move type : {Move::MoveArround, Move::MoveToWard}) {
    GameObject& cam = GameObject::Create("Intro");
    cam.transform().SetPositionAndRotation({5, 6, 7}, Quaternion::Euler(0, 30, 0));
    auto& intro = cam.AddComponent<FirstCameraManager>();
    intro.target = &target;
    intro.moveType = type;
    world.Frames(10);
    EXPECT_EQ(cam.transform().position(), Vector3(5, 6, 7));
    EXPECT_NEAR(cam.transform().eulerAngles().y, 30.0f, 0.01f);
  }
  GameObject& look = GameObject::Create("Intro");
  look.transform().SetPosition({0, 10, 0});
  auto& looking = look.AddComponent<FirstCameraManager>();
  looking.target = &target;
  world.Frames(1);
  EXPECT_EQ(look.transform().position(), Vector3(0, 10, 0));
  const Vector3 towards =
      (target.transform().position() - look.transform().position()).normalized();
  // Looking straight ahead would give a dot product of only 0.98, since the target lies about 11°
  // below the camera. The bound of 0.999 allows roughly 2.6°.
  EXPECT_GT(Vector3::Dot(look.transform().forward(), towards), 0.999f);
}

TEST_F(SmallCamerasTest, FollowingIntroCameraCoversAnEighthOfTheWayPerFrame) {
  GameObject& cam = GameObject::Create("Intro");
  auto& intro = cam.AddComponent<FirstCameraManager>();
  intro.target = &target;
  intro.moveType = FirstCameraManager::MoveType::Follow;
  intro.offset = {0, 0, 8};
  world.Frames(1);
  EXPECT_NEAR(cam.transform().position().z, 1.0f, 1e-4f);
  world.Frames(1);
  // The goal is z = 8. The first frame covers 8 / 8 = 1, the second an eighth of the remaining 7,
  // which ends at 1.875.
  EXPECT_NEAR(cam.transform().position().z, 1.0f + 7.0f * 0.125f, 1e-4f);
}

TEST_F(SmallCamerasTest, StuntCameraCirclesSlowerOnLevelFive) {
  GameManager* gm = nullptr;
  {
    engine::ConstructionScope scope;
    gm = &GameObject::Create("GameManager").AddComponent<GameManager>();
  }
  for (const int level : {4, 5}) {
    SCOPED_TRACE(level);
    gm->currentLevel = level;
    GameObject& cam = GameObject::Create("Stunt");
    cam.transform().SetPosition({10, 2, 0});
    cam.AddComponent<camerroate>().Player = &target;
    world.Seconds(1.0f);
    const Vector3 p = cam.transform().position();
    // The camera starts on the x axis at angle 0, so this is the angle swept in one second. The
    // fabs below leaves the direction of turning open.
    const float turned = engine::Mathf::Atan2(-p.z, p.x) * engine::Mathf::Rad2Deg;
    EXPECT_NEAR(std::fabs(turned), level == 5 ? 30.0f : 65.0f, 1.5f);
    EXPECT_NEAR(p.y, 2.0f, 1e-4f);
    // The camera of the first round must not go on circling beside the one of the second.
    engine::Object::Destroy(cam);
  }
}

TEST_F(SmallCamerasTest, ConstantDistanceKeepsItsWorldDirectionWhenTheTargetTurns) {
  GameObject& flare = GameObject::Create("Flare");
  flare.transform().SetPosition({0, 10, 0});
  auto& keep = flare.AddComponent<ConstantDistance>();
  keep.Target = &target;
  keep.Distance = 20.0f;
  world.Frames(1);
  EXPECT_NEAR(flare.transform().position().y, 20.0f, 1e-3f);
  target.transform().SetRotation(Quaternion::Euler(0, 90, 40));
  world.Frames(1);
  EXPECT_NEAR(flare.transform().position().y, 20.0f, 1e-3f);
  EXPECT_NEAR(flare.transform().position().x, 0.0f, 1e-3f);
  // The flare has to end up straight above the target again. Taking the direction afresh from its
  // last place would instead give an x near 0.29 and a y near 18.9.
  target.transform().SetPosition({5, 0, 5});
  world.Frames(1);
  EXPECT_NEAR(flare.transform().position().x, 5.0f, 1e-3f);
  EXPECT_NEAR(flare.transform().position().y, 20.0f, 1e-3f);
}

}  // namespace
}  // namespace game::test

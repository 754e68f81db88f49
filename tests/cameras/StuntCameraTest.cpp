// The stunt camera circles the car while it moves, framed, upright and clear of the track, and
// hands the picture back to the chase camera without a cut.

#include <gtest/gtest.h>

#include "cameras/CamerFollow.h"
#include "cameras/SubjectFraming.h"
#include "cameras/camerroate.h"
#include "engine/core/ConstructionScope.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "levelplay/GameManager.h"
#include "tests/support/TestWorld.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Vector3;

class StuntCameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ConstructionScope scope;
    gm = &GameObject::Create("GameManager").AddComponent<GameManager>();
    gm->Follow = true;
    car = &GameObject::Create("Car");
    car->AddComponent<engine::BoxCollider>().SetSize({2, 1.4f, 4.2f});
    GameObject& main = GameObject::Create("Main Camera");
    main.SetTag("MainCamera");
    main.transform().SetPosition({0, 2.5f, -6});
    main.AddComponent<engine::Camera>();
    chase = &main.AddComponent<CamerFollow>();
    chase->target = car;
    gm->maincam = &main;
    stunt = &GameObject::Create("camerroate");
    lens = &stunt->AddComponent<engine::Camera>();
    lens->SetDepth(2.0f);
    lens->SetFieldOfView(125.0f);
    stunt->AddComponent<camerroate>().Player = car;
    stunt->SetActive(false);
  }
  void StartLevel() {
    // The level controller's set-up hands the chase its own (here absent) vehicle first.
    world.Frames(1);
    chase->target = car;
  }

  /// The car's box corners all inside the stunt camera's picture, in front of it.
  bool CarInPicture() const {
    const engine::Bounds box = SubjectBounds(*car);
    for (int corner = 0; corner < 8; ++corner) {
      const Vector3 e = box.extents;
      const Vector3 p = box.center + Vector3(corner & 1 ? e.x : -e.x, corner & 2 ? e.y : -e.y,
                                             corner & 4 ? e.z : -e.z);
      const Vector3 v = lens->WorldToViewportPoint(p);
      if (v.z <= 0.0f || v.x < 0.0f || v.x > 1.0f || v.y < 0.0f || v.y > 1.0f) return false;
    }
    return true;
  }

  engine::test::TestWorld world;
  GameManager* gm = nullptr;
  GameObject* car = nullptr;
  CamerFollow* chase = nullptr;
  GameObject* stunt = nullptr;
  engine::Camera* lens = nullptr;
};

TEST_F(StuntCameraTest, CirclesAFlyingCarKeepingItFramedAndUpright) {
  // Tumbling and falling while it flies on at 30 m/s: the camera goes with it.
  StartLevel();
  stunt->SetActive(true);
  const float wanted =
      FramingDistance(SubjectBounds(*car).extents.magnitude(), lens->fieldOfView());
  for (int frame = 0; frame < 240; ++frame) {
    SCOPED_TRACE(frame);
    const float t = static_cast<float>(frame) / 60.0f;
    car->transform().SetPositionAndRotation({0, 40 - 4.9f * t * t, 30 * t},
                                            engine::Quaternion::Euler(frame * 3.0f, 0, 170));
    world.Frames(1);
    ASSERT_TRUE(CarInPicture());
    ASSERT_GT(stunt->transform().up().y, 0.3f);
    Vector3 away = stunt->transform().position() - SubjectBounds(*car).center;
    away.y = 0.0f;
    ASSERT_GT(away.magnitude(), wanted * 0.6f - 0.01f);
    ASSERT_LT(away.magnitude(), wanted * 1.6f + 0.01f);
  }
}

TEST_F(StuntCameraTest, ComesInFrontOfAWallRatherThanBehindIt) {
  // A wall 2.5 m to the car's right, taller than the camera flies.
  GameObject& wall = GameObject::Create("Wall");
  wall.transform().SetPosition({3.5f, 0, 0});
  wall.AddComponent<engine::BoxCollider>().SetSize({2, 30, 60});
  StartLevel();
  stunt->SetActive(true);
  for (int frame = 0; frame < 360; ++frame) {  // more than a full turn
    SCOPED_TRACE(frame);
    world.Frames(1);
    EXPECT_LT(stunt->transform().position().x, 2.5f);
    ASSERT_TRUE(CarInPicture());
  }
}

TEST_F(StuntCameraTest, SwitchingOffHandsThePictureBackWithoutACut) {
  StartLevel();
  world.Seconds(1.0f);
  stunt->SetActive(true);
  world.Seconds(1.5f);  // some way round the car
  const Vector3 last = stunt->transform().position();
  stunt->SetActive(false);
  world.Frames(1);
  EXPECT_LT((chase->transform().position() - last).magnitude(), 0.5f) << "starts where it was";
  world.Seconds(3.0f);
  const Vector3 behind = chase->transform().position() - car->transform().position();
  EXPECT_NEAR(behind.z, -chase->smoothFollowSettings.distance, 0.1f);
  EXPECT_NEAR(behind.x, 0.0f, 0.3f);
}

}  // namespace
}  // namespace game::test

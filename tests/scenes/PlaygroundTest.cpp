/*
 * Loads the playground scene, drives its car through simulated key presses and checks what the
 * scene's own components make of it. The fixture steps a test world frame by frame, so keys are
 * pressed first and effects measured only after time has run. The last test needs no scene and
 * checks the camera's easing function alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/kits/WheelCollider.h"
#include "engine/kits/WheeledVehicle.h"
#include "engine/render/Camera.h"
#include "scenes/test/Playground.h"
#include "scenes/test/PlaygroundCamera.h"
#include "scenes/test/WheelVisual.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using engine::Vector3;

class PlaygroundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterPlaygroundScene();
    engine::SceneManager::LoadScene("playground");
    // The scene gets two frames before the car is looked up. Exactly one vehicle must exist, or
    // cars.front() would be ambiguous or undefined.
    world.Frames(2);
    const auto cars = engine::GameObject::FindObjectsOfType<engine::WheeledVehicle>();
    ASSERT_EQ(cars.size(), 1u);
    car = cars.front();
  }
  engine::InputSystem& input() { return world.world().Get<engine::InputSystem>(); }

  engine::test::TestWorld world;
  engine::WheeledVehicle* car = nullptr;
};

TEST_F(PlaygroundTest, MainCameraChasesTheCar) {
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->gameObject().tag(), "MainCamera");
  ASSERT_NE(camera->GetComponent<PlaygroundCamera>(), nullptr);

  input().KeyDown(engine::KeyCode::UpArrow);
  world.Seconds(2.0f);
  const Vector3 start{0, 1, 0};
  const Vector3 carPosition = car->transform().position();
  EXPECT_GT(carPosition.z - start.z, 5.0f) << "2 s of full throttle";
  EXPECT_GT(car->speed(), 20.0f);
  // Only up is pressed, so the car must keep nearly straight; the checks take it to start at x =
  // 0, z = 0 and drive towards +z.
  EXPECT_LT(std::abs(carPosition.x), 1.0f);

  // Behind and above, looking at the car.
  const engine::Transform& view = camera->transform();
  EXPECT_LT(view.position().z, carPosition.z - 3.0f);
  EXPECT_GT(view.position().y, carPosition.y + 1.0f);
  const Vector3 toCar = (carPosition - view.position()).normalized();
  // A dot product of 0.97 between unit vectors allows about 14 degrees between the view direction
  // and the car.
  EXPECT_GT(Vector3::Dot(view.forward(), toCar), 0.97f);
}

TEST_F(PlaygroundTest, WheelVisualsFollowTheirColliders) {
  input().KeyDown(engine::KeyCode::UpArrow);
  // Steering while driving turns the wheels on two axes, so a visual that copied only the spin or
  // only the steering angle would show up below.
  input().KeyDown(engine::KeyCode::LeftArrow);
  world.Seconds(1.0f);
  const auto visuals = engine::GameObject::FindObjectsOfType<WheelVisual>();
  ASSERT_EQ(visuals.size(), 4u);
  for (const WheelVisual* visual : visuals) {
    ASSERT_TRUE(visual->wheel);
    Vector3 position;
    engine::Quaternion rotation;
    visual->wheel->GetWorldPose(position, rotation);
    EXPECT_LT(Vector3::Distance(visual->transform().position(), position), 1e-3f);
    // The cylinder's axis lies along the axle.
    EXPECT_GT(std::abs(Vector3::Dot(visual->transform().up(), rotation * Vector3::right())), 0.99f);
  }
}

TEST_F(PlaygroundTest, RKeyPutsAnUpturnedCarBackOnItsWheels) {
  world.Frames(30);
  // A 180 degree roll about z points the car's up vector at the ground, and 60 frames let it
  // settle on its roof.
  car->transform().SetPositionAndRotation({5, 2, 5}, engine::Quaternion::Euler(0, 0, 180));
  world.Frames(60);
  // The key is held across two frames and then released, so the frames that follow test the car at
  // rest and not a repeated reset.
  input().KeyDown(engine::KeyCode::R);
  world.Frames(2);
  input().KeyUp(engine::KeyCode::R);
  world.Frames(60);
  EXPECT_GT(car->transform().up().y, 0.95f);
  EXPECT_TRUE(car->IsGrounded());
}

TEST(PlaygroundCameraTest, EasingDoesNotDependOnTheFrameRate) {
  const Vector3 from{0, 0, 0};
  const Vector3 goal{10, -4, 2};
  const Vector3 once = PlaygroundCamera::Ease(from, goal, 6.0f, 0.1f);
  Vector3 stepped = from;
  // Four steps of 0.025 s cover the same 0.1 s as the single step. A plain lerp by 6 * dt would
  // fail here: one step covers 0.6 of the way, four cover 1 - 0.85^4, about 0.48.
  for (int i = 0; i < 4; ++i) stepped = PlaygroundCamera::Ease(stepped, goal, 6.0f, 0.025f);
  EXPECT_LT(Vector3::Distance(once, stepped), 1e-4f);
  EXPECT_GT(Vector3::Distance(once, from), 0.0f);
  EXPECT_LT(Vector3::Distance(once, from), Vector3::Distance(goal, from));
  EXPECT_EQ(PlaygroundCamera::Ease(from, goal, 6.0f, 0.0f), from);
}

}  // namespace
}  // namespace game

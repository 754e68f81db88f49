/*
 * Runs the two garage cameras through simulated frames and checks where they settle. Each test
 * adds the component under test and runs one frame before it calls a preset or reads a result, so
 * the start-up work is done by then. Time is counted in frames, which lets the orbit's preset
 * glide be checked to the exact frame.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "garage/CameraDrag.h"
#include "garage/CameraRotate.h"
#include "tests/garage/GarageFixture.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Vector3;

class GarageCamerasTest : public GarageTest {
 protected:
  // The orbit camera publishes itself through this static pointer, which outlives the test, so it
  // is cleared here to stop the next test from seeing a camera that no longer exists.
  ~GarageCamerasTest() override { CameraRotate::instance = nullptr; }
};

TEST_F(GarageCamerasTest, AnOrbitWithoutATargetMakesOneFiveAheadOfItself) {
  GameObject& camera = GameObject::Create("Camera");
  camera.transform().SetPosition({1.0f, 2.0f, 3.0f});
  auto& orbit = camera.AddComponent<CameraRotate>();
  w.Frames(1);
  ASSERT_NE(orbit.targetObject, nullptr);
  EXPECT_EQ(orbit.targetObject->gameObject().name(), "Cam Target");
  const Vector3 t = orbit.targetObject->position();
  // Start z 3 plus five units along the unrotated camera's forward axis, +z, gives 8.
  EXPECT_NEAR(t.z, 8.0f, 1e-4f);
  EXPECT_EQ(CameraRotate::instance, &orbit);
}

TEST_F(GarageCamerasTest, APresetTakesExactlyTwentyFramesAndLandsOnItsAngles) {
  GameObject& camera = GameObject::Create("Camera");
  auto& orbit = camera.AddComponent<CameraRotate>();
  w.Frames(1);
  orbit.SetRoofPaintPos();  // 35, 50, 4
  w.Frames(19);
  // One frame short of the end the angle must still be below 50; with the check a frame later this
  // fixes the length at exactly 20.
  EXPECT_LT(orbit.yDeg, 50.0f);
  w.Frames(1);
  EXPECT_FLOAT_EQ(orbit.xDeg, 35.0f);
  EXPECT_FLOAT_EQ(orbit.yDeg, 50.0f);
  EXPECT_FLOAT_EQ(orbit.desiredDistance, 4.0f);
  w.Frames(5);
  EXPECT_FLOAT_EQ(orbit.yDeg, 50.0f);
}

TEST_F(GarageCamerasTest, TheDragCameraStaysAboveTheWaterAndItsPresetsAreNotClamped) {
  GameObject& target = GameObject::Create("Target");
  GameObject& camera = GameObject::Create("Camera");
  auto& drag = camera.AddComponent<CameraDrag>();
  drag.TargetLookAt = &target.transform();
  w.Frames(1);
  EXPECT_FLOAT_EQ(drag.desiredDistance, 25.0f);
  drag.SetRimPos();                             // pitch -15 would put it under the floor
  EXPECT_FLOAT_EQ(drag.desiredDistance, 4.0f);  // nearer than DistanceMin 10
  // Distance approaches desiredDistance gradually, so it gets many frames and a tolerance of 0.05.
  w.Frames(240);
  EXPECT_GE(camera.transform().position().y, 0.4f - 1e-3f);
  EXPECT_NEAR(drag.Distance, 4.0f, 0.05f);
}

}  // namespace
}  // namespace game::test

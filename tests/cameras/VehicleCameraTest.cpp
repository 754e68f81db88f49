// The vehicle camera of a player-driven geared car: its view, nitro charges, recovery push,
// viewpoints, light-bar switch and display.

#include <gtest/gtest.h>

#include "cameras/VehicleCamera.h"
#include "engine/core/ConstructionScope.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/kits/GearedCar.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "tests/support/TestWorld.h"
#include "vehicles/LaneCars.h"
#include "vehicles/PoliceLights1.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Vector3;

// Holds one player-driven car with a police bar, the camera under test and a small display. No
// frame runs during set-up, so each test decides how far the camera has got before it acts.
class VehicleCameraTest : public ::testing::Test {
 protected:
  // The scope stays open until the target and the display fields are assigned, so the camera is
  // fully wired before the first frame.
  void SetUp() override {
    engine::ConstructionScope scope;
    car = BuildLaneCar(0, LaneDriver::Player, {0, 50, 0}, 0.0f, /*policeBar=*/true);
    body = car.root->GetComponent<engine::Rigidbody>();
    // Without gravity the car hovers at its start height of 50, so a vertical velocity read later
    // comes from the recovery push and not from falling.
    body->SetUseGravity(false);
    GameObject& object = GameObject::Create("Main Camera");
    lens = &object.AddComponent<engine::Camera>();
    camera = &object.AddComponent<VehicleCamera>();
    camera->target = car.root;
    GameObject& canvas = engine::UiFactory::CreateCanvas("Hud");
    speed = &engine::UiFactory::CreateText(canvas.transform(), "SpeedText", "");
    nitro = &engine::UiFactory::CreateText(canvas.transform(), "NitroText", "3");
    bar = &engine::UiFactory::CreateImage(canvas.transform(), "ShiftBar", {200, 20});
    camera->CarUI.speedText = speed;
    camera->CarUI.nitroText = nitro;
    camera->CarUI.barShiftGUI = bar;
  }

  /// Runs frames holding the car at `kmh` straight ahead.
  void Hold(float kmh, int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      // Km/h become m/s, so 72.6 gives about 20.17. The speed is set again before every frame,
      // which undoes whatever the last frame did to it.
      body->SetVelocity(car.root->transform().forward() * (kmh / 3.6f));
      world.Frames(1);
    }
  }

  engine::test::TestWorld world;
  LaneCar car;
  engine::Rigidbody* body = nullptr;
  engine::Camera* lens = nullptr;
  VehicleCamera* camera = nullptr;
  engine::Text* speed = nullptr;
  engine::Text* nitro = nullptr;
  engine::Image* bar = nullptr;
};

TEST_F(VehicleCameraTest, TheViewWidensWithSpeedFromSixtyToItsCapOfNinety) {
  // The cases follow 60 + kmh / 10 up to the cap: 100 gives 70 and 300 gives 90, while 400 would
  // give 100 and must stay at 90.
  const struct {
    float kmh;
    float fov;
  } cases[] = {{0, 60}, {100, 70}, {300, 90}, {400, 90}};
  for (const auto& c : cases) {
    // The car's own limit is lifted above the fastest case, so 400 km/h is not cut down before the
    // camera reads it.
    car.car->settings.limitForwardSpeed = 500.0f;
    Hold(c.kmh, 2);
    EXPECT_NEAR(lens->fieldOfView(), c.fov, 0.5f) << c.kmh << " km/h";
  }
}

TEST_F(VehicleCameraTest, TheChaseViewSitsBehindAndAboveTheCar) {
  // Three seconds let the chase come to rest, since the offset is only meaningful once it has
  // caught up with the standing car.
  world.Seconds(3.0f);
  const Vector3 offset = camera->transform().position() - car.root->transform().position();
  EXPECT_LT(offset.z, -3.0f);
  EXPECT_GT(offset.y, 1.0f);
  EXPECT_NEAR(camera->transform().eulerAngles().x, 20.0f, 1.0f);
}

TEST_F(VehicleCameraTest, ANitroChargeNeedsFiftyBurnsEightSecondsAndThereAreThree) {
  // Taken before any charge, this is the value that every end of a burn must restore exactly.
  const float power = car.car->settings.enginePower;
  Hold(49, 2);
  camera->ActiveNitro();
  EXPECT_FALSE(camera->isShifting());
  EXPECT_EQ(camera->nitroCount(), 3);

  Hold(80, 2);
  camera->ActiveNitro();
  EXPECT_TRUE(camera->isShifting());
  EXPECT_TRUE(car.car->shift);
  EXPECT_FLOAT_EQ(car.car->settings.enginePower, power + 50.0f);
  EXPECT_EQ(nitro->text(), "2");
  camera->ActiveNitro();  // one at a time
  EXPECT_EQ(camera->nitroCount(), 2);
  // 482 frames are eight seconds at sixty frames a second, plus two to let the burn end.
  Hold(80, 60 * 8 + 2);
  EXPECT_FALSE(camera->isShifting());
  EXPECT_FALSE(car.car->shift);
  EXPECT_FLOAT_EQ(car.car->settings.enginePower, power);

  // Two charges are left, so the first two rounds use them up and the third finds none. Ending
  // each burn at once keeps a round from being refused merely because another is running. The
  // third DeactiveNitro must not take 50 off the power either, as nothing was added.
  for (int i = 0; i < 3; ++i) {
    camera->ActiveNitro();
    camera->DeactiveNitro();
  }
  EXPECT_EQ(camera->nitroCount(), 0);
  EXPECT_FLOAT_EQ(car.car->settings.enginePower, power) << "a fourth charge is refused";
  EXPECT_EQ(nitro->text(), "0");
}

TEST_F(VehicleCameraTest, TheRecoveryPushCannotBeRepeatedWithinTwoSeconds) {
  world.Frames(1);
  // A roll of 150 degrees leaves the car almost on its roof, far outside the 15 degrees accepted
  // as upright below.
  car.root->transform().SetRotation(engine::Quaternion::Euler(0, 30, 150));
  camera->RestCar();
  world.Frames(2);
  EXPECT_GT(body->velocity().y, 5.0f) << "lifted";
  EXPECT_LT(Vector3::Angle(car.root->transform().up(), Vector3::up()), 15.0f) << "upright";
  // With no gravity the first lift would persist, so it is cleared to let the next reading show
  // only what the second call adds.
  body->SetVelocity(Vector3::zero());
  camera->RestCar();
  world.Frames(2);
  EXPECT_LT(body->velocity().y, 1.0f);
  world.Seconds(2.0f);
  camera->RestCar();
  world.Frames(2);
  EXPECT_GT(body->velocity().y, 5.0f);
}

TEST_F(VehicleCameraTest, CameraSwitchWalksTheViewpointsAndBackToTheChase) {
  world.Frames(1);
  camera->CameraSwitch();
  EXPECT_EQ(camera->Switch, 0) << "no viewpoints: the chase view stays";

  GameObject& view = GameObject::Create("Bonnet");
  view.transform().SetParent(&car.root->transform(), false);
  view.transform().SetLocalPosition({0, 1, 1});
  // One view makes two stops: Switch goes from 0, the chase, to 1 and back to 0.
  car.car->settings.cameraViews.emplace_back(&view);
  // A second camera is created after the view is listed, so its first frame already finds the
  // view.
  GameObject& second = GameObject::Create("Main Camera 2");
  auto& other = second.AddComponent<VehicleCamera>();
  other.target = car.root;
  world.Frames(1);
  other.CameraSwitch();
  EXPECT_EQ(other.Switch, 1);
  world.Frames(2);
  EXPECT_EQ(second.transform().position(), view.transform().position());
  other.CameraSwitch();
  EXPECT_EQ(other.Switch, 0);
}

TEST_F(VehicleCameraTest, TheLightSwitchTogglesTheBarAndTheDisplayFollowsTheCar) {
  PoliceLights1* lights = car.lightBar;
  ASSERT_NE(lights, nullptr);
  EXPECT_FALSE(lights->activeLight);
  camera->PoliceLightSwitch();
  EXPECT_TRUE(lights->activeLight);
  camera->PoliceLightSwitch();
  EXPECT_FALSE(lights->activeLight);

  // 72.6 must read 72, which shows that the fraction is dropped; rounding would give 73.
  Hold(72.6f, 2);
  EXPECT_EQ(speed->text(), "72");
  // Setting the flag on the car directly drains the shift power without going through the camera's
  // charges.
  car.car->shift = true;
  world.Seconds(4.0f);
  EXPECT_NEAR(bar->transform().localScale().x, car.car->shiftPower() / 100.0f, 1e-4f);
  // The upper bound rules out a bar that simply stays at full width.
  EXPECT_LT(bar->transform().localScale().x, 0.6f);
}

}  // namespace
}  // namespace game::test

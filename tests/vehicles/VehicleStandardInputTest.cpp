/*
 * These tests press the driving input of one vehicle through its entry points, the simulated
 * keyboard and the simulated pad, and check what comes out in the physics inputs, the body's drag,
 * the nitro and the pad's rumble. The fixture stands a settled car on a road before each test. A
 * press only sets a held value; a frame or a fixed step has to run before its effect on the
 * physics can be checked. Several tests also switch shared state, such as the ground flag, the
 * game mode or the panel that shows the controls, because the input's rules depend on it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "common/GlobalConstant.h"
#include "engine/core/BuildSettings.h"
#include "engine/core/ConstructionScope.h"
#include "engine/ui/Image.h"
#include "tests/vehicles/VehicleFixture.h"
#include "vehicles/PlayerActions.h"

namespace game::test {
namespace {

class DrivingInputTest : public VehicleTest {
 protected:
  // The road is laid before the car is built and settled, so each test begins with a car already
  // standing on ground.
  void SetUp() override {
    Road(300.0f);
    Build();
    Settle();
  }

  /// Holds the pedals at a set forward speed (m/s) and runs one fixed step of the input.
  void StepAt(float metresPerSecond, int race, int brake) {
    // The velocity follows the car's own forward axis, so a negative speed means rolling back.
    // Calling FixedUpdate directly leaves no physics step in between that could change this speed
    // before the input reads it.
    vehicle.body->SetVelocity(vehicle.root->transform().forward() * metresPerSecond);
    input->RaceInput(race);
    input->BrakeInput(brake);
    input->FixedUpdate();
  }
};

// Forward speed decides what a pedal means. At 5 m/s the pedals act independently, so both held
// give throttle 1 and brake 1. At 0 or -3 m/s the brake pedal becomes reverse, throttle -1 with no
// brake, and at a standstill it wins over the accelerator. Accelerating at -3 m/s gives brake 1
// and throttle 0, as the roll back has to be stopped first.
TEST_F(DrivingInputTest, PedalsFollowTheBrakeToReverseRule) {
  struct Case {
    const char* what;
    float speed;  // m/s, forwards positive
    int race, brake;
    float throttle, brakeOut;
  };
  const Case cases[] = {
      {"brake alone at a standstill reverses", 0.0f, 0, 1, -1.0f, 0.0f},
      {"brake while rolling back reverses", -3.0f, 0, 1, -1.0f, 0.0f},
      {"accelerate while rolling back brakes first", -3.0f, 1, 0, 0.0f, 1.0f},
      {"both pedals driving forwards", 5.0f, 1, 1, 1.0f, 1.0f},
      {"both pedals at a standstill reverse", 0.0f, 1, 1, -1.0f, 0.0f},
      {"brake while rolling forwards slows", 5.0f, 0, 1, 0.0f, 1.0f},
      {"accelerate from a standstill", 0.0f, 1, 0, 1.0f, 0.0f},
      {"nothing held", 0.0f, 0, 0, 0.0f, 0.0f},
  };
  // The cases share one car, but StepAt sets the speed and both pedals every time, so no row
  // depends on the one before it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StepAt(c.speed, c.race, c.brake);
    EXPECT_FLOAT_EQ(vehicle.physics->throttleInput, c.throttle);
    EXPECT_FLOAT_EQ(vehicle.physics->brakeInput, c.brakeOut);
  }
}

// With the flag off, a brake pressed at a standstill stays a brake (throttle 0, brake 1). Holding
// left Control turns the same held pedal into reverse (throttle -1, brake 0).
TEST_F(DrivingInputTest, WithoutTheRuleControlTurnsTheBrakeIntoReverse) {
  input->continuousForwardAndReverse = false;
  StepAt(0.0f, 0, 1);
  EXPECT_FLOAT_EQ(vehicle.physics->throttleInput, 0.0f);
  EXPECT_FLOAT_EQ(vehicle.physics->brakeInput, 1.0f);
  keys().KeyDown(engine::KeyCode::LeftControl);
  // The frame lets the input see Control go down. The brake from StepAt is still held across it
  // and is not pressed again.
  world.Frames(1);
  input->FixedUpdate();
  EXPECT_FLOAT_EQ(vehicle.physics->throttleInput, -1.0f);
  EXPECT_FLOAT_EQ(vehicle.physics->brakeInput, 0.0f);
}

// A brake press writes drag 1.25 only when the car is off the ground, moving forwards and not in
// free mode; otherwise it writes 0, and so does a release.
TEST_F(DrivingInputTest, AirBrakeDragOnlyInTheAirForwardsOutsideFreeMode) {
  struct Case {
    const char* what;
    bool onGround;
    float speed;
    int mode;
    int press;
    float drag;
  };
  const Case cases[] = {
      {"in the air, forwards", false, 10.0f, 0, 1, 1.25f},
      {"on the ground", true, 10.0f, 0, 1, 0.0f},
      {"rolling backwards", false, -10.0f, 0, 1, 0.0f},
      {"free mode", false, 10.0f, 1, 1, 0.0f},
      {"released", false, 10.0f, 0, 0, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The flag is true for a car on the ground, whatever its name suggests.
    GlobalConstant::AirBrake = c.onGround;
    gm->currentMode = c.mode;
    // The starting drag of 0.5 matches neither expected result, so a row passes only if BrakeInput
    // really wrote the drag.
    vehicle.body->SetDrag(0.5f);
    vehicle.body->SetVelocity(vehicle.root->transform().forward() * c.speed);
    input->BrakeInput(c.press);
    EXPECT_FLOAT_EQ(vehicle.body->drag(), c.drag);
  }
  // Starting from 2.0 shows that Brake2 clears the drag whatever it was, not only the 1.25 set by
  // the air brake.
  vehicle.body->SetDrag(2.0f);
  input->Brake2();
  EXPECT_FLOAT_EQ(vehicle.body->drag(), 0.0f);
}

// Each value is given once and must stay in force over the following frames without being
// repeated.
TEST_F(DrivingInputTest, HeldValuesDriveTheVehicleAndSteer) {
  input->RaceInput(1);
  input->SteerInput(0.5f);
  world.Seconds(2.0f);
  EXPECT_GT(vehicle.physics->speed(), 25.0f);
  EXPECT_FLOAT_EQ(vehicle.physics->steerInput, 0.5f);
  input->HandBrakeInput(1);
  world.Frames(2);
  EXPECT_FLOAT_EQ(vehicle.physics->handbrakeInput, 1.0f);
}

TEST_F(DrivingInputTest, WithoutALevelControllerNothingIsWritten) {
  engine::Object::Destroy(gm->gameObject());
  // The frame lets the destruction take effect; the assertion then stops the test if a controller
  // is still registered, since the checks below would mean nothing.
  world.Frames(1);
  ASSERT_EQ(GameManager::instance, nullptr);
  // The pedals given here could only lead to a whole number, so finding 0.25 again proves that the
  // input left the physics alone.
  vehicle.physics->throttleInput = 0.25f;
  input->RaceInput(1);
  world.Frames(3);
  EXPECT_FLOAT_EQ(vehicle.physics->throttleInput, 0.25f);
  EXPECT_EQ(input->race(), 1);  // still held
}

TEST_F(DrivingInputTest, ResetKeyWorksOnceAndOnlyInDeveloperMode) {
  // The car is rolled 150 degrees and left for a second. The assertion rules out that it righted
  // itself, which would make the later check on the key worthless.
  vehicle.root->transform().SetRotation(Quaternion::Euler(0, 0, 150));
  world.Seconds(1.0f);
  ASSERT_GT(Tilt(*vehicle.root), 90.0f);
  keys().KeyDown(engine::KeyCode::Return);
  world.Frames(1);
  keys().KeyUp(engine::KeyCode::Return);
  world.Seconds(0.5f);
  EXPECT_GT(Tilt(*vehicle.root), 90.0f);  // a player's Return does nothing

  engine::BuildSettings::Set("developer.enabled", true);
  // The same short press as before, so the developer setting is the only thing that differs
  // between the two halves.
  keys().KeyDown(engine::KeyCode::Return);
  world.Frames(1);
  keys().KeyUp(engine::KeyCode::Return);
  world.Seconds(1.0f);
  EXPECT_LT(Tilt(*vehicle.root), 3.0f);
}

TEST_F(DrivingInputTest, KeyboardGoesThroughTheEntryPointsAndLeavesOnScreenPressesAlone) {
  keys().KeyDown(engine::KeyCode::UpArrow);
  keys().KeyDown(engine::KeyCode::A);
  world.Frames(1);
  EXPECT_EQ(input->race(), 1);
  EXPECT_FLOAT_EQ(input->steer(), -1.0f);
  keys().KeyUp(engine::KeyCode::UpArrow);
  keys().KeyUp(engine::KeyCode::A);
  keys().KeyDown(engine::KeyCode::Space);
  world.Frames(1);
  EXPECT_EQ(input->race(), 0);
  EXPECT_FLOAT_EQ(input->steer(), 0.0f);
  EXPECT_EQ(input->handbrake(), 1);
  // The key is released and a frame run now, so that no key change falls into the on-screen check
  // that follows.
  keys().KeyUp(engine::KeyCode::Space);
  world.Frames(1);

  // An on-screen pedal held while no key changes stays held.
  input->RaceInput(1);
  // Copying the keyboard's state into the pedals on every frame would reset this one to 0, as no
  // key is down. Only a change of key may write.
  world.Frames(5);
  EXPECT_EQ(input->race(), 1);

  // Brake by key: the air-brake rule runs as for the pedal.
  GlobalConstant::AirBrake = false;
  keys().KeyDown(engine::KeyCode::S);
  world.Frames(1);
  EXPECT_EQ(input->brake(), 1);
}

// The keys reach the pedals through the named axes, which carry the player's bindings.
TEST_F(DrivingInputTest, KeysAreReadThroughTheNamedAxesOfTheBindings) {
  using engine::KeyCode;
  using Mode = VehicleStandardInput::ThrottleAndBrakeInput;
  struct Case {
    const char* what;
    Mode mode;
    KeyCode key;
    int race;
    int brake;
  };
  const Case cases[] = {
      {"one axis, accelerate", Mode::SingleAxis, KeyCode::W, 1, 0},
      {"one axis, brake", Mode::SingleAxis, KeyCode::DownArrow, 0, 1},
      {"two axes, accelerate", Mode::SeparateAxes, KeyCode::UpArrow, 1, 0},
      {"two axes, brake", Mode::SeparateAxes, KeyCode::S, 0, 1},
      {"two axes, the old Fire2 key drives nothing", Mode::SeparateAxes, KeyCode::LeftAlt, 0, 0},
  };
  // Each row releases its key and runs a frame before the next, so the mode changes while nothing
  // is held.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    input->throttleAndBrakeInput = c.mode;
    keys().KeyDown(c.key);
    world.Frames(1);
    EXPECT_EQ(input->race(), c.race);
    EXPECT_EQ(input->brake(), c.brake);
    keys().KeyUp(c.key);
    world.Frames(1);
  }

  // A remapped key moves the axes the input reads; the key it replaced does not.
  ASSERT_TRUE(PlayerBindings()->SetKey(ActionIndex(PlayerAction::SteerLeft), 1, KeyCode::J));
  // A stays down for the rest of the test. Steering at 0 shows that it no longer counts, and the
  // later -1 can then come only from J.
  keys().KeyDown(KeyCode::A);
  world.Frames(1);
  EXPECT_FLOAT_EQ(input->steer(), 0.0f);
  keys().KeyDown(KeyCode::J);
  world.Frames(2);
  EXPECT_FLOAT_EQ(input->steer(), -1.0f);
}

// Held keys count only while the driving controls are shown: not before GO, not while paused.
TEST_F(DrivingInputTest, KeysDriveOnlyWhileTheControlsAreShown) {
  GameObject& controls = GameObject::Create("GameplayPanel");
  // The hidden panel stands for the time before GO. Both keys go down while it is hidden and are
  // not released again in this test.
  controls.SetActive(false);
  gm->gameplayPanel = &controls;
  keys().KeyDown(engine::KeyCode::UpArrow);
  keys().KeyDown(engine::KeyCode::D);
  world.Frames(30);
  EXPECT_EQ(input->race(), 0);
  EXPECT_FLOAT_EQ(input->steer(), 0.0f);
  EXPECT_FLOAT_EQ(vehicle.physics->throttleInput, 0.0f);
  // No new key press follows, so the input has to look at what is held when the controls appear,
  // not just at presses.
  controls.SetActive(true);
  world.Frames(1);
  EXPECT_EQ(input->race(), 1) << "the key already held drives from the moment they show";
  EXPECT_FLOAT_EQ(input->steer(), 1.0f);
  // Hiding the panel must also drop the values already held, or a paused car would keep its
  // throttle and steering.
  controls.SetActive(false);
  world.Frames(1);
  EXPECT_EQ(input->race(), 0);
  EXPECT_FLOAT_EQ(input->steer(), 0.0f);
}

TEST_F(DrivingInputTest, NitroKeyActsOnlyWhileTheNitroButtonIsOffered) {
  auto& bar = GameObject::Create("Nosbar").AddComponent<engine::Image>();
  // A full bar rules out an empty tank as the reason why the first press is refused.
  bar.SetFillAmount(1.0f);
  vehicle.nitro->nitrobar = &bar;
  gm->nosbtn->SetActive(false);
  keys().KeyDown(engine::KeyCode::LeftShift);
  world.Frames(1);
  EXPECT_FALSE(input->nitroHeld());
  // Releasing before the button is shown makes the next press a fresh one.
  keys().KeyUp(engine::KeyCode::LeftShift);
  world.Frames(1);

  gm->nosbtn->SetActive(true);
  keys().KeyDown(engine::KeyCode::LeftShift);
  world.Frames(1);
  EXPECT_TRUE(input->nitroHeld());
  // The flag is static, so it is shared by all vehicles and would outlast this test if the release
  // did not clear it.
  EXPECT_TRUE(VehicleNitro1::NitroClicked);
  keys().KeyUp(engine::KeyCode::LeftShift);
  world.Frames(1);
  EXPECT_FALSE(input->nitroHeld());
  EXPECT_FALSE(VehicleNitro1::NitroClicked);
}

// The pad drives through the same entry points as the keys, analogue, with its dead zones.
TEST_F(DrivingInputTest, PadSticksTriggersAndButtonsDriveAnalogue) {
  using engine::PadAxis;
  using engine::PadButton;
  struct Case {
    const char* what;
    PadAxis axis;
    float value;
    float race, brake, steer;
  };
  // The expected values agree with a dead zone that is cut off and the rest stretched back to
  // 0..1. For the stick, a zone of 0.2 turns 0.6 into (0.6 - 0.2) / (1 - 0.2) = 0.5, while 0.15
  // falls inside it and gives 0. For the trigger, a zone near 0.06 turns 0.5 into about 0.47.
  const Case cases[] = {
      {"right trigger half way", PadAxis::RightTrigger, 0.5f, 0.47f, 0.0f, 0.0f},
      {"left trigger full", PadAxis::LeftTrigger, 1.0f, 0.0f, 1.0f, 0.0f},
      {"stick up", PadAxis::LeftY, 1.0f, 1.0f, 0.0f, 0.0f},
      {"stick down part way", PadAxis::LeftY, -0.6f, 0.0f, 0.5f, 0.0f},
      {"stick left part way", PadAxis::LeftX, -0.6f, 0.0f, 0.0f, -0.5f},
      {"stick jitter at rest", PadAxis::LeftX, 0.15f, 0.0f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    keys().PadAxisMotion(c.axis, c.value);
    world.Frames(1);
    EXPECT_NEAR(input->throttleLevel(), c.race, 0.01f) << c.what;
    EXPECT_NEAR(input->brakeLevel(), c.brake, 0.01f) << c.what;
    EXPECT_NEAR(input->steer(), c.steer, 0.01f) << c.what;
    // The axis goes back to rest for a frame, so a stick left over from one row cannot add to the
    // next.
    keys().PadAxisMotion(c.axis, 0.0f);
    world.Frames(1);
  }
  keys().PadButtonDown(PadButton::A);
  world.Frames(1);
  EXPECT_EQ(input->handbrake(), 1);
  keys().PadButtonUp(PadButton::A);
  world.Frames(1);
  EXPECT_EQ(input->handbrake(), 0);

  auto& bar = GameObject::Create("Nosbar").AddComponent<engine::Image>();
  bar.SetFillAmount(1.0f);
  vehicle.nitro->nitrobar = &bar;
  gm->nosbtn->SetActive(true);
  keys().PadButtonDown(PadButton::B);
  world.Frames(1);
  EXPECT_TRUE(input->nitroHeld());
  keys().PadButtonUp(PadButton::B);
  world.Frames(1);
  EXPECT_FALSE(input->nitroHeld());

  // Before GO the pad is as ignored as the keys.
  GameObject& controls = GameObject::Create("GameplayPanel");
  controls.SetActive(false);
  gm->gameplayPanel = &controls;
  // The trigger is not moved again, so the full throttle at the end comes from a pull made while
  // the controls were hidden.
  keys().PadAxisMotion(PadAxis::RightTrigger, 1.0f);
  world.Frames(5);
  EXPECT_FLOAT_EQ(input->throttleLevel(), 0.0f);
  EXPECT_FLOAT_EQ(vehicle.physics->throttleInput, 0.0f);
  controls.SetActive(true);
  world.Frames(2);
  EXPECT_FLOAT_EQ(vehicle.physics->throttleInput, 1.0f);
}

// What counts is the change of speed across one fixed step: 0.5 m/s is ordinary braking, while
// losing 25 or 12 m/s at once is an impact, in either direction.
TEST_F(DrivingInputTest, APadRumblesWhenTheCarIsStoppedShortNotWhenItBrakes) {
  struct Case {
    const char* what;
    float before, after;  // forward speed (m/s) across one step
    bool rumbles;
  };
  const Case cases[] = {
      {"braking", 20.0f, 19.5f, false},
      {"a wall at speed", 25.0f, 0.0f, true},
      {"a hard landing", -12.0f, 0.0f, true},
  };
  for (const Case& c : cases) {
    vehicle.body->SetVelocity(vehicle.root->transform().forward() * c.before);
    input->FixedUpdate();
    // Going from the last row's speed to this one is a jump too, for example 0 to -12, so whatever
    // it caused is thrown away before the measured step.
    keys().TakeRumble();
    vehicle.body->SetVelocity(vehicle.root->transform().forward() * c.after);
    input->FixedUpdate();
    const auto rumble = keys().TakeRumble();
    EXPECT_EQ(rumble.has_value(), c.rumbles) << c.what;
  }
  // Stopped dead by a respawn: no rumble.
  vehicle.body->SetVelocity(vehicle.root->transform().forward() * 25.0f);
  input->FixedUpdate();
  keys().TakeRumble();
  // A kinematic body is how the respawn shows itself here; the input must not take the stop for a
  // crash.
  vehicle.body->SetKinematic(true);
  input->FixedUpdate();
  EXPECT_FALSE(keys().TakeRumble().has_value());
}

TEST_F(DrivingInputTest, NitroComponentIsTakenOnceFromTheFirstVehicle) {
  EXPECT_EQ(input->VN.get(), vehicle.nitro);
  PlayerVehicle other = BuildGarageVehicle(5);
  other.root->transform().SetPosition({6, 1.5f, 0});
  // Changing the target does not make the input fetch the new vehicle's nitro; it keeps the
  // component it found first.
  input->target = other.physics;
  world.Frames(2);
  EXPECT_EQ(input->VN.get(), vehicle.nitro);
}

}  // namespace
}  // namespace game::test

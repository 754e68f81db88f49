/*
 * Drives the on-screen driving controls with simulated presses, drags, keys and pad input, and
 * checks what arrives in the vehicle's input object and what is shown. The tests follow one
 * rhythm: send an event, run a frame or two so the controls can pass it on, then read the result.
 * The wheel tests also call the wheel's event methods directly, where its angle can be read
 * without a frame in between. A second fixture checks the two layout switches on bare objects,
 * without a vehicle or canvas, against the stored "carcontrol" preference.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "common/PrefKeys.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PressHoldButton.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTestDriver.h"
#include "tests/vehicles/VehicleFixture.h"
#include "vehicles/DrivingControls.h"
#include "vehicles/Steeringwheel.h"
#include "vehicles/VehicleNitro1.h"
#include "vehicles/controlswitch.h"
#include "vehicles/controlswitch1.h"

namespace game::test {
namespace {

using engine::UiTestDriver;
using engine::Vector2;

class DrivingControlsTest : public VehicleTest {
 protected:
  // The road and vehicle come first because the controls are built around the existing input
  // object. The closing frame lets the new objects start before a test touches them.
  void SetUp() override {
    Road(100.0f);
    Build();
    GameObject& canvas = engine::UiFactory::CreateCanvas("Canvas");
    controls = BuildDrivingControls(canvas.transform(), *input);
    world.Frames(1);
  }

  /// Screen centre of the wheel (it turns about it).
  Vector2 Centre() {
    const auto centre = UiTestDriver::ScreenCenter(controls.wheel->gameObject());
    EXPECT_TRUE(centre.has_value());
    return centre.value_or(Vector2{});
  }

  // The offset is in screen pixels from the wheel's centre, with y growing upwards: {0, 100} is
  // the top of the wheel and {100, 0} its right side.
  engine::PointerEventData At(Vector2 offset) {
    engine::PointerEventData data;
    data.position = {Centre().x + offset.x, Centre().y + offset.y};
    return data;
  }

  DrivingControls controls;
};

TEST_F(DrivingControlsTest, PedalsArrowsAndHandbrakeHoldTheirValuesUntilReleased) {
  ASSERT_TRUE(UiTestDriver::Press(controls.race->gameObject()));
  world.Frames(2);
  EXPECT_EQ(input->race(), 1);
  ASSERT_TRUE(UiTestDriver::Release(controls.race->gameObject()));
  world.Frames(2);
  EXPECT_EQ(input->race(), 0);

  // Entry 0 is the left arrow and entry 1 the right one; letting go must bring the steering back
  // to 0, not leave it at the last value.
  ASSERT_TRUE(UiTestDriver::Press(*controls.carcontrols[0]));
  world.Frames(2);
  EXPECT_FLOAT_EQ(input->steer(), -1.0f);
  UiTestDriver::Release(*controls.carcontrols[0]);
  world.Frames(2);
  EXPECT_FLOAT_EQ(input->steer(), 0.0f);

  ASSERT_TRUE(UiTestDriver::Press(*controls.carcontrols[1]));
  world.Frames(2);
  EXPECT_FLOAT_EQ(input->steer(), 1.0f);
  UiTestDriver::Release(*controls.carcontrols[1]);

  ASSERT_TRUE(UiTestDriver::Press(controls.handbrake->gameObject()));
  world.Frames(2);
  EXPECT_EQ(input->handbrake(), 1);
  UiTestDriver::Release(controls.handbrake->gameObject());
  world.Frames(2);
  EXPECT_EQ(input->handbrake(), 0);
}

// Nitro adds to the pedal; it never takes it away: GAS pressed while nitro burns takes hold,
// and keeps driving after the boost.
TEST_F(DrivingControlsTest, GasWorksWhileNitroBurns) {
  // The nitro needs a bar to draw on, so the test supplies a full one.
  auto& bar = GameObject::Create("Nosbar").AddComponent<engine::Image>();
  bar.SetFillAmount(1.0f);
  vehicle.nitro->nitrobar = &bar;
  input->IsNitrodown();  // what the nitro button does under another finger
  world.Frames(30);
  // Without a boost really burning at this point, the pedal checks below would prove nothing.
  ASSERT_TRUE(VehicleNitro1::NitroClicked);
  ASSERT_TRUE(UiTestDriver::Press(controls.race->gameObject()));
  world.Frames(2);
  EXPECT_EQ(input->race(), 1);
  EXPECT_TRUE(controls.race->interactable());
  // The finger on GAS is still down here, so ending the boost must leave race at 1.
  input->IsNitroup();
  world.Frames(30);
  EXPECT_EQ(input->race(), 1);
  UiTestDriver::Release(controls.race->gameObject());
  world.Frames(2);
  EXPECT_EQ(input->race(), 0);
}

// The nitro button's attention pulse grows the button, label and all, about the button.
TEST_F(DrivingControlsTest, TheNitroPulseKeepsItsLabelCentred) {
  engine::GameObject& nitro = controls.nitro->gameObject();
  // The nitro button starts hidden, so it is shown and given a frame before its parts are
  // measured.
  nitro.SetActive(true);
  world.Frames(1);
  auto* label = nitro.GetComponentInChildren<engine::Text>();
  ASSERT_NE(label, nullptr);
  auto* pulse = nitro.GetComponent<engine::Animator>();
  ASSERT_NE(pulse, nullptr);
  pulse->SetEnabled(true);  // a pickup filled the bar
  // Samples the pulse after 10, 20, 30 and 40 frames, to catch a label that drifts at some sizes
  // and not at others. The frame number in the message is the one before the ten frames ran.
  for (int frame = 0; frame < 40; frame += 10) {
    world.Frames(10);
    const auto button = UiTestDriver::ScreenCenter(nitro);
    const auto text = UiTestDriver::ScreenCenter(label->gameObject());
    ASSERT_TRUE(button && text);
    EXPECT_LT((*text - *button).magnitude(), 2.0f) << "frame " << frame;
  }
}

TEST_F(DrivingControlsTest, HidingAHeldControlLetsGo) {
  UiTestDriver::Press(controls.brake->gameObject());
  world.Frames(2);
  ASSERT_EQ(input->brake(), 1);
  // No release event is sent: hiding the controls must itself clear the brake, or the car would go
  // on braking with nothing left to let go of.
  controls.root->SetActive(false);  // the level ends under the finger
  world.Frames(1);
  EXPECT_EQ(input->brake(), 0);
}

TEST_F(DrivingControlsTest, TheArrowLayoutIsShownFirstAndTheWheelHidden) {
  // Entries 0, 1 and 3 belong to the arrow layout and start visible; entry 2, which the wheel
  // tests switch on, and entry 4 start hidden.
  EXPECT_TRUE(controls.carcontrols[0]->activeSelf());
  EXPECT_TRUE(controls.carcontrols[1]->activeSelf());
  EXPECT_TRUE(controls.carcontrols[3]->activeSelf());
  EXPECT_FALSE(controls.carcontrols[2]->activeSelf());
  EXPECT_FALSE(controls.carcontrols[4]->activeSelf());
  EXPECT_FALSE(controls.nitro->gameObject().activeSelf());
  EXPECT_EQ(controls.nitro->transform().GetChild(0)->gameObject().name(), "Highlight");
}

TEST_F(DrivingControlsTest, TheWheelTurnsWithAFingerAndSpringsBackInASecond) {
  // The wheel is hidden in the default layout, so it has to be shown and given a frame before a
  // pointer can hit it.
  controls.carcontrols[2]->SetActive(true);
  world.Frames(1);
  Steeringwheel& wheel = *controls.wheel;
  // A quarter turn clockwise from the top to the right.
  UiTestDriver::PointerDownAt({Centre().x, Centre().y + 100.0f});
  world.Frames(1);
  for (int step = 1; step <= 9; ++step) {
    // The angle is measured clockwise from the top, so sine gives x and cosine gives y. Step 9 is
    // 90°, which puts the finger at {100, 0} from the centre.
    const float a = static_cast<float>(step) * 10.0f * engine::Mathf::Deg2Rad;
    UiTestDriver::PointerMoveTo(
        {Centre().x + 100.0f * std::sin(a), Centre().y + 100.0f * std::cos(a)});
    world.Frames(1);
  }
  EXPECT_TRUE(wheel.held());
  EXPECT_NEAR(wheel.GetAngle(), 90.0f, 2.0f);
  // The steering is the angle as a share of the 200° limit: 90 / 200 = 0.45.
  EXPECT_NEAR(input->steer(), 90.0f / 200.0f, 0.01f);
  UiTestDriver::PointerUpAt({Centre().x + 100.0f, Centre().y});
  world.Frames(1);
  EXPECT_FALSE(wheel.held());
  // Half a second is enough from 90°; from the full 200° the return takes more than 0.9 s, as the
  // next test shows.
  world.Seconds(0.5f);
  EXPECT_FLOAT_EQ(wheel.GetAngle(), 0.0f);
  EXPECT_FLOAT_EQ(input->steer(), 0.0f);
}

TEST_F(DrivingControlsTest, WheelAngleRulesDeadZoneLimitAndReturn) {
  controls.carcontrols[2]->SetActive(true);
  world.Frames(1);
  Steeringwheel& wheel = *controls.wheel;
  // Within 20 px of the centre the wheel does not turn.
  wheel.PressEvent(At({0, 15}));
  // From {0, 15} to {15, 0} would be a quarter turn, but both points lie 15 px from the centre,
  // inside the dead zone.
  wheel.DragEvent(At({15, 0}));
  EXPECT_FLOAT_EQ(wheel.GetAngle(), 0.0f);

  // Round and round clockwise: the angle stops at the limit, and the input at +1.
  wheel.PressEvent(At({0, 100}));
  // 80 steps of 10° make 800°, four times the limit. Small steps matter because two finger
  // positions alone do not tell which way round the finger went.
  for (int step = 1; step <= 80; ++step) {
    const float a = static_cast<float>(step) * 10.0f * engine::Mathf::Deg2Rad;
    wheel.DragEvent(At({100.0f * std::sin(a), 100.0f * std::cos(a)}));
  }
  EXPECT_FLOAT_EQ(wheel.GetAngle(), 200.0f);
  EXPECT_FLOAT_EQ(wheel.GetClampedValue(), 1.0f);
  // The angle and clamped value follow the drag events at once; the steering input is read after a
  // frame has run.
  world.Frames(1);
  EXPECT_FLOAT_EQ(input->steer(), 1.0f);

  // Released at 200°: back at 0 one second later with the defaults, not before.
  wheel.ReleaseEvent(At({0, 100}));
  // Letting go does not move the wheel by itself: the return happens over the following frames.
  ASSERT_FLOAT_EQ(wheel.GetAngle(), 200.0f);
  // 0.9 s is 54 frames and the next 0.15 s adds 9, so the return must end between frames 54 and
  // 63.
  world.Seconds(0.9f);
  EXPECT_GT(wheel.GetAngle(), 0.0f);
  world.Seconds(0.15f);
  EXPECT_FLOAT_EQ(wheel.GetAngle(), 0.0f);
}

TEST_F(DrivingControlsTest, ARestingWheelLeavesTheSteeringToOthers) {
  world.Frames(2);
  // If the idle wheel wrote its own zero each frame, this -1 would be lost within the three frames
  // that follow.
  input->SteerInput(-1.0f);  // the keyboard or the autopilot
  world.Frames(3);
  EXPECT_FLOAT_EQ(input->steer(), -1.0f);
}

// On desktop the keys and the pad fade the controls; the mouse or a finger brings them back, with
// each graphic's own alpha, and a faded pedal still takes the click.
TEST_F(DrivingControlsTest, KeysAndPadFadeTheControlsThePointerBringsThemBack) {
  auto& gas = *controls.race->gameObject().GetComponent<engine::Image>();
  // Kept so that the return can be checked against the graphic's own alpha and not merely against
  // "visible".
  const float gasAlpha = gas.color().a;
  auto& inputs = world.world().Get<engine::InputSystem>();
  // Performs one input action, gives the controls two frames to react and reports whether the gas
  // image is fully transparent.
  const auto fadedAfter = [&](auto&& use) {
    use();
    world.Frames(2);
    return gas.color().a == 0.0f;
  };
  EXPECT_TRUE(fadedAfter([&] { inputs.KeyDown(engine::KeyCode::UpArrow); }));
  // The up arrow is still held down here, so the pointer must bring the controls back even while a
  // key is pressed.
  EXPECT_FALSE(fadedAfter([&] { inputs.PointerMove({10, 10}), inputs.PointerMove({30, 20}); }));
  EXPECT_FLOAT_EQ(gas.color().a, gasAlpha);
  EXPECT_TRUE(fadedAfter([&] { inputs.PadAxisMotion(engine::PadAxis::RightTrigger, 1.0f); }));
  EXPECT_FALSE(fadedAfter([&] { inputs.TouchBegin(3, {50, 50}); }));
  inputs.TouchEnd(3, {50, 50});
  inputs.KeyUp(engine::KeyCode::UpArrow);
  EXPECT_TRUE(fadedAfter([&] { inputs.PadButtonDown(engine::PadButton::A); }));
  // The pad button has just faded everything, so this press lands on a brake whose graphic is at
  // alpha 0.
  ASSERT_TRUE(UiTestDriver::Press(controls.brake->gameObject()));
  world.Frames(2);
  EXPECT_EQ(input->brake(), 1);

  // On a touch platform a key press must leave the controls visible.
  world.world().Get<engine::InputSystem>().SetPlatformKind(engine::PlatformKind::Touch);
  EXPECT_FALSE(fadedAfter([&] { inputs.KeyDown(engine::KeyCode::W); }));
}

TEST_F(DrivingControlsTest, TheKeyboardHintShowsForAWhileOnlyTheFirstTime) {
  GameObject* hint = GameObject::Find("KeyboardHint");
  ASSERT_NE(hint, nullptr);
  EXPECT_TRUE(hint->activeSelf());
  // The flag is stored while the hint is still on screen, so a level left early also counts as
  // having shown it.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::KeyboardHintShown), 1);
  world.Seconds(8.5f);
  EXPECT_FALSE(hint->activeSelf());

  // A second set of controls in the same world sees the same preferences, as the next level would.
  // The hint is looked up under the new canvas because the first one still exists under the old.
  GameObject& again = engine::UiFactory::CreateCanvas("NextLevel");
  BuildDrivingControls(again.transform(), *input);
  world.Frames(1);
  const engine::Transform* second = again.transform().Find("KeyboardHint");
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(second->gameObject().activeSelf());
}

// Holds three stand-alone control objects and two ticks for a layout switch to turn on and off.
// The pointers are borrowed from the world, which is declared first and so outlives them.
class LayoutSwitchTest : public ::testing::Test {
 protected:
  // Serves both switch classes, since they share the field names controlbtn and tick. A stored
  // layout has to be set before this call: the pause switch has already read it when Make returns.
  template <typename Switch>
  Switch& Make() {
    for (int k = 0; k < 3; ++k) buttons[k] = &GameObject::Create("Control" + std::to_string(k));
    for (int k = 0; k < 2; ++k) ticks[k] = &GameObject::Create("Tick" + std::to_string(k));
    auto& s = GameObject::Create("Switch").AddComponent<Switch>();
    for (int k = 0; k < 3; ++k) s.controlbtn[static_cast<std::size_t>(k)] = buttons[k];
    for (int k = 0; k < 2; ++k) s.tick[static_cast<std::size_t>(k)] = ticks[k];
    return s;
  }
  // Entry 2 is the wheel and entries 0 and 1 are the arrows; a mixed state counts as not shown.
  bool WheelShown() const {
    return buttons[2]->activeSelf() && !buttons[0]->activeSelf() && !buttons[1]->activeSelf();
  }

  engine::test::TestWorld world;
  GameObject* buttons[3] = {};
  GameObject* ticks[2] = {};
};

TEST_F(LayoutSwitchTest, SettingsToggleShowsTheWheelFirstAndStoresNothing) {
  engine::PlayerPrefs::SetInt("carcontrol", 1);
  auto& s = Make<controlswitch>();
  // Although the stored layout is already the wheel, the first press shows the wheel; a switch
  // that started from the stored value would go to the arrows.
  s.Switch();
  EXPECT_TRUE(WheelShown());
  s.Switch();
  EXPECT_FALSE(WheelShown());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("carcontrol"), 1);
  // Unlike Switch, the two explicit choices write the preference, 0 for arrows and 1 for the
  // wheel, and move the tick to the matching entry.
  s.LeftRight();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("carcontrol"), 0);
  EXPECT_TRUE(ticks[0]->activeSelf());
  EXPECT_FALSE(ticks[1]->activeSelf());
  s.Streeing();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("carcontrol"), 1);
  EXPECT_TRUE(WheelShown());
  EXPECT_TRUE(ticks[1]->activeSelf());
}

TEST_F(LayoutSwitchTest, PauseToggleStartsFromTheStoredLayoutAndStoresEachChange) {
  engine::PlayerPrefs::SetInt("carcontrol", 1);
  auto& s = Make<controlswitch1>();
  EXPECT_EQ(s.state(), 1);
  // Starting from the stored 1, the first press goes to the arrows and stores 0, the reverse of
  // the settings toggle's first press.
  s.Switch();
  EXPECT_FALSE(WheelShown());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("carcontrol"), 0);
  s.Switch();
  EXPECT_TRUE(WheelShown());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("carcontrol"), 1);
}

}  // namespace
}  // namespace game::test

/*
 * Checks two controls meant for continuous input: a button that reports being held and a pad that
 * turns finger speed into an axis. The hold tests drive the mouse through UiTestDriver and watch
 * the pressed flag next to the press and release counters. The pad tests feed touches straight
 * into InputSystem and read the axis after each frame, so the frame length is part of the expected
 * values.
 */
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PressHoldButton.h"
#include "engine/ui/TouchPad.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

class PressHoldTest : public UiTest {
 protected:
  PressHoldTest() : nitro(UiFactory::CreateHoldButton(canvas(), "Nitro", "N")) {
    nitro.onPressed.AddListener([this] { ++presses; });
    nitro.onReleased.AddListener([this] { ++releases; });
    w.Frames(1);
  }
  PressHoldButton& nitro;
  int presses = 0;
  int releases = 0;
};

TEST_F(PressHoldTest, PressedWhileHeldEvenWhenTheFingerSlidesOff) {
  UiTestDriver::PointerDownAt({640, 360});
  w.Frames(1);
  EXPECT_TRUE(nitro.pressed);
  // Far off the widget. Several frames pass so that a delayed release would be noticed as well.
  UiTestDriver::PointerMoveTo({1000, 100});
  w.Frames(3);
  EXPECT_TRUE(nitro.pressed);
  UiTestDriver::PointerUpAt({1000, 100});
  w.Frames(1);
  EXPECT_FALSE(nitro.pressed);
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(releases, 1);
}

TEST_F(PressHoldTest, CodeCanHoldItAndThePressedLookFollows) {
  // The flag can be written from outside; the visual state catches up on the next frame, and the
  // press event stays reserved for pointers.
  nitro.pressed = true;
  w.Frames(1);
  EXPECT_EQ(nitro.currentState(), Selectable::State::Pressed);
  nitro.pressed = false;
  w.Frames(1);
  EXPECT_EQ(nitro.currentState(), Selectable::State::Normal);
  EXPECT_EQ(presses, 0) << "code writing the state is not a pointer press";
}

TEST_F(PressHoldTest, HidingItLetsGo) {
  UiTestDriver::PointerDownAt({640, 360});
  w.Frames(1);
  nitro.gameObject().SetActive(false);
  // No frame is stepped: hiding the button must release it at once, or it would stay held with
  // nothing left to end the press.
  EXPECT_FALSE(nitro.pressed);
}

class TouchPadTest : public UiTest {
 protected:
  TouchPadTest() {
    // The pad covers the left half of the screen; a button sits inside it.
    Image& area = UiFactory::CreateImage(canvas(), "Pad", {640, 720});
    area.SetColor(Color::clear());
    UiFactory::Place(*area.gameObject().GetComponent<RectTransform>(), {0, 0.5f}, {0, 0},
                     {640, 720});
    pad = &area.gameObject().AddComponent<TouchPad>();
    Button& b = UiFactory::CreateButton(canvas(), "Camera", "C", {100, 100});
    // Covers x and y from 50 to 150, inside the pad and above it as the later sibling.
    UiFactory::Place(*b.gameObject().GetComponent<RectTransform>(), {0, 0}, {50, 50}, {100, 100});
    w.Frames(1);
  }
  InputSystem& input() { return World::Current().Get<InputSystem>(); }
  TouchPad* pad = nullptr;
};

TEST_F(TouchPadTest, AxisFollowsTheFingerSpeed) {
  EXPECT_FLOAT_EQ(pad->horizontalAxis(), 0.0f);
  input().TouchBegin(1, {300, 400});
  w.Frames(1);
  EXPECT_TRUE(pad->isTouching());
  // A new touch has no earlier position to measure from, so it starts at zero speed.
  EXPECT_FLOAT_EQ(pad->horizontalAxis(), 0.0f);
  // 16 px in a 1/60 s frame over a 640 px pad: 1.5 pads per second; full scale is a pad in
  // 0.25 s (4 per second), so 0.375.
  input().TouchMove(1, {316, 400});
  w.Frames(1);
  EXPECT_NEAR(pad->horizontalAxis(), 0.375f, 1e-3f);
  input().TouchMove(1, {200, 400});
  w.Frames(1);
  // 116 px in one frame is about 10.9 pads per second, or 2.7 times full scale, and is clamped to
  // -1.
  EXPECT_FLOAT_EQ(pad->horizontalAxis(), -1.0f);
  w.Frames(1);  // resting
  EXPECT_FLOAT_EQ(pad->horizontalAxis(), 0.0f);
  input().TouchEnd(1, {200, 400});
  w.Frames(2);
  EXPECT_FALSE(pad->isTouching());
}

TEST_F(TouchPadTest, TouchesOutsideOrOverOtherWidgetsAreIgnoredUnlessAllowed) {
  input().TouchBegin(1, {900, 400});  // outside the pad
  w.Frames(1);
  EXPECT_FALSE(pad->isTouching());
  input().TouchEnd(1, {900, 400});
  input().TouchBegin(2, {100, 100});  // on the camera button inside the pad
  w.Frames(2);
  EXPECT_FALSE(pad->isTouching());
  input().TouchEnd(2, {100, 100});
  w.Frames(1);

  // The same point on the button is now accepted by the pad.
  pad->SetUiCompatibility(true);
  input().TouchBegin(3, {100, 100});
  w.Frames(1);
  EXPECT_TRUE(pad->isTouching());
}

}  // namespace
}  // namespace engine::test

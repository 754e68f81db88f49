/*
 * Checks how key events turn into named axis and button readings. A test feeds keys to input(),
 * runs frames so the readings update, and then asks the static Input functions. Smoothed axes move
 * 3 units per second, which is 0.05 per 1/60 s frame, and most expected values follow from that.
 * The platform test at the end builds a new world per case instead, because the setting is picked
 * up when the world is made.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/BuildSettings.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "tests/engine/input/InputTestSupport.h"

namespace engine::test {
namespace {

using InputAxesTest = InputTest;

TEST_F(InputAxesTest, KeysDriveTheirNamedAxes) {
  struct Case {
    const char* axis;
    KeyCode key;
    float raw;
  };
  const Case cases[] = {
      {"Horizontal", KeyCode::D, 1},       {"Horizontal", KeyCode::RightArrow, 1},
      {"Horizontal", KeyCode::A, -1},      {"Horizontal", KeyCode::LeftArrow, -1},
      {"Vertical", KeyCode::W, 1},         {"Vertical", KeyCode::UpArrow, 1},
      {"Vertical", KeyCode::S, -1},        {"Vertical", KeyCode::DownArrow, -1},
      {"Fire1", KeyCode::LeftControl, 1},  {"Fire1", KeyCode::Mouse0, 1},
      {"Fire2", KeyCode::LeftAlt, 1},      {"Fire2", KeyCode::Mouse1, 1},
      {"Fire3", KeyCode::LeftShift, 1},    {"Fire3", KeyCode::Mouse2, 1},
      {"Jump", KeyCode::Space, 1},         {"Submit", KeyCode::Return, 1},
      {"Submit", KeyCode::KeypadEnter, 1}, {"Cancel", KeyCode::Escape, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.axis) + " " + std::string(KeyCodeName(c.key)));
    input().KeyDown(c.key);
    Frames(1);
    EXPECT_EQ(Input::GetAxisRaw(c.axis), c.raw);
    // A button reads as held for a positive raw value alone, so the A key moves Horizontal to -1
    // without pressing it as a button.
    EXPECT_EQ(Input::GetButton(c.axis), c.raw > 0);
    EXPECT_EQ(Input::GetButtonDown(c.axis), c.raw > 0);
    // Picks out the three Fire axes by their first letter; the other axes are not checked for an
    // instant jump.
    if (c.raw > 0 && std::string(c.axis).starts_with("F")) {
      EXPECT_EQ(Input::GetAxis(c.axis), 1.0f);  // buttons jump to full within a frame
    }
    input().KeyUp(c.key);
    Frames(1);
    EXPECT_EQ(Input::GetAxisRaw(c.axis), 0.0f);
    EXPECT_EQ(Input::GetButtonUp(c.axis), c.raw > 0);
    Frames(60);  // let smoothed axes settle before the next case
  }
}

TEST_F(InputAxesTest, KeyAxisMovesTowardsItsTargetAtAFixedRate) {
  input().KeyDown(KeyCode::D);
  Frames(1);
  // One frame gives 0.05 and ten give 0.5. Full deflection comes after twenty, so the thirty run
  // in total also show that the value stops at 1.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 3.0f / 60, 1e-5);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
  Frames(9);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-5);
  Frames(20);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);  // reaches the target and stays

  input().KeyUp(KeyCode::D);
  // Release falls back at the same rate: ten frames take 1.0 down to 0.5, ten more to 0.
  Frames(10);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-5);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
  Frames(10);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

TEST_F(InputAxesTest, ReversingSnapsThroughZero) {
  input().KeyDown(KeyCode::UpArrow);
  Frames(30);
  ASSERT_EQ(Input::GetAxis("Vertical"), 1.0f);
  // The release and the opposite press fall in the same frame, so the axis sees its direction flip
  // without a neutral frame in between.
  input().KeyUp(KeyCode::UpArrow);
  input().KeyDown(KeyCode::S);
  Frames(1);
  // Without the snap the value would be 1 - 0.05 = 0.95; dropping to 0 first gives -0.05.
  EXPECT_NEAR(Input::GetAxis("Vertical"), -3.0f / 60, 1e-5);
}

TEST_F(InputAxesTest, BothDirectionsHeldCancelOut) {
  input().KeyDown(KeyCode::A);
  // Pairs a letter key with an arrow key, so cancelling has to work across the two sets of keys
  // bound to one axis.
  input().KeyDown(KeyCode::RightArrow);
  Frames(5);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

TEST_F(InputAxesTest, SmoothingUsesRealTimeSoItRunsWhileTimeStands) {
  // Scaled frame time is now zero, so an axis driven by it would stay at 0; ten real frames bring
  // it to 0.5.
  Time::SetTimeScale(0.0f);
  input().KeyDown(KeyCode::W);
  Frames(10);
  EXPECT_NEAR(Input::GetAxis("Vertical"), 0.5f, 1e-5);
}

TEST_F(InputAxesTest, ResetInputAxesZeroesValuesAndForgetsThisFramesPresses) {
  input().KeyDown(KeyCode::D);
  input().KeyDown(KeyCode::Space);
  Frames(20);
  // Pressed in the last frame before the reset, so GetKeyDown would still be true without it.
  input().KeyDown(KeyCode::N);
  Frames(1);
  Input::ResetInputAxes();
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
  EXPECT_EQ(Input::GetAxis("Jump"), 0.0f);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::N));
  // The reset forgets the press but not that the key is down. For the same reason D climbs again
  // in the next frame without a new KeyDown.
  EXPECT_TRUE(Input::GetKey(KeyCode::N));
  Frames(1);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 3.0f / 60, 1e-5);  // starts again from rest
}

TEST_F(InputAxesTest, UnknownAxisReadsZeroAndLogsOnce) {
  Frames(1);
  EXPECT_EQ(Input::GetAxis("Throttle"), 0.0f);
  EXPECT_EQ(Input::GetAxisRaw("Throttle"), 0.0f);
  EXPECT_FALSE(Input::GetButtonDown("Throttle"));
  // Three lookups of the same unknown name leave a single log line.
  EXPECT_EQ(world_.log().Count("Input axis \"Throttle\" is not set up"), 1);
}

TEST(InputPlatformKind, ComesFromTheSettingAndCanBeChanged) {
  struct Case {
    const char* setting;
    PlatformKind expected;
    int warnings;
  };
  const Case cases[] = {
      {nullptr, PlatformKind::Desktop, 0},
      {"touch", PlatformKind::Touch, 0},
      {"desktop", PlatformKind::Desktop, 0},
      {"phone", PlatformKind::Desktop, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting ? c.setting : "(absent)");
    BuildSettings::Reset();
    // Has to come before the world is built, since changing the setting afterwards is not what
    // this test relies on; SetPlatformKind covers later changes.
    if (c.setting) BuildSettings::Set("platform.kind", c.setting);
    TestWorld world;
    EXPECT_EQ(Input::platformKind(), c.expected);
    EXPECT_EQ(Input::touchSupported(), c.expected == PlatformKind::Touch);
    EXPECT_EQ(world.log().CountContaining("unknown platform"), c.warnings);
    world.world().Get<InputSystem>().SetPlatformKind(PlatformKind::Touch);
    EXPECT_TRUE(Input::touchSupported());
  }
  // The settings outlive each world, and the last case leaves "phone" behind, which would add a
  // warning to later tests in the same process.
  BuildSettings::Reset();
}

}  // namespace
}  // namespace engine::test

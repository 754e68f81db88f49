/*
 * Checks how pointer and finger events turn into touches, mouse state and mouse axes. The left
 * button appears as a touch with a finger id of its own, next to real fingers, and runs through
 * the same phases. Moves within a frame add up to one delta, while a release that follows its
 * press in the same frame is put off to the next, so that Began and Ended are both seen.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "tests/engine/input/InputTestSupport.h"

namespace engine::test {
namespace {

void ExpectTouch(const Touch& t, int id, TouchPhase phase, Vector2 position, Vector2 delta) {
  EXPECT_EQ(t.fingerId, id);
  EXPECT_EQ(t.phase, phase);
  EXPECT_EQ(t.position, position);
  EXPECT_EQ(t.deltaPosition, delta);
}

using InputPointerTest = InputTest;

TEST_F(InputPointerTest, MouseIsOneTouchWhileTheLeftButtonIsHeld) {
  input().PointerMove({100, 200});
  input().PointerDown(0);
  Frames(1);
  EXPECT_EQ(Input::mousePosition(), Vector3(100, 200, 0));
  ASSERT_EQ(Input::touchCount(), 1);
  // The delta is zero although the pointer moved before the press: motion counts for the touch
  // only from where it began.
  ExpectTouch(Input::GetTouch(0), Touch::kMouseFingerId, TouchPhase::Began, {100, 200}, {});

  Frames(1);
  ASSERT_EQ(Input::touchCount(), 1);
  ExpectTouch(Input::GetTouch(0), 0, TouchPhase::Stationary, {100, 200}, {});

  // Two moves in one frame merge into one: from (100, 200) to (130, 180) is a delta of (30, -20).
  input().PointerMove({110, 190});
  input().PointerMove({130, 180});
  Frames(1);
  ExpectTouch(Input::GetTouch(0), 0, TouchPhase::Moved, {130, 180}, {30, -20});

  // A move and a release fit in the same frame, so the Ended touch still carries the last motion,
  // 135 - 130 = 5.
  input().PointerMove({135, 180});
  input().PointerUp(0);
  Frames(1);
  ASSERT_EQ(Input::touchCount(), 1);
  ExpectTouch(Input::GetTouch(0), 0, TouchPhase::Ended, {135, 180}, {5, 0});
  EXPECT_TRUE(Input::GetMouseButtonUp(0));

  Frames(1);
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputPointerTest, AClickInOneFrameStillBeginsThenEnds) {
  input().PointerMove({40, 50});
  input().PointerDown(0);
  input().PointerUp(0);
  Frames(1);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  Frames(1);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(InputPointerTest, OtherMouseButtonsAreNoTouch) {
  input().PointerDown(1);
  Frames(1);
  EXPECT_TRUE(Input::GetMouseButton(1));
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputPointerTest, FingersKeepLandingOrderAndTheirOwnPhases) {
  input().TouchBegin(7, {10, 10});
  input().TouchBegin(2, {500, 300});
  Frames(1);
  ASSERT_EQ(Input::touchCount(), 2);
  ExpectTouch(Input::GetTouch(0), 7, TouchPhase::Began, {10, 10}, {});
  ExpectTouch(Input::GetTouch(1), 2, TouchPhase::Began, {500, 300}, {});

  input().TouchMove(7, {14, 13});
  Frames(1);
  ExpectTouch(Input::GetTouch(0), 7, TouchPhase::Moved, {14, 13}, {4, 3});
  ExpectTouch(Input::GetTouch(1), 2, TouchPhase::Stationary, {500, 300}, {});

  // The end brings its own position, giving 20 - 14 = 6 in x, while a cancel brings none and
  // leaves the finger at (500, 300).
  input().TouchEnd(7, {20, 13});
  input().TouchCancel(2);
  input().TouchMove(99, {1, 1});  // a finger never seen down
  Frames(1);
  ASSERT_EQ(Input::touchCount(), 2);
  ExpectTouch(Input::GetTouch(0), 7, TouchPhase::Ended, {20, 13}, {6, 0});
  ExpectTouch(Input::GetTouch(1), 2, TouchPhase::Canceled, {500, 300}, {});

  // Ended and cancelled touches are gone by the next frame, so id 7 starts afresh with a zero
  // delta instead of one measured from (20, 13).
  input().TouchBegin(7, {60, 60});  // the same finger id lands again
  Frames(1);
  ASSERT_EQ(Input::touchCount(), 1);
  ExpectTouch(Input::GetTouch(0), 7, TouchPhase::Began, {60, 60}, {});
}

TEST_F(InputPointerTest, ATapInOneFrameIsSeenBeganThenEnded) {
  input().TouchBegin(1, {5, 5});
  input().TouchMove(1, {6, 5});
  input().TouchEnd(1, {6, 5});
  Frames(1);
  ASSERT_EQ(Input::touchCount(), 1);
  // The move is folded into the Began frame, so the position is already (6, 5) with a delta of (1,
  // 0). Only the end has to wait.
  ExpectTouch(Input::GetTouch(0), 1, TouchPhase::Began, {6, 5}, {1, 0});
  Frames(1);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Frames(1);
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputPointerTest, TouchIndexOutOfRangeLogsAndGivesNoFinger) {
  Frames(1);
  const Touch t = Input::GetTouch(0);
  // A bad index gives a touch with finger id -1, which no finger uses here, so callers can tell it
  // apart.
  EXPECT_EQ(t.fingerId, -1);
  EXPECT_EQ(world_.log().CountContaining("touch index 0 out of range"), 1);
}

TEST_F(InputPointerTest, PointerMotionDrivesMouseAxesForOneFrame) {
  // Gives the next move a known starting point, so its delta is (30, -20).
  input().PointerMove({100, 100});
  Frames(1);
  input().PointerMove({130, 80});
  input().MouseDelta({5, 0});
  input().Scroll({0, 2});
  Frames(1);
  // Absolute and relative motion add up before scaling by 0.1: (30 + 5) × 0.1 = 3.5. The raw axis
  // gives the same value, and the wheel scales alike, 2 × 0.1 = 0.2.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.5f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -2.0f);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse X"), 3.5f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.2f);
  EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 2));
  EXPECT_EQ(Input::mousePosition(), Vector3(130, 80, 0));  // relative motion leaves it
  Frames(1);
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
  EXPECT_EQ(Input::GetAxis("Mouse Y"), 0.0f);
  EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f);
  EXPECT_EQ(Input::mouseScrollDelta(), Vector2::zero());
}

}  // namespace
}  // namespace engine::test

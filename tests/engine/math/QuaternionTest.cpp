/*
 * Checks rotations mainly by the vectors they turn and the angle between them, as q and -q stand
 * for the same rotation. Euler angles apply z, then x, then y in a left-handed frame, and several
 * tests rebuild that order or read the angles back. Read-back is delicate at vertical pitch and
 * just below zero, so both have a test. The rest covers building rotations from axes and
 * directions, blending, stepping and zero-length input.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "tests/engine/math/MathTestUtil.h"

namespace engine {
namespace {

using test::Near;
using test::SameRotation;

TEST(Quaternion, EulerRotatesInTheLeftHandedFrame) {
  const struct {
    const char* name;
    Vector3 euler, input, expected;
  } cases[] = {
      {"yaw -90 turns forward left", {0, -90, 0}, Vector3::forward(), Vector3::left()},
      {"yaw 90 turns forward right", {0, 90, 0}, Vector3::forward(), Vector3::right()},
      {"pitch 90 turns forward down", {90, 0, 0}, Vector3::forward(), Vector3::down()},
      {"roll 90 turns right up", {0, 0, 90}, Vector3::right(), Vector3::up()},
      {"yaw 180", {0, 180, 0}, Vector3::forward(), Vector3::back()},
      // z first, then x, then y: roll right to up, pitch leaves up... then yaw leaves it up.
      {"z then x then y", {0, 90, 90}, Vector3::right(), Vector3::up()},
      // Pitch 90 sends forward down; yaw 90 then leaves down as down.
      {"x before y", {90, 90, 0}, Vector3::forward(), Vector3::down()},
      // Roll 90 sends up to left; pitch 90 leaves left; yaw 90 turns left to forward.
      {"order matters", {90, 90, 90}, Vector3::up(), Vector3::forward()},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected)) << c.name;
  }
}

TEST(Quaternion, EulerMatchesComposedAxisRotations) {
  const Vector3 euler{30, 45, 60};
  // The rightmost factor acts first, so the product is written y, x, z for the order z, x, y.
  const Quaternion composed = Quaternion::AngleAxis(euler.y, Vector3::up()) *
                              Quaternion::AngleAxis(euler.x, Vector3::right()) *
                              Quaternion::AngleAxis(euler.z, Vector3::forward());
  EXPECT_TRUE(SameRotation(Quaternion::Euler(euler), composed));
}

TEST(Quaternion, EulerAnglesRoundTripAwayFromGimbal) {
  // 300 and 359.5 equal -60 and -0.5, so each pitch here stays within 89 degrees of level.
  const std::vector<float> pitches{0, 10, 45, 89, -10, -45, -89, 300, 359.5f};
  const std::vector<float> others{0, 1, 45, 90, 135, 179, 180, 181, 270, 359, -30, 725};
  for (float x : pitches)
    for (float y : others)
      for (float z : others) {
        const Quaternion q = Quaternion::Euler(x, y, z);
        const Vector3 e = q.eulerAngles();
        // Angles read back from 0 up to but not including 360, so -30 returns as 330 and 725 as 5;
        // DeltaAngle below ignores such whole turns.
        for (float component : {e.x, e.y, e.z}) {
          ASSERT_GE(component, 0.0f);
          ASSERT_LT(component, 360.0f);
        }
        const Vector3 original{x, y, z};
        for (int i = 0; i < 3; ++i)
          ASSERT_NEAR(Mathf::DeltaAngle(e[i], original[i]), 0.0f, 0.02f)
              << original << " read back as " << e;
      }
}

TEST(Quaternion, EulerAnglesFoldPitchBeyondVertical) {
  // Pitch 120 reads back as pitch 60 with yaw and roll turned half round: the same rotation.
  const Quaternion q = Quaternion::Euler(120, 0, 0);
  // (x, y, z) and (180 - x, y + 180, z + 180) are the same rotation; the reading with pitch within
  // a quarter turn is returned.
  const Vector3 e = q.eulerAngles();
  EXPECT_TRUE(Near(e, {60, 180, 180}, 1e-3f));
  EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q));
}

TEST(Quaternion, EulerAnglesAtGimbalLockPutEverythingInYaw) {
  // With pitch at 90 or -90, yaw and roll turn about the same axis and can't be told apart. Roll
  // is set to 0 and yaw takes both: pitch 90, yaw 90, roll 30 reads back as (90, 60, 0). Pitches a
  // hair off vertical must give the same kind of result.
  const std::vector<float> pitches{90, -90, 270, 89.9999f, 90.0001f};
  const std::vector<float> others{0, 30, 90, 180, 250, 359};
  for (float x : pitches)
    for (float y : others)
      for (float z : others) {
        const Quaternion q = Quaternion::Euler(x, y, z);
        const Vector3 e = q.eulerAngles();
        ASSERT_TRUE(SameRotation(Quaternion::Euler(e), q, 0.05f))
            << Vector3{x, y, z} << " read back as " << e;
        ASSERT_NEAR(Mathf::DeltaAngle(e.z, 0.0f), 0.0f, 0.05f) << Vector3{x, y, z} << " -> " << e;
        ASSERT_NEAR(Mathf::DeltaAngle(e.x, x), 0.0f, 0.05f);
        ASSERT_LT(e.y, 360.0f);
      }
}

TEST(Quaternion, EulerAnglesOfIdentityAreZeroNotNearly360) {
  EXPECT_EQ(Quaternion::identity().eulerAngles(), Vector3::zero());
  // Adding 360 to about -1e-6 rounds to exactly 360 in float, so a plain wrap would leave the
  // range.
  const Vector3 e = Quaternion::Euler(-1e-6f, -1e-6f, -1e-6f).eulerAngles();
  for (float c : {e.x, e.y, e.z}) EXPECT_LT(c, 360.0f);
}

TEST(Quaternion, AngleAxisAndToAngleAxisAgree) {
  const struct {
    float angle;
    Vector3 axis;
  } cases[] = {{90, Vector3::up()}, {45, {1, 1, 0}}, {180, Vector3::right()}, {300, {0, 0, 2}}};
  // Axes may have any non-zero length and come back with length 1; 300 degrees stays 300 rather
  // than turning into 60 about the opposite axis.
  for (const auto& c : cases) {
    const Quaternion q = Quaternion::AngleAxis(c.angle, c.axis);
    float angle = 0;
    Vector3 axis;
    q.ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, c.angle, 1e-3f);
    EXPECT_TRUE(Near(axis, c.axis.normalized()));
  }
  float angle = -1;
  Vector3 axis;
  // No rotation has no axis of its own, so a fixed one is reported with angle 0.
  Quaternion::identity().ToAngleAxis(angle, axis);
  EXPECT_EQ(angle, 0.0f);
  EXPECT_EQ(axis, Vector3::right());
  EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero()), Quaternion::identity());
}

TEST(Quaternion, LookRotationFacesForwardWithUpright) {
  const struct {
    Vector3 forward, up;
  } cases[] = {{Vector3::right(), Vector3::up()},
               {{1, 2, 3}, Vector3::up()},
               {Vector3::back(), Vector3::up()},
               {Vector3::down(), Vector3::forward()},
               {{0, 0, 5}, {1, 1, 0}}};
  for (const auto& c : cases) {
    const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
    EXPECT_TRUE(Near(q * Vector3::forward(), c.forward.normalized())) << c.forward;
    // Up stays in the plane of forward and the requested up, on its side.
    const Vector3 up = q * Vector3::up();
    // The cross product is the sideways axis; the rotated up must have no part along it, even
    // where the requested up isn't perpendicular to forward.
    EXPECT_NEAR(Vector3::Dot(up, Vector3::Cross(c.up, c.forward).normalized()), 0.0f, 1e-4f);
    EXPECT_GT(Vector3::Dot(up, c.up), 0.0f) << c.forward;
  }
  EXPECT_TRUE(
      SameRotation(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0)));
  // Degenerate input: zero forward is identity, forward along up still faces forward.
  EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
  // Forward and up are parallel here, so their cross product is zero and another sideways axis is
  // needed.
  EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up()));
}

TEST(Quaternion, FromToRotationIncludingOpposites) {
  const struct {
    Vector3 from, to;
  } cases[] = {{Vector3::forward(), Vector3::right()},
               {{1, 2, 3}, {-3, 0, 1}},
               {Vector3::up(), Vector3::down()},
               {Vector3::right(), Vector3::left()},
               {Vector3::forward(), Vector3::forward() * 3.0f}};
  for (const auto& c : cases) {
    // For opposite directions the cross product is zero, so some perpendicular axis has to be
    // chosen for the half turn.
    const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
    EXPECT_TRUE(Near(q * c.from.normalized(), c.to.normalized())) << c.from << " -> " << c.to;
    // The angle must be the smallest possible, which rules out extra twist about the target
    // direction.
    EXPECT_NEAR(Quaternion::Angle(q, Quaternion::identity()), Vector3::Angle(c.from, c.to), 1e-2f);
  }
}

TEST(Quaternion, InterpolationTakesTheShortPathAndClamps) {
  const Quaternion a = Quaternion::identity();
  const Quaternion b = Quaternion::Euler(0, 90, 0);
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2.0f), b));
  EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0)));
  // By symmetry the halfway point is the same for Lerp and Slerp.
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, -3.0f), a));
  // The negated end quaternion is the same rotation; the path must not go the long way.
  const Quaternion negB{-b.x, -b.y, -b.z, -b.w};
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0)));
}

TEST(Quaternion, RotateTowardsStepsByAtMostMaxDegrees) {
  const Quaternion from = Quaternion::identity();
  const Quaternion to = Quaternion::Euler(0, 90, 0);
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 30), Quaternion::Euler(0, 30, 0)));
  EXPECT_EQ(Quaternion::RotateTowards(from, to, 200), to);
  Quaternion current = from;
  int steps = 0;
  // Ends once the target is reached; the cap stops the loop if it is not.
  while (current != to && steps < 100) {
    current = Quaternion::RotateTowards(current, to, 7);
    ++steps;
  }
  // Twelve steps of 7 make 84, and the last covers only the remaining 6.
  EXPECT_EQ(steps, 13);
}

TEST(Quaternion, InverseAngleAndEquality) {
  const Quaternion q = Quaternion::Euler(10, 20, 30);
  EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity(), 1e-3f));
  EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * Vector3{1, 2, 3}), {1, 2, 3}));
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 70, 0)), 60.0f,
              1e-3f);
  // The dot product is about 1 - 9.5e-8, a step or two of float below 1, so a bare acos of it
  // would be too coarse.
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 0.05f, 0), Quaternion::identity()), 0.05f,
              1e-3f);
  EXPECT_EQ(q, (Quaternion{-q.x, -q.y, -q.z, -q.w}));
  EXPECT_NE(q, Quaternion::Euler(10, 20, 31));
  EXPECT_EQ(Quaternion{}, Quaternion::identity());
  // Dividing by a zero length would give NaN, so identity is the fallback.
  EXPECT_EQ((Quaternion{0, 0, 0, 0}).normalized(), Quaternion::identity());
  EXPECT_EQ(Quaternion::Inverse({0, 0, 0, 0}), Quaternion::identity());
}

}  // namespace
}  // namespace engine

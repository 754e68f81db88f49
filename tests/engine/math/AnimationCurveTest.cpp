/*
 * Samples keyframe curves against hand-computed values and checks how the key list is kept.
 * Evaluate is probed before, at, between and after keys, while the tangents decide the shape of a
 * segment. The editing test works on one curve, so its later expectations depend on the earlier
 * AddKey and RemoveKey calls.
 */
#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

TEST(AnimationCurve, ClampsOutsideTheKeyedRange) {
  const AnimationCurve curve{{1, 10}, {3, 20}};
  EXPECT_FLOAT_EQ(curve.Evaluate(-5), 10.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 10.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(3), 20.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(100), 20.0f);
  EXPECT_FLOAT_EQ(AnimationCurve{}.Evaluate(1), 0.0f);
  EXPECT_FLOAT_EQ((AnimationCurve{{2, 7}}).Evaluate(0), 7.0f);
}

TEST(AnimationCurve, LinearAndEaseInOutShapes) {
  const AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 10);
  const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 2, 10);
  // 0.125 is exact in binary, so t reaches the end key at 2 without drift.
  for (float t = 0.0f; t <= 2.0f; t += 0.125f) {
    EXPECT_NEAR(linear.Evaluate(t), 5.0f * t, 1e-4f) << t;
    // Flat tangents on a two-key curve are exactly the smoothstep polynomial.
    EXPECT_NEAR(ease.Evaluate(t), Mathf::SmoothStep(0, 10, t / 2.0f), 1e-4f) << t;
  }
  EXPECT_EQ(linear.length(), 2);
  EXPECT_FLOAT_EQ(linear[1].inTangent, 5.0f);
}

TEST(AnimationCurve, HermiteUsesTangentsScaledBySegmentLength) {
  // Slope 1 out of the first key over a 4 s segment: starts rising, ends flat at 0.
  const AnimationCurve curve{{0, 0, 0, 1}, {4, 0, 0, 0}};
  const float s = 0.25f, dt = 4.0f;
  // (0.015625 - 0.125 + 0.25) * 4 = 0.5625; dt turns a slope per second into one per segment.
  const float expected = (s * s * s - 2 * s * s + s) * dt * 1.0f;
  EXPECT_NEAR(curve.Evaluate(1.0f), expected, 1e-5f);
  EXPECT_NEAR((curve.Evaluate(0.001f) - curve.Evaluate(0.0f)) / 0.001f, 1.0f, 1e-2f);
}

TEST(AnimationCurve, KeysStaySortedAndUnique) {
  // For a repeated time the first key wins: 10 stays and 99 is dropped.
  AnimationCurve curve{{2, 20}, {0, 0}, {1, 10}, {1, 99}};
  ASSERT_EQ(curve.length(), 3);
  EXPECT_FLOAT_EQ(curve[0].time, 0.0f);
  EXPECT_FLOAT_EQ(curve[1].value, 10.0f);
  EXPECT_FLOAT_EQ(curve[2].time, 2.0f);
  // The new key lands between times 1 and 2, hence index 2; a rejected key gives -1.
  EXPECT_EQ(curve.AddKey(1.5f, 15.0f), 2);
  EXPECT_EQ(curve.AddKey(1.5f, 0.0f), -1);
  EXPECT_EQ(curve.AddKey(Keyframe{NAN, 1}), -1);
  curve.RemoveKey(0);
  curve.RemoveKey(42);
  EXPECT_EQ(curve.length(), 3);
  EXPECT_FLOAT_EQ(curve[0].time, 1.0f);
  EXPECT_FLOAT_EQ(curve[-1].value, 0.0f);  // out of range is a default key, not a crash
  EXPECT_FLOAT_EQ(curve[3].time, 0.0f);
}

TEST(AnimationCurve, InfiniteTangentHoldsValue) {
  // The outgoing tangent is infinite, so 1 holds until the next key's time.
  const AnimationCurve step{{0, 1, 0, Mathf::Infinity}, {1, 5, 0, 0}};
  EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1.0f);
  EXPECT_FLOAT_EQ(step.Evaluate(1.0f), 5.0f);
}

}  // namespace
}  // namespace engine

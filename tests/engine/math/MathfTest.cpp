/*
 * Checks scalar helpers where plain float code tends to go wrong: angles across the 0/360 seam,
 * ties in rounding, conversion to int, zero-length ranges and damping with large time steps. The
 * damping loops carry velocity from call to call, since SmoothDamp reads and rewrites it through a
 * reference. One of them runs in step with a spring formula worked out locally.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace engine {
namespace {

struct AngleCase {
  const char* name;
  float a;
  float b;
  float t;
  float expected;
};

TEST(Mathf, LerpAngleTakesTheShorterArc) {
  // Expected values are a plus the clamped t times the short difference: 0 to 270 is -90, so
  // halfway is -45.
  const AngleCase cases[] = {
      {"across zero", 350.0f, 10.0f, 0.5f, 360.0f},
      {"backwards across zero", 10.0f, 350.0f, 0.5f, 0.0f},
      {"plain", 0.0f, 90.0f, 0.5f, 45.0f},
      {"wrapped target", 0.0f, 450.0f, 1.0f, 90.0f},
      {"t clamped high", 0.0f, 90.0f, 2.0f, 90.0f},
      {"t clamped low", 0.0f, 90.0f, -1.0f, 0.0f},
      {"the long way round", 0.0f, 270.0f, 0.5f, -45.0f},
  };
  for (const auto& c : cases) {
    const float result = Mathf::LerpAngle(c.a, c.b, c.t);
    // 0 and 360 are the same heading.
    EXPECT_NEAR(std::fmod(result - c.expected + 720.0f, 360.0f), 0.0f, 1e-3f)
        << c.name << " -> " << result;
    EXPECT_NEAR(Mathf::DeltaAngle(result, c.expected), 0.0f, 1e-3f) << c.name;
  }
}

TEST(Mathf, DeltaAngleIsShortestSignedDifference) {
  // Exactly half a turn comes out positive. 1080 to 90 is -990, and three full turns added make
  // 90.
  const struct {
    float current, target, expected;
  } cases[] = {{1080.0f, 90.0f, 90.0f}, {0.0f, 270.0f, -90.0f}, {350.0f, 10.0f, 20.0f},
               {10.0f, 350.0f, -20.0f}, {0.0f, 180.0f, 180.0f}, {-720.0f, 45.0f, 45.0f}};
  for (const auto& c : cases)
    EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.expected, 1e-4f)
        << c.current << " -> " << c.target;
}

TEST(Mathf, RepeatAndPingPongWrap) {
  EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
  EXPECT_FLOAT_EQ(Mathf::Repeat(7.0f, 3.0f), 1.0f);
  EXPECT_FLOAT_EQ(Mathf::Repeat(3.0f, 3.0f), 0.0f);
  EXPECT_FLOAT_EQ(Mathf::Repeat(5.0f, 0.0f), 0.0f);  // no NaN for a zero length
  EXPECT_FLOAT_EQ(Mathf::PingPong(0.5f, 2.0f), 0.5f);
  // Past the length of 2 the value runs back: 3 gives 2 - 1 = 1, while 4.5 is 0.5 into the next
  // cycle.
  EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
  EXPECT_FLOAT_EQ(Mathf::PingPong(4.5f, 2.0f), 0.5f);
}

TEST(Mathf, RoundingHalvesToEven) {
  const struct {
    float in;
    int expected;
  } cases[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {-3.5f, -4}, {0.5f, 0},
               {1.5f, 2}, {2.4f, 2}, {2.6f, 3},   {-0.4f, 0},  {1e9f, 1000000000}};
  for (const auto& c : cases) {
    EXPECT_EQ(Mathf::RoundToInt(c.in), c.expected) << c.in;
    EXPECT_EQ(Mathf::Round(c.in), static_cast<float>(c.expected)) << c.in;
  }
}

TEST(Mathf, IntConversionsSaturateInsteadOfOverflowing) {
  // Casting NaN or an out-of-range float to int is undefined in C++, so these inputs need fixed
  // results.
  EXPECT_EQ(Mathf::RoundToInt(NAN), 0);
  EXPECT_EQ(Mathf::RoundToInt(1e20f), INT_MAX);
  EXPECT_EQ(Mathf::FloorToInt(-1e20f), INT_MIN);
  EXPECT_EQ(Mathf::CeilToInt(Mathf::Infinity), INT_MAX);
  EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
  EXPECT_EQ(Mathf::CeilToInt(0.1f), 1);
}

TEST(Mathf, InterpolationClampsAndInverts) {
  EXPECT_FLOAT_EQ(Mathf::Lerp(0.0f, 10.0f, 2.0f), 10.0f);
  EXPECT_FLOAT_EQ(Mathf::Lerp(0.0f, 10.0f, -1.0f), 0.0f);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 2.0f), 20.0f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 30.0f), 1.0f);
  // Equal ends would divide by zero; 0 is returned instead.
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 5.0f), 0.0f);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
  // 0.25 * 0.25 * (3 - 0.5) = 0.15625, times 10.
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
  EXPECT_FLOAT_EQ(Mathf::Clamp01(1.5f), 1.0f);
  EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
}

TEST(Mathf, MoveTowardsStopsAtTarget) {
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
  // Across the 0/360 seam, and never past the target.
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
  // The 20 degrees left are within the step, so the target comes back as given, 10 and not 370.
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f);
}

TEST(Mathf, ApproximatelyIsRelative) {
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
  // 0.5 is only 5e-7 of 1e6, so the margin has to grow with the values; near zero it shrinks to
  // almost nothing.
  EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
  EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
  EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-37f));
}

// Reference step written out from the critically damped spring formula.
float ReferenceStep(float current, float target, float& velocity, float smoothTime, float dt) {
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  // A rational approximation of e^-x, below 1 for positive x.
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  // Taken before velocity is overwritten, since both results depend on the old velocity. At rest
  // from 0 to 10 with smoothTime 0.5 and dt 1/60, omega is 4, temp -0.667 and exp 0.9356, giving
  // about 0.0206 and a velocity of 2.49.
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * exp;
  return target + (change + temp) * exp;
}

TEST(Mathf, SmoothDampFollowsTheSpringFormula) {
  // Each side carries its own velocity, so a small difference would build up over the steps.
  float velocity = 0.0f, refVelocity = 0.0f;
  float value = 0.0f, reference = 0.0f;
  for (int i = 0; i < 30; ++i) {
    value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.5f, Mathf::Infinity, 1.0f / 60.0f);
    reference = ReferenceStep(reference, 10.0f, refVelocity, 0.5f, 1.0f / 60.0f);
    ASSERT_FLOAT_EQ(value, reference) << "step " << i;
    ASSERT_FLOAT_EQ(velocity, refVelocity) << "step " << i;
  }
}

TEST(Mathf, SmoothDampNeverOvershootsAndConverges) {
  for (float dt : {1.0f / 60.0f, 0.1f, 1.0f, 5.0f}) {
    float velocity = 0.0f, value = 0.0f;
    for (int i = 0; i < 2000; ++i) {
      value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, dt);
      ASSERT_LE(value, 10.0f) << "dt " << dt << " step " << i;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f) << "dt " << dt;
  }
  // Starting with a velocity towards and past the target still stops on it.
  float velocity = 100.0f;
  // The bare formula would land near 15.04 here; the result is held at the target and the velocity
  // cleared.
  EXPECT_FLOAT_EQ(Mathf::SmoothDamp(9.9f, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.1f), 10.0f);
  EXPECT_FLOAT_EQ(velocity, 0.0f);
}

TEST(Mathf, SmoothDampRespectsMaxSpeedAndZeroDeltaTime) {
  float velocity = 0.0f, value = 0.0f;
  const float dt = 1.0f / 60.0f;
  for (int i = 0; i < 60; ++i) {
    const float before = value;
    value = Mathf::SmoothDamp(value, 1000.0f, velocity, 0.2f, 5.0f, dt);
    // A step may cover at most 5 / 60 = 0.083; the 1.001 leaves room for rounding.
    ASSERT_LE(value - before, 5.0f * dt * 1.001f) << "step " << i;
  }
  velocity = 3.0f;
  // No time passes, so value and velocity both stay; a speed worked out by dividing by dt would
  // fail here.
  EXPECT_FLOAT_EQ(Mathf::SmoothDamp(1.0f, 2.0f, velocity, 0.2f, 5.0f, 0.0f), 1.0f);
  EXPECT_FLOAT_EQ(velocity, 3.0f);
}

TEST(Mathf, SmoothDampAngleWrapsTheShortWay) {
  float velocity = 0.0f;
  // The short way heads for 370, the nearest equal of 10, so angle and velocity rise.
  const float next = Mathf::SmoothDampAngle(350.0f, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.1f);
  EXPECT_GT(next, 350.0f);
  EXPECT_LE(next, 370.0f);
  EXPECT_GT(velocity, 0.0f);
}

}  // namespace
}  // namespace engine

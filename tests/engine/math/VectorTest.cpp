/*
 * Checks the vector types' arithmetic, geometry and conversions against small hand-computed
 * values. The static_asserts are evaluated while compiling, so they also require the functions
 * they call to stay constexpr. The runtime tests use EXPECT_EQ where the result should be exact,
 * and Near, EXPECT_NEAR or EXPECT_FLOAT_EQ where square roots or trigonometry bring rounding. Each
 * test builds its own values, so no order between them matters.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "tests/engine/math/MathTestUtil.h"

namespace engine {
namespace {

using test::Near;

static_assert(Vector3::forward() == Vector3{0, 0, 1});
static_assert(Vector3(1, 2) == Vector3{1, 2, 0});
// (1,0,0) x (0,1,0) = (0,0,1). Swapped operands would give (0,0,-1), so this fixes the operand
// order as well as the axes.
static_assert(Vector3::Cross(Vector3::right(), Vector3::up()) == Vector3::forward(),
              "left-handed: right x up = forward");
static_assert(2.0f * Vector3::one() - Vector3::one() / 2.0f == Vector3{1.5f, 1.5f, 1.5f});
static_assert(ToVector2(Vector3{1, 2, 3}) == Vector2{1, 2});
static_assert(ToVector3(Vector2{1, 2}, 5) == Vector3{1, 2, 5});

TEST(Vector3, ArithmeticAndIndexing) {
  // Runs (1,2,3) -> (2,3,4) -> (4,6,8) -> (3,5,7) -> (1.5,2.5,3.5). Each step is exactly
  // representable in a float, which is why exact equality holds.
  Vector3 v{1, 2, 3};
  v += {1, 1, 1};
  v *= 2.0f;
  v -= Vector3::one();
  v /= 2.0f;
  EXPECT_EQ(v, (Vector3{1.5f, 2.5f, 3.5f}));
  EXPECT_EQ(-v, (Vector3{-1.5f, -2.5f, -3.5f}));
  v[1] = 7.0f;
  EXPECT_EQ(v[0], 1.5f);
  EXPECT_EQ(v[1], 7.0f);
  EXPECT_EQ(v[2], 3.5f);
  EXPECT_NE(v, (Vector3{1.5f, 7.0f, 3.50001f}));  // exact comparison
  std::ostringstream os;
  os << Vector3{1, -2, 0.5f};
  EXPECT_EQ(os.str(), "(1, -2, 0.5)");
}

TEST(Vector3, NormalisingNearZeroGivesZero) {
  EXPECT_EQ(Vector3::zero().normalized(), Vector3::zero());
  // A length of 1e-7 counts as zero: the result is the zero vector, not (1,0,0), so callers never
  // get a direction made from rounding noise.
  EXPECT_EQ((Vector3{1e-7f, 0, 0}).normalized(), Vector3::zero());
  Vector3 v{3, 0, 4};
  EXPECT_FLOAT_EQ(v.magnitude(), 5.0f);
  EXPECT_FLOAT_EQ(v.sqrMagnitude(), 25.0f);
  // Normalize() changes v itself, while normalized() above returns a result. With length 5,
  // (3,0,4) becomes (0.6,0,0.8).
  v.Normalize();
  EXPECT_TRUE(Near(v, {0.6f, 0, 0.8f}, 1e-6f));
  EXPECT_EQ(Vector2{}.normalized(), Vector2::zero());
  EXPECT_EQ(Vector4{}.normalized(), Vector4::zero());
}

TEST(Vector3, AnglesAreUnsignedOrSignedByAxis) {
  // The sign depends on whether from x to points along the axis: forward x right = up, so the
  // angle about up is +90, and about down it would be negative. For opposite vectors the cross
  // product is zero and gives no sign; +180 is expected. A zero vector yields 0 rather than NaN.
  const struct {
    Vector3 from, to, axis;
    float angle, signedAngle;
  } cases[] = {
      {Vector3::forward(), Vector3::right(), Vector3::up(), 90, 90},
      {Vector3::forward(), Vector3::left(), Vector3::up(), 90, -90},
      {Vector3::forward(), Vector3::back(), Vector3::up(), 180, 180},
      {Vector3::forward(), {1, 0, 1}, Vector3::down(), 45, -45},
      {Vector3::up(), Vector3::up() * 5.0f, Vector3::right(), 0, 0},
      {Vector3::zero(), Vector3::up(), Vector3::right(), 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-3f) << c.from << " " << c.to;
    EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.signedAngle, 1e-3f)
        << c.from << " " << c.to;
  }
  // In 2D there is no axis argument: counter-clockwise is positive, so right to up is +90.
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f, 1e-4f);
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f, 1e-4f);
  EXPECT_NEAR(Vector2::Angle({1, 1}, Vector2::right()), 45.0f, 1e-4f);
}

TEST(Vector3, ProjectionsAndReflection) {
  const Vector3 v{3, 4, 5};
  // The direction need not be a unit vector: dot 8 divided by squared length 4 is 2, times (0,2,0)
  // gives (0,4,0). Without the division y would be 16.
  EXPECT_TRUE(Near(Vector3::Project(v, {0, 2, 0}), {0, 4, 0}));
  EXPECT_TRUE(Near(Vector3::ProjectOnPlane(v, Vector3::up()), {3, 0, 5}));
  EXPECT_EQ(Vector3::Project(v, Vector3::zero()), Vector3::zero());
  // v - 2 * dot(v, n) * n with dot = -1 adds (0,2,0), flipping only the part along the normal.
  EXPECT_TRUE(Near(Vector3::Reflect({1, -1, 0}, Vector3::up()), {1, 1, 0}));
  EXPECT_EQ(Vector3::Scale({1, 2, 3}, {2, 3, 4}), (Vector3{2, 6, 12}));
  EXPECT_EQ(Vector3::Min({1, 5, 3}, {2, 3, 4}), (Vector3{1, 3, 3}));
  EXPECT_EQ(Vector3::Max({1, 5, 3}, {2, 3, 4}), (Vector3{2, 5, 4}));
  EXPECT_TRUE(Near(Vector3::ClampMagnitude({0, 10, 0}, 2), {0, 2, 0}));
  // Clamping only shortens; a vector already within the limit comes back exactly as it was.
  EXPECT_EQ(Vector3::ClampMagnitude({0, 1, 0}, 2), (Vector3{0, 1, 0}));
  EXPECT_FLOAT_EQ(Vector3::Distance({1, 1, 1}, {1, 4, 5}), 5.0f);
}

TEST(Vector3, InterpolationAndMoveTowards) {
  const Vector3 a{0, 0, 0}, b{10, 20, 30};
  // Lerp clamps t to 0..1, so t = 2 ends at b. LerpUnclamped extrapolates instead: 2 * 10 = 20 in
  // x.
  EXPECT_EQ(Vector3::Lerp(a, b, 2.0f), b);
  EXPECT_EQ(Vector3::Lerp(a, b, -1.0f), a);
  EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2.0f), (Vector3{20, 40, 60}));
  EXPECT_TRUE(Near(Vector3::MoveTowards(a, {0, 0, 10}, 3), {0, 0, 3}));
  // A step longer than the remaining distance lands exactly on the target, hence the exact
  // comparison.
  EXPECT_EQ(Vector3::MoveTowards(a, {0, 0, 10}, 30), (Vector3{0, 0, 10}));
  EXPECT_EQ(Vector2::MoveTowards({0, 0}, {3, 4}, 10), (Vector2{3, 4}));
  EXPECT_EQ(Vector4::MoveTowards({}, {0, 0, 0, 2}, 1), (Vector4{0, 0, 0, 1}));
  // Slerp keeps direction on the arc and interpolates the length.
  EXPECT_TRUE(Near(Vector3::Slerp(Vector3::forward(), Vector3::right() * 3.0f, 0.5f),
                   Vector3{1, 0, 1}.normalized() * 2.0f));
  // Opposite directions still turn through a perpendicular instead of collapsing to zero.
  const Vector3 half = Vector3::Slerp(Vector3::forward(), Vector3::back(), 0.5f);
  // Many half turns join two opposite directions, so only unit length and a right angle to the
  // start are required, not a particular vector.
  EXPECT_NEAR(half.magnitude(), 1.0f, 1e-4f);
  EXPECT_NEAR(Vector3::Dot(half, Vector3::forward()), 0.0f, 1e-4f);
}

TEST(Vector3, SmoothDampReachesTargetWithoutOvershoot) {
  const Vector3 target{10, -5, 3};
  Vector3 velocity, value;
  // 600 steps of 1/60 s make 10 s, forty times the 0.25 smooth time. velocity is carried from one
  // call to the next, so it must be kept between steps.
  for (int i = 0; i < 600; ++i) {
    value = Vector3::SmoothDamp(value, target, velocity, 0.25f, Mathf::Infinity, 1.0f / 60.0f);
    // The path starts at the origin, so a positive dot product means value has passed target along
    // the line of travel.
    ASSERT_LE(Vector3::Dot(target - Vector3{}, value - target), 1e-4f) << "step " << i;
  }
  EXPECT_TRUE(Near(value, target, 1e-3f));
  // With a speed limit each step is at most maxSpeed * dt.
  velocity = Vector3::zero();
  const Vector3 next =
      Vector3::SmoothDamp(Vector3::zero(), {0, 0, 100}, velocity, 0.1f, 2.0f, 0.5f);
  // 2 units per second for 0.5 s allow 1 unit, although the target is 100 away.
  EXPECT_LE(next.magnitude(), 1.0f + 1e-4f);
  // A step of zero time changes nothing.
  velocity = {1, 1, 1};
  EXPECT_EQ(Vector3::SmoothDamp({1, 2, 3}, target, velocity, 0.3f, 5.0f, 0.0f), (Vector3{1, 2, 3}));
  // velocity has to survive as well: deriving it from distance over a zero time step would give
  // NaN.
  EXPECT_EQ(velocity, (Vector3{1, 1, 1}));
}

TEST(Vector2, ComponentWiseAndScalarOperators) {
  EXPECT_EQ((Vector2{2, 3} * Vector2{4, 5}), (Vector2{8, 15}));
  EXPECT_EQ((Vector2{8, 15} / Vector2{4, 5}), (Vector2{2, 3}));
  EXPECT_EQ(3.0f * Vector2::one(), (Vector2{3, 3}));
  // Down is perpendicular to right too; this fixes the counter-clockwise choice.
  EXPECT_EQ(Vector2::Perpendicular(Vector2::right()), Vector2::up());
  EXPECT_FLOAT_EQ(Vector2::Dot({1, 2}, {3, 4}), 11.0f);
  Vector2 velocity;
  const Vector2 v = Vector2::SmoothDamp({}, {1, 0}, velocity, 0.1f, Mathf::Infinity, 10.0f);
  EXPECT_NEAR(v.x, 1.0f, 1e-3f);  // a long step lands just short, never beyond
  EXPECT_LE(v.x, 1.0f);
  EXPECT_EQ(v.y, 0.0f);
}

TEST(Vector4, ArithmeticAndConversions) {
  const Vector4 v = ToVector4({1, 2, 3}, 1);
  EXPECT_EQ(v, (Vector4{1, 2, 3, 1}));
  EXPECT_EQ(ToVector3(v), (Vector3{1, 2, 3}));
  // 1 + 4 + 9 + 1 = 15, so w takes part in the dot product.
  EXPECT_FLOAT_EQ(Vector4::Dot(v, v), 15.0f);
  EXPECT_EQ(v * 2.0f - v, v);
  EXPECT_EQ(v[3], 1.0f);
}

}  // namespace
}  // namespace engine

/*
 * Moves rigid bodies through the public component API and compares the resulting velocity,
 * position and rotation with values worked out by hand. A test opens a TestWorld first and builds
 * its balls and boxes after it, sets state on the Rigidbody, then runs a counted number of physics
 * steps. The expected numbers rest on a step of 0.02 s, so 50 steps make one second. Several
 * checks read a value with no step in between, which pins down the changes that must take effect
 * at once. Exact comparisons mark state that must not move at all, and tolerances mark integrated
 * results.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics/PhysicsTestKit.h"

namespace engine::test {
namespace {

struct DragCase {
  float drag;
  // Equals 1 - drag * 0.02, held at zero or above: drag 7.5 gives 1 - 0.15 = 0.85, while drag 60
  // would give -0.2 and becomes 0.
  float factorPerStep;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to show the parameter in
// failure messages instead of raw bytes.
void PrintTo(const DragCase& c, std::ostream* os) {
  *os << "drag" << c.drag;
}

class PhysicsDragTest : public ::testing::TestWithParam<DragCase> {};

// Linear and angular drag share one formula, so a single factor checks both. With drag 1, three
// steps take 10 to 10 * 0.98^3 = 9.412 and the spin of 2 to 1.882.
TEST_P(PhysicsDragTest, ScalesVelocityByOneMinusDragTimesStep) {
  TestWorld w;
  auto& body = *MakeBall("Ball", Vector3::zero()).GetComponent<Rigidbody>();
  body.SetDrag(GetParam().drag);
  body.SetAngularDrag(GetParam().drag);
  // Lifts the spin limit far above the 2 used here, so that drag alone can change the angular
  // velocity.
  body.SetMaxAngularVelocity(100.0f);
  body.SetVelocity({10, 0, 0});
  body.SetAngularVelocity({0, 2, 0});
  Steps(w, 3);
  const float f = std::pow(GetParam().factorPerStep, 3.0f);
  EXPECT_NEAR(body.velocity().x, 10.0f * f, 1e-4f);
  EXPECT_NEAR(body.angularVelocity().y, 2.0f * f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Drags, PhysicsDragTest,
                         ::testing::Values(DragCase{0.0f, 1.0f}, DragCase{1.0f, 0.98f},
                                           DragCase{7.5f, 0.85f},
                                           DragCase{60.0f, 0.0f}));  // clamped, never reversed

struct ForceCase {
  const char* name;
  ForceMode mode;
  // Force and Impulse divide by the mass, Acceleration and VelocityChange do not; Force and
  // Acceleration also scale by the step. The four results are therefore 0.1, 0.2, 5 and 10.
  float expectedSpeed;  // after one step, for 10 along x on 2 kg
};

void PrintTo(const ForceCase& c, std::ostream* os) {
  *os << c.name;
}

class PhysicsForceModeTest : public ::testing::TestWithParam<ForceCase> {};

// The mass of 2 is what separates the modes: with mass 1, Force would match Acceleration and
// Impulse would match VelocityChange. The second step catches a force that is left in the
// accumulator, which would double the speed.
TEST_P(PhysicsForceModeTest, ChangesVelocityAsTheModeSays) {
  TestWorld w;
  auto& body = *MakeBall("Ball", Vector3::zero()).GetComponent<Rigidbody>();
  body.SetMass(2.0f);
  body.AddForce({10, 0, 0}, GetParam().mode);
  Steps(w, 1);
  EXPECT_NEAR(body.velocity().x, GetParam().expectedSpeed, 1e-4f);
  // Forces last one step; the speed stays.
  Steps(w, 1);
  EXPECT_NEAR(body.velocity().x, GetParam().expectedSpeed, 1e-4f);
}

// The lambda turns the name field into the test suffix, so names must be unique and hold only
// characters GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(
    Modes, PhysicsForceModeTest,
    ::testing::Values(ForceCase{"Force", ForceMode::Force, 10.0f / 2.0f * 0.02f},
                      ForceCase{"Acceleration", ForceMode::Acceleration, 10.0f * 0.02f},
                      ForceCase{"Impulse", ForceMode::Impulse, 10.0f / 2.0f},
                      ForceCase{"VelocityChange", ForceMode::VelocityChange, 10.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsRigidbodyTest, RelativeForceAndTorqueUseTheBodyFrame) {
  TestWorld w;
  GameObject& ball = MakeBall("Ball", Vector3::zero());
  ball.transform().SetRotation(Quaternion::Euler(0, 90, 0));  // forward is +x
  auto& body = *ball.GetComponent<Rigidbody>();
  body.SetMaxAngularVelocity(100.0f);
  // Local +z becomes world +x under the 90 degree yaw, so the whole 3 must show up in x and
  // nothing in z.
  body.AddRelativeForce({0, 0, 3}, ForceMode::VelocityChange);
  body.AddTorque({0, 4, 0}, ForceMode::VelocityChange);
  Steps(w, 1);
  EXPECT_NEAR(body.velocity().x, 3.0f, 1e-4f);
  EXPECT_NEAR(body.velocity().z, 0.0f, 1e-4f);
  // No drag is set here, so the default angular drag of 0.05 applies for one step: 4 * 0.999 =
  // 3.996. The tolerance of 1e-3 is tight enough to tell this from an undamped 4.
  EXPECT_NEAR(body.angularVelocity().y, 4.0f * (1.0f - 0.05f * 0.02f), 1e-3f);
}

// No step runs here: an impulse has to change the velocity during the call itself.
TEST(PhysicsRigidbodyTest, ExplosionPushesAwayWithLinearFalloffAndLift) {
  TestWorld w;
  auto& near = *MakeBall("Near", {2, 0, 0}).GetComponent<Rigidbody>();
  auto& far = *MakeBall("Far", {0, 0, 8}).GetComponent<Rigidbody>();
  near.AddExplosionForce(10.0f, Vector3::zero(), 5.0f, 0.0f, ForceMode::Impulse);
  far.AddExplosionForce(10.0f, Vector3::zero(), 5.0f, 0.0f, ForceMode::Impulse);
  // The falloff uses the distance to the body's centre: 2 of 5 leaves 60 percent, so 6 at the
  // default mass of 1.
  EXPECT_NEAR(near.velocity().x, 10.0f * (1.0f - 2.0f / 5.0f), 1e-4f);
  // At distance 8 the body is outside the radius of 5 and must stay exactly at zero, not receive a
  // negative push.
  EXPECT_EQ(far.velocity(), Vector3::zero());

  auto& lifted = *MakeBall("Lifted", {0, 0, -2}).GetComponent<Rigidbody>();
  // The fourth argument, 3, adds lift. The ball sits level with the blast, so without it the push
  // would have no y part.
  lifted.AddExplosionForce(10.0f, Vector3::zero(), 5.0f, 3.0f, ForceMode::Impulse);
  EXPECT_LT(lifted.velocity().z, 0.0f);
  EXPECT_GT(lifted.velocity().y, 0.0f);
}

TEST(PhysicsRigidbodyTest, GravityCanBeSwitchedOffAndOn) {
  TestWorld w;
  auto& body = *MakeBall("Ball", {0, 10, 0}, 0.5f, false).GetComponent<Rigidbody>();
  Steps(w, 50);
  EXPECT_FLOAT_EQ(body.transform().position().y, 10.0f);
  body.SetUseGravity(true);
  Steps(w, 50);
  EXPECT_NEAR(body.velocity().y, -9.81f, 1e-3f);
  // Free fall for 1 s covers 9.81 / 2 = 4.905 m. One semi-implicit Euler update per 0.02 s step
  // would fall 5.003 m and miss the 0.05 tolerance, so the check asks for better integration than
  // that.
  EXPECT_NEAR(body.transform().position().y, 10.0f - 4.905f, 0.05f);
  Physics::SetGravity({0, 0, 0});
  // Gravity is global and changes while the body falls; the speed reached so far must stay,
  // neither growing nor being reset.
  const float vy = body.velocity().y;
  Steps(w, 10);
  EXPECT_NEAR(body.velocity().y, vy, 1e-4f);
}

TEST(PhysicsRigidbodyTest, BecomingKinematicStopsTheBodyAndKeepsItStill) {
  TestWorld w;
  GameObject& ball = MakeBall("Ball", Vector3::zero(), 0.5f, true);
  auto& body = *ball.GetComponent<Rigidbody>();
  body.SetVelocity({3, 0, 0});
  Steps(w, 5);
  body.SetKinematic(true);
  // Both velocities must read zero right after the switch, before any step has run.
  EXPECT_EQ(body.velocity(), Vector3::zero());
  EXPECT_EQ(body.angularVelocity(), Vector3::zero());
  const Vector3 at = ball.transform().position();
  Steps(w, 20);
  EXPECT_EQ(ball.transform().position(), at);
  body.SetVelocity({5, 0, 0});  // ignored while kinematic
  EXPECT_EQ(body.velocity(), Vector3::zero());

  // Kinematic and back at once: the body starts again from rest.
  body.SetKinematic(false);
  // Neither the 3 from before the switch nor the ignored 5 may come back. One step of gravity then
  // gives -0.1962 in y and nothing in x.
  EXPECT_EQ(body.velocity(), Vector3::zero());
  Steps(w, 1);
  EXPECT_NEAR(body.velocity().y, -9.81f * 0.02f, 1e-4f);
  EXPECT_NEAR(body.velocity().x, 0.0f, 1e-6f);
}

TEST(PhysicsRigidbodyTest, ConstraintsFreezeAxes) {
  TestWorld w;
  // Gravity is on for this ball, so only the frozen axis can hold y at 0; x stays free and covers
  // 2 * 25 * 0.02 = 1 m.
  auto& slider = *MakeBall("Slider", Vector3::zero(), 0.5f, true).GetComponent<Rigidbody>();
  slider.SetConstraints(RigidbodyConstraints::FreezePositionY);
  slider.SetVelocity({2, 0, 0});
  Steps(w, 25);
  EXPECT_FLOAT_EQ(slider.transform().position().y, 0.0f);
  EXPECT_NEAR(slider.transform().position().x, 1.0f, 1e-3f);

  auto& spinner = *MakeBall("Spinner", {0, 5, 0}).GetComponent<Rigidbody>();
  spinner.SetAngularVelocity({0, 3, 1});
  Steps(w, 1);
  // Freezing must clear the existing spin at once, and torque added while frozen must not turn the
  // body.
  spinner.SetConstraints(RigidbodyConstraints::FreezeRotation);
  EXPECT_EQ(spinner.angularVelocity(), Vector3::zero());
  const Quaternion attitude = spinner.transform().rotation();
  spinner.AddTorque({5, 5, 5}, ForceMode::Impulse);
  Steps(w, 10);
  EXPECT_EQ(spinner.angularVelocity(), Vector3::zero());
  EXPECT_EQ(spinner.transform().rotation(), attitude);
  spinner.SetConstraints(RigidbodyConstraints::None);
  // Once the constraint is lifted, torque works again within the call, with no step needed.
  spinner.AddTorque({0, 1, 0}, ForceMode::VelocityChange);
  EXPECT_GT(spinner.angularVelocity().y, 0.9f);
}

TEST(PhysicsRigidbodyTest, BodyFollowsItsTransformWhenCodeMovesIt) {
  TestWorld w;
  GameObject& ball = MakeBall("Ball", Vector3::zero());
  auto& body = *ball.GetComponent<Rigidbody>();
  body.SetVelocity({1, 0, 0});
  Steps(w, 10);
  ball.transform().SetPosition({0, 20, 0});
  Steps(w, 1);
  // The step takes the new transform pose first and then moves the body by 1 * 0.02. A body that
  // kept its own x of 0.2 would end near 0.22.
  EXPECT_NEAR(ball.transform().position().x, 0.02f, 1e-4f);
  EXPECT_NEAR(ball.transform().position().y, 20.0f, 1e-4f);
  EXPECT_NEAR(body.velocity().x, 1.0f, 1e-4f);  // teleporting keeps the velocity

  // The parent of the body moving counts too.
  GameObject& holder = GameObject::Create("Holder");
  ball.transform().SetParent(&holder.transform());
  // Only the holder is written to, so the body has to notice a change in its world pose, not just
  // in its local one.
  holder.transform().SetPosition({0, 0, 100});
  Steps(w, 1);
  EXPECT_NEAR(body.position().z, 100.0f, 1e-3f);
}

TEST(PhysicsRigidbodyTest, MovePositionSweepsAKinematicBodyAndTheTransformFollows) {
  TestWorld w;
  GameObject& platform = MakeBox("Platform", Vector3::zero(), {1, 1, 1});
  auto& body = platform.AddComponent<Rigidbody>();
  body.SetKinematic(true);
  // Both calls set targets that the next step reaches in full, and the velocity is derived from
  // the distance covered.
  body.MovePosition({1, 0, 0});
  body.MoveRotation(Quaternion::Euler(0, 90, 0));
  Steps(w, 1);
  EXPECT_NEAR(platform.transform().position().x, 1.0f, 1e-5f);
  EXPECT_EQ(platform.transform().rotation(), Quaternion::Euler(0, 90, 0));
  EXPECT_NEAR(body.velocity().x, 50.0f, 0.1f);  // 1 m in one 0.02 s step
}

TEST(PhysicsRigidbodyTest, TimeScaleZeroFreezesTheWorld) {
  TestWorld w;
  // Gravity and a velocity of 2 both act on the ball, so a single step run at scale 0 would break
  // the exact comparison below.
  GameObject& ball = MakeBall("Ball", Vector3::zero(), 0.5f, true);
  ball.GetComponent<Rigidbody>()->SetVelocity({2, 0, 0});
  w.Frames(3);
  const Vector3 at = ball.transform().position();
  Time::SetTimeScale(0.0f);
  w.Frames(30);
  EXPECT_EQ(ball.transform().position(), at);
  Time::SetTimeScale(1.0f);
  w.Frames(3);
  EXPECT_NE(ball.transform().position(), at);
}

TEST(PhysicsRigidbodyTest, ChildColliderJoinsTheParentsBody) {
  TestWorld w;
  MakeBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
  GameObject& cart = GameObject::Create("Cart");
  cart.transform().SetPosition({0, 3, 0});
  // Collider first, then the body: the body claims it.
  GameObject& wheel = MakeBox("Wheel", {0, 2, 0}, {1, 1, 1});
  // Parenting keeps the wheel's world position of y = 2, which fixes its local offset at -1 below
  // the cart.
  wheel.transform().SetParent(&cart.transform());
  auto& body = cart.AddComponent<Rigidbody>();
  EXPECT_EQ(wheel.GetComponent<BoxCollider>()->attachedRigidbody(), &body);
  Steps(w, 150);
  // The wheel rests on the ground, one metre below the cart's origin.
  EXPECT_NEAR(wheel.transform().position().y, 0.5f, 0.02f);
  // The ground's top is at y = 0, so the 1 m wheel settles with its centre at 0.5 and carries the
  // cart at 1.5.
  EXPECT_NEAR(cart.transform().position().y, 1.5f, 0.02f);

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::down(), 20.0f, hit));
  EXPECT_EQ(hit.collider, wheel.GetComponent<BoxCollider>());
  EXPECT_EQ(hit.rigidbody, &body);
  // The hit names the child as collider, but its transform is that of the object holding the body.
  EXPECT_EQ(hit.transform, &cart.transform());

  // Without the body the wheel is static where it stands.
  body.SetEnabled(false);
  EXPECT_EQ(wheel.GetComponent<BoxCollider>()->attachedRigidbody(), nullptr);
  // The ball lands on the wheel's top at y = 1 and rests one radius higher, at 1.5; had the wheel
  // vanished, it would reach the ground and rest at 0.5.
  GameObject& ball = MakeBall("Ball", {0, 3, 0}, 0.5f, true);
  Steps(w, 100);
  EXPECT_NEAR(ball.transform().position().y, 1.5f, 0.02f);
}

}  // namespace
}  // namespace engine::test

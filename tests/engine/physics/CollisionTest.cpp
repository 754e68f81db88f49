/*
 * Drives bodies into colliders and checks the messages that PhysicsRecorder components logged: how
 * many came, which object they name, and the relative velocity as the receiver sees it. Each test
 * creates its TestWorld before its objects and attaches recorders before the first step, so that
 * no message is missed. Counts are asserted before front() is read, since front() on an empty
 * vector is undefined.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics/PhysicsTestKit.h"

namespace engine::test {
namespace {

class PhysicsImpactSpeedTest : public ::testing::TestWithParam<float> {};

// A ball thrown at a static wall reports the speed it hit with, on both sides.
TEST_P(PhysicsImpactSpeedTest, ReportsTheRelativeVelocityBeforeTheImpact) {
  const float speed = GetParam();
  TestWorld w;
  GameObject& wall = MakeBox("Wall", {3, 0, 0}, {1, 4, 4});
  auto& wallLog = wall.AddComponent<PhysicsRecorder>();
  GameObject& ball = MakeBall("Ball", Vector3::zero());
  auto& ballLog = ball.AddComponent<PhysicsRecorder>();
  ball.GetComponent<Rigidbody>()->SetVelocity({speed, 0, 0});
  // The ball's surface starts at x = 0.5 and the wall's near face is at 2.5. At 5 m/s the 2 m gap
  // takes 0.4 s, or 20 steps; the other 20 give a wrong second message time to show.
  Steps(w, 40);

  ASSERT_EQ(ballLog.Count("collision"), 1);
  ASSERT_EQ(wallLog.Count("collision"), 1);
  EXPECT_EQ(ballLog.entries.front().other, "Wall");
  EXPECT_EQ(wallLog.entries.front().other, "Ball");
  // Seen from the ball the wall approaches; seen from the wall the ball does.
  EXPECT_NEAR(ballLog.relativeVelocities.front().x, -speed, 1e-4f);
  EXPECT_NEAR(wallLog.relativeVelocities.front().x, speed, 1e-4f);
  EXPECT_NEAR(ballLog.relativeVelocities.front().magnitude(), speed, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, PhysicsImpactSpeedTest, ::testing::Values(4.9f, 5.0f));

TEST(PhysicsCollisionTest, OneMessagePerPairForAManyPointContactAndNoneWhileResting) {
  TestWorld w;
  GameObject& ground = MakeBox("Ground", {0, -0.5f, 0}, {10, 1, 10});
  auto& groundLog = ground.AddComponent<PhysicsRecorder>();
  GameObject& crate = MakeBox("Crate", {0, 1, 0}, {1, 1, 1});
  crate.AddComponent<Rigidbody>();
  auto& crateLog = crate.AddComponent<PhysicsRecorder>();
  Steps(w, 150);

  ASSERT_EQ(crateLog.Count("collision"), 1);
  EXPECT_EQ(groundLog.Count("collision"), 1);
  const Collision& hit = crateLog.collisions.front();
  EXPECT_GE(hit.contacts.size(), 3u);  // a face landing flat
  for (const ContactPoint& contact : hit.contacts) {
    // From the ground towards the crate.
    EXPECT_NEAR(contact.normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(contact.point.y, 0.0f, 0.05f);
  }
  // The crate's underside falls from 0.5 to 0, which gives about sqrt(2 * 9.81 * 0.5) = 3.1 m/s.
  EXPECT_GT(hit.relativeVelocity.y, 3.0f);  // the ground rushes up at the falling crate
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
}

TEST(PhysicsCollisionTest, ChildColliderReportsItsBodyAsTheOtherObject) {
  TestWorld w;
  GameObject& wall = MakeBox("Wall", {3, 0, 0}, {1, 4, 4});
  auto& wallLog = wall.AddComponent<PhysicsRecorder>();
  GameObject& car = GameObject::Create("Car");
  auto& body = car.AddComponent<Rigidbody>();
  body.SetUseGravity(false);
  auto& carLog = car.AddComponent<PhysicsRecorder>();
  GameObject& shell = MakeBox("Shell", Vector3::zero(), {1, 1, 1});
  // Parented before the first step, so the shell's collider belongs to the car's body when the
  // wall is hit.
  shell.transform().SetParent(&car.transform());
  auto& shellLog = shell.AddComponent<PhysicsRecorder>();
  body.SetVelocity({5, 0, 0});
  Steps(w, 40);

  ASSERT_EQ(wallLog.Count("collision"), 1);
  const Collision& seen = wallLog.collisions.front();
  EXPECT_EQ(wallLog.entries.front().other, "Car");
  EXPECT_EQ(seen.rigidbody, &body);
  EXPECT_EQ(carLog.Count("collision"), 1);
  // The message goes to the object that holds the body, not to the child that holds the collider.
  EXPECT_TRUE(shellLog.entries.empty());
}

TEST(PhysicsCollisionTest, KinematicBodyPushesAndReportsItsSweepSpeed) {
  TestWorld w;
  GameObject& ball = MakeBall("Ball", {2, 0, 0});
  auto& ballLog = ball.AddComponent<PhysicsRecorder>();
  GameObject& pusher = MakeBox("Pusher", Vector3::zero(), {1, 1, 1});
  pusher.AddComponent<Rigidbody>().SetKinematic(true);
  // The pusher has no velocity set; its speed has to come from the 0.1 m moved per 0.02 s step.
  // The 1 m gap closes in about 10 steps, and the rest keep pushing.
  for (int i = 0; i < 30; ++i) {
    pusher.transform().Translate({0.1f, 0, 0});  // 5 m/s
    Steps(w, 1);
  }
  ASSERT_EQ(ballLog.Count("collision"), 1);
  EXPECT_NEAR(ballLog.relativeVelocities.front().x, 5.0f, 0.01f);
  EXPECT_GT(ball.GetComponent<Rigidbody>()->velocity().x, 4.0f);
}

}  // namespace
}  // namespace engine::test

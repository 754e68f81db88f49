#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTestKit.h"

namespace engine::test {
namespace {

// A 2 m trigger cube at the origin and a ball crossing it along x at 5 m/s: it first overlaps
// in step 16 and has left in step 47.
struct Crossing {
  GameObject& gate = MakeBox("Gate", Vector3::zero(), {2, 2, 2}, true);
  PhysicsRecorder& gateLog = gate.AddComponent<PhysicsRecorder>();
  GameObject& ball = MakeBall("Ball", {-3.05f, 0, 0});
  PhysicsRecorder& ballLog = ball.AddComponent<PhysicsRecorder>();

  Crossing() { ball.GetComponent<Rigidbody>()->SetVelocity({5, 0, 0}); }
};

void ExpectOneVisit(const PhysicsRecorder& log, const std::string& other) {
  ASSERT_EQ(log.Count("enter"), 1);
  ASSERT_EQ(log.Count("exit"), 1);
  const int enter = log.Steps("enter").front();
  const int exit = log.Steps("exit").front();
  EXPECT_EQ(enter, 16);
  EXPECT_EQ(exit, 47);
  std::vector<int> expected;
  for (int step = enter + 1; step < exit; ++step) expected.push_back(step);
  EXPECT_EQ(log.Steps("stay"), expected);
  for (const auto& entry : log.entries) EXPECT_EQ(entry.other, other);
}

class PhysicsCrossingTest : public ::testing::TestWithParam<bool> {};

// The ball's sphere on its own object (a plain Bullet shape), or on a child (a compound).
TEST_P(PhysicsCrossingTest, EnterOnceStayEveryStepExitOnceOnBothSides) {
  TestWorld w;
  Crossing c;
  std::string ballName = "Ball";
  if (GetParam()) {
    c.ball.RemoveComponent(*c.ball.GetComponent<SphereCollider>());
    GameObject& shell = GameObject::Create("Shell");
    shell.AddComponent<SphereCollider>().SetRadius(0.5f);
    shell.transform().SetParent(&c.ball.transform(), false);
    ballName = "Shell";
  }
  Steps(w, 60);
  ExpectOneVisit(c.gateLog, ballName);
  ExpectOneVisit(c.ballLog, "Gate");
  EXPECT_EQ(c.gateLog.Steps("enter"), c.ballLog.Steps("enter"));
}

INSTANTIATE_TEST_SUITE_P(Shapes, PhysicsCrossingTest, ::testing::Bool());

TEST(PhysicsTriggerTest, FastBodyThroughAThinVolumeEntersAndExitsOnce) {
  TestWorld w;
  GameObject& pad = MakeBox("Pad", Vector3::zero(), {0.3f, 4, 4}, true);
  auto& padLog = pad.AddComponent<PhysicsRecorder>();
  GameObject& ball = MakeBall("Ball", {-10, 0, 0}, 0.4f);
  ball.GetComponent<Rigidbody>()->SetVelocity({45, 0, 0});  // 0.3 m per internal step
  Steps(w, 30);
  EXPECT_EQ(padLog.Count("enter"), 1);
  EXPECT_EQ(padLog.Count("exit"), 1);
}

TEST(PhysicsTriggerTest, StayContinuesWhileTheBodySleeps) {
  TestWorld w;
  MakeBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
  GameObject& zone = MakeBox("Zone", {0, 1, 0}, {4, 4, 4}, true);
  auto& zoneLog = zone.AddComponent<PhysicsRecorder>();
  GameObject& ball = MakeBall("Ball", {0, 0.5f, 0}, 0.5f, true);
  Steps(w, 250);
  EXPECT_TRUE(ball.GetComponent<Rigidbody>()->IsSleeping());
  EXPECT_EQ(zoneLog.Count("enter"), 1);
  EXPECT_EQ(zoneLog.Count("stay"), 249);
  EXPECT_EQ(zoneLog.Count("exit"), 0);
}

struct SwitchOffCase {
  const char* name;
  std::function<void(Crossing&)> switchOff;
};

void PrintTo(const SwitchOffCase& c, std::ostream* os) {
  *os << c.name;
}

class PhysicsDisabledTriggerTest : public ::testing::TestWithParam<SwitchOffCase> {};

TEST_P(PhysicsDisabledTriggerTest, NeverReports) {
  TestWorld w;
  Crossing c;
  GetParam().switchOff(c);
  Steps(w, 60);
  EXPECT_TRUE(c.gateLog.entries.empty());
  EXPECT_TRUE(c.ballLog.entries.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsDisabledTriggerTest,
    ::testing::Values(SwitchOffCase{"TriggerCollider",
                                    [](Crossing& c) {
                                      c.gate.GetComponent<BoxCollider>()->SetEnabled(false);
                                    }},
                      SwitchOffCase{"BallCollider",
                                    [](Crossing& c) {
                                      c.ball.GetComponent<SphereCollider>()->SetEnabled(false);
                                    }},
                      SwitchOffCase{"BallObject", [](Crossing& c) { c.ball.SetActive(false); }},
                      SwitchOffCase{"IgnoredLayers",
                                    [](Crossing& c) {
                                      c.ball.SetLayer(9);
                                      Physics::IgnoreLayerCollision(0, 9);
                                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsTriggerTest, DisablingInsideAMessageEndsThePairWithOneExit) {
  TestWorld w;
  Crossing c;
  auto* box = c.gate.GetComponent<BoxCollider>();
  int stays = 0;
  c.gateLog.onStay = [&](PhysicsRecorder&, Collider&) {
    if (++stays == 5) box->SetEnabled(false);
  };
  Steps(w, 25);
  EXPECT_EQ(c.gateLog.Count("stay"), 5);
  EXPECT_EQ(c.gateLog.Count("exit"), 1);
  EXPECT_EQ(c.ballLog.Count("exit"), 1);
  const int ballStays = c.ballLog.Count("stay");
  EXPECT_LE(ballStays, 5);  // the ball's side of the fifth stay comes after the switch-off

  // Switched on again with the ball still inside: a fresh visit starts.
  box->SetEnabled(true);
  Steps(w, 1);
  EXPECT_EQ(c.gateLog.Count("enter"), 2);
  EXPECT_EQ(c.ballLog.Count("enter"), 2);
  Steps(w, 40);
  EXPECT_EQ(c.gateLog.Count("exit"), 2);
}

// The rule for a collider inside a trigger that stops taking part: the pair ends at once with
// one OnTriggerExit, to the receivers on either side still enabled on an active object (so a
// deactivated side, whose components are off, hears nothing; a destroyed one, still running
// until the frame's end, hears it). Back on while still inside, the pair enters afresh.
struct LeaveCase {
  const char* name;
  std::function<void(Crossing&)> switchOff;
  std::function<void(Crossing&)> switchOn;  // empty: it does not come back
  int gateExits;
  int ballExits;
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
  *os << c.name;
}

class PhysicsLeaveInsideTest : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(PhysicsLeaveInsideTest, OneExitAtOnceAndAFreshEnterWhenBack) {
  const LeaveCase& leave = GetParam();
  TestWorld w;
  Crossing c;
  const Handle<PhysicsRecorder> gateLog(&c.gateLog);
  const Handle<PhysicsRecorder> ballLog(&c.ballLog);
  Steps(w, 20);  // the ball is inside since step 16
  ASSERT_EQ(c.gateLog.Count("enter"), 1);
  leave.switchOff(c);
  EXPECT_EQ(c.gateLog.Count("exit"), leave.gateExits);
  EXPECT_EQ(c.ballLog.Count("exit"), leave.ballExits);
  const int gateStays = c.gateLog.Count("stay");
  const int ballStays = c.ballLog.Count("stay");
  Steps(w, 3);
  // A destroyed side is gone by now; the other one heard nothing more.
  for (const auto& [log, exits, stays] : {std::tuple{gateLog.get(), leave.gateExits, gateStays},
                                          std::tuple{ballLog.get(), leave.ballExits, ballStays}}) {
    if (!log) continue;
    EXPECT_EQ(log->Count("exit"), exits);
    EXPECT_EQ(log->Count("enter"), 1);
    EXPECT_EQ(log->Count("stay"), stays);
  }
  if (!leave.switchOn) return;

  leave.switchOn(c);
  Steps(w, 1);
  EXPECT_EQ(c.gateLog.Count("enter"), 2);
  EXPECT_EQ(c.ballLog.Count("enter"), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsLeaveInsideTest,
    ::testing::Values(
        LeaveCase{"BallColliderDisabled",
                  [](Crossing& c) { c.ball.GetComponent<SphereCollider>()->SetEnabled(false); },
                  [](Crossing& c) { c.ball.GetComponent<SphereCollider>()->SetEnabled(true); }, 1,
                  1},
        LeaveCase{"BallBodyDisabled",
                  [](Crossing& c) { c.ball.GetComponent<Rigidbody>()->SetEnabled(false); },
                  [](Crossing& c) { c.ball.GetComponent<Rigidbody>()->SetEnabled(true); }, 1, 1},
        LeaveCase{"BallDeactivated", [](Crossing& c) { c.ball.SetActive(false); },
                  [](Crossing& c) { c.ball.SetActive(true); }, 1, 0},
        LeaveCase{"BallDestroyed", [](Crossing& c) { Object::Destroy(c.ball); }, {}, 1, 1},
        LeaveCase{
            "BallColliderRemoved",
            [](Crossing& c) { c.ball.RemoveComponent(*c.ball.GetComponent<SphereCollider>()); },
            {},
            1,
            1},
        LeaveCase{"GateColliderDisabled",
                  [](Crossing& c) { c.gate.GetComponent<BoxCollider>()->SetEnabled(false); },
                  [](Crossing& c) { c.gate.GetComponent<BoxCollider>()->SetEnabled(true); }, 1, 1},
        LeaveCase{"GateDeactivated", [](Crossing& c) { c.gate.SetActive(false); },
                  [](Crossing& c) { c.gate.SetActive(true); }, 0, 1},
        LeaveCase{"GateDestroyed", [](Crossing& c) { Object::Destroy(c.gate); }, {}, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsTriggerTest, DestroyingItselfInsideItsOwnMessageIsSafe) {
  TestWorld w;
  Crossing c;
  c.gateLog.onEnter = [](PhysicsRecorder& self, Collider&) { Object::Destroy(self.gameObject()); };
  c.ballLog.onEnter = [](PhysicsRecorder& self, Collider&) {
    // The other side of the same pair destroys itself too, in the same dispatch.
    Object::Destroy(self.gameObject());
  };
  Steps(w, 60);
  EXPECT_EQ(GameObject::Find("Gate"), nullptr);
  EXPECT_EQ(GameObject::Find("Ball"), nullptr);
}

TEST(PhysicsTriggerTest, DestroyedObjectGetsNoMoreMessagesInLaterSteps) {
  TestWorld w;
  Crossing c;
  int ballStays = 0;
  c.ballLog.onStay = [&ballStays](PhysicsRecorder&, Collider&) { ++ballStays; };
  c.gateLog.onEnter = [](PhysicsRecorder&, Collider& other) {
    Object::Destroy(other.gameObject());
  };
  Steps(w, 15);
  // Steps 16 and 17 in one frame: the ball still exists in step 17 (destruction waits for the
  // frame's end), but its pair ended, with its exit, at the destroy.
  w.world().Step(0.04f);
  EXPECT_EQ(c.gateLog.Steps("enter"), std::vector<int>{16});
  EXPECT_EQ(c.gateLog.Count("stay"), 0);
  EXPECT_EQ(c.gateLog.Steps("exit"), std::vector<int>{16});  // at the Destroy
  EXPECT_EQ(ballStays, 0);
  EXPECT_EQ(GameObject::Find("Ball"), nullptr);
}

TEST(PhysicsTriggerTest, ObjectsCreatedInsideAMessageJoinAfterIt) {
  TestWorld w;
  Crossing c;
  PhysicsRecorder* second = nullptr;
  c.gateLog.onEnter = [&second](PhysicsRecorder&, Collider& other) {
    GameObject& more = MakeBox("More", other.transform().position(), {1, 1, 1}, true);
    second = &more.AddComponent<PhysicsRecorder>();
  };
  Steps(w, 60);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->Count("enter"), 1);
  EXPECT_EQ(second->Count("exit"), 1);
  EXPECT_EQ(c.ballLog.Count("enter"), 2);
}

TEST(PhysicsTriggerTest, ChildColliderReportsToItsBodyAndTriggerChildToBoth) {
  TestWorld w;
  GameObject& gate = MakeBox("Gate", Vector3::zero(), {2, 2, 2}, true);
  auto& gateLog = gate.AddComponent<PhysicsRecorder>();
  GameObject& car = GameObject::Create("Car");
  car.transform().SetPosition({-4, 0, 0});
  auto& body = car.AddComponent<Rigidbody>();
  body.SetUseGravity(false);
  auto& carLog = car.AddComponent<PhysicsRecorder>();
  GameObject& shell = MakeBox("Shell", {-4, 0, 0}, {1, 1, 1});
  shell.transform().SetParent(&car.transform());
  auto& shellLog = shell.AddComponent<PhysicsRecorder>();
  GameObject& sensor = MakeBox("Sensor", {-4, 0, 0}, {0.5f, 0.5f, 0.5f}, true);
  sensor.transform().SetParent(&car.transform());
  auto& sensorLog = sensor.AddComponent<PhysicsRecorder>();
  body.SetVelocity({5, 0, 0});
  Steps(w, 80);

  // The gate hears from both colliders of the car.
  EXPECT_EQ(gateLog.Count("enter"), 2);
  EXPECT_EQ(gateLog.Count("exit"), 2);
  // The body's object hears about both pairs; the solid child's own object hears nothing; the
  // trigger child hears about its own pair.
  EXPECT_EQ(carLog.Count("enter"), 2);
  EXPECT_EQ(carLog.Count("exit"), 2);
  EXPECT_TRUE(shellLog.entries.empty());
  EXPECT_EQ(sensorLog.Count("enter"), 1);
  EXPECT_EQ(sensorLog.Count("exit"), 1);
  for (const auto& entry : carLog.entries) EXPECT_EQ(entry.other, "Gate");
  // The car's own trigger never reports its own body.
  for (const auto& entry : sensorLog.entries) EXPECT_EQ(entry.other, "Gate");
}

TEST(PhysicsTriggerTest, StaticTriggerIgnoresStaticCollidersButSeesKinematicBodies) {
  TestWorld w;
  GameObject& zone = MakeBox("Zone", Vector3::zero(), {4, 4, 4}, true);
  auto& zoneLog = zone.AddComponent<PhysicsRecorder>();
  MakeBox("Wall", Vector3::zero(), {1, 1, 1});
  GameObject& mover = MakeBox("Mover", {-5, 0, 0}, {1, 1, 1});
  mover.AddComponent<Rigidbody>().SetKinematic(true);
  for (int i = 0; i < 50; ++i) {
    mover.transform().Translate({0.2f, 0, 0});
    Steps(w, 1);
  }
  EXPECT_EQ(zoneLog.Count("enter"), 1);
  EXPECT_EQ(zoneLog.Count("exit"), 1);
  for (const auto& entry : zoneLog.entries) EXPECT_EQ(entry.other, "Mover");
}

}  // namespace
}  // namespace engine::test

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics/PhysicsTestKit.h"

namespace engine::test {
namespace {

// Pulls down on its body with a steady force every fixed step.
class Puller : public Component {
 public:
  float force = 0.0f;
  void FixedUpdate() override {
    if (auto* body = GetComponent<Rigidbody>()) body->AddForce({0, -force, 0});
  }
};

struct BreakCase {
  float breakForce;
  bool breaks;
};

void PrintTo(const BreakCase& c, std::ostream* os) {
  *os << "breakForce" << c.breakForce;
}

class PhysicsJointBreakTest : public ::testing::TestWithParam<BreakCase> {};

// A 1 kg weight hangs from the world on a fixed joint and is pulled down with 100 N: the joint
// carries about 110 N.
TEST_P(PhysicsJointBreakTest, BreaksOnlyAboveItsForceAndReportsOnce) {
  TestWorld w;
  GameObject& weight = MakeBall("Weight", {0, 5, 0}, 0.5f, true);
  auto& joint = weight.AddComponent<FixedJoint>();
  joint.SetBreakForce(GetParam().breakForce);
  auto& log = weight.AddComponent<PhysicsRecorder>();
  Steps(w, 20);
  EXPECT_NEAR(weight.transform().position().y, 5.0f, 0.01f);
  EXPECT_NEAR(joint.currentForce(), 9.81f, 0.5f);
  EXPECT_TRUE(log.entries.empty());

  weight.AddComponent<Puller>().force = 100.0f;
  Steps(w, 30);
  if (GetParam().breaks) {
    ASSERT_EQ(log.Count("break"), 1);
    EXPECT_GT(std::stof(log.entries.front().other), GetParam().breakForce);
    EXPECT_EQ(weight.GetComponent<FixedJoint>(), nullptr);  // the joint is gone
    EXPECT_LT(weight.transform().position().y, 4.0f);
  } else {
    EXPECT_TRUE(log.entries.empty());
    EXPECT_NEAR(weight.transform().position().y, 5.0f, 0.01f);
    EXPECT_TRUE(joint.isConnected());
  }
}

INSTANTIATE_TEST_SUITE_P(Forces, PhysicsJointBreakTest,
                         ::testing::Values(BreakCase{50.0f, true}, BreakCase{200.0f, false}));

TEST(PhysicsJointTest, FixedJointCarriesTheConnectedBody) {
  TestWorld w;
  GameObject& anchor = MakeBall("Anchor", {0, 5, 0});
  anchor.GetComponent<Rigidbody>()->SetKinematic(true);
  GameObject& trailer = MakeBall("Trailer", {2, 5, 0}, 0.5f, true);
  trailer.AddComponent<FixedJoint>().SetConnectedBody(anchor.GetComponent<Rigidbody>());
  for (int i = 0; i < 25; ++i) {
    anchor.transform().Translate({0, 0, 0.04f});  // 2 m/s along z
    Steps(w, 1);
  }
  EXPECT_NEAR(trailer.transform().position().z, 1.0f, 0.05f);
  EXPECT_NEAR(trailer.transform().position().x, 2.0f, 0.05f);
  EXPECT_NEAR(trailer.transform().position().y, 5.0f, 0.05f);
}

TEST(PhysicsJointTest, HingeTurnsFreelyAboutItsAxisOnly) {
  TestWorld w;
  GameObject& door = MakeBox("Door", {1, 5, 0}, {2, 0.2f, 0.2f});
  auto& body = door.AddComponent<Rigidbody>();
  body.SetUseGravity(false);
  auto& hinge = door.AddComponent<HingeJoint>();
  hinge.SetAnchor({-1, 0, 0});
  hinge.SetAxis(Vector3::up());
  body.SetVelocity({0, 1, 1});  // the joint takes the part that does not turn about y
  Steps(w, 25);
  const Vector3 hingePoint = door.transform().TransformPoint({-1, 0, 0});
  EXPECT_NEAR(hingePoint.x, 0.0f, 0.02f);
  EXPECT_NEAR(hingePoint.y, 5.0f, 0.02f);
  EXPECT_NEAR(hingePoint.z, 0.0f, 0.02f);
  EXPECT_GT(std::abs(door.transform().eulerAngles().y - 0.0f), 5.0f);
  EXPECT_NEAR(std::abs(body.angularVelocity().x) + std::abs(body.angularVelocity().z), 0.0f, 0.02f);
}

TEST(PhysicsJointTest, DisabledBodyReleasesItsJointsAndTeardownIsClean) {
  TestWorld w;
  GameObject& a = MakeBall("A", {0, 5, 0});
  GameObject& b = MakeBall("B", {1, 5, 0}, 0.5f, true);
  auto& joint = b.AddComponent<FixedJoint>();
  joint.SetConnectedBody(a.GetComponent<Rigidbody>());
  Steps(w, 1);
  EXPECT_TRUE(joint.isConnected());
  a.SetActive(false);
  EXPECT_FALSE(joint.isConnected());
  Steps(w, 10);
  EXPECT_FALSE(joint.isConnected());  // waits for its body
  a.SetActive(true);
  Steps(w, 1);
  EXPECT_TRUE(joint.isConnected());
  Object::Destroy(a);
  Steps(w, 2);  // gone at the end of the first frame; rebuilt in the second
  // With its connected body gone the joint holds on to the world.
  EXPECT_TRUE(joint.isConnected());
}

}  // namespace
}  // namespace engine::test

/*
 * Changes objects while the simulation is running (switching them off, removing components,
 * moving, rescaling, destroying) and checks that the physics world follows. The evidence is mostly
 * downward rays whose start and length are picked so that a hit or a miss can mean one thing only.
 * Some changes must show in the very next query, others after a step or a frame, so the Steps and
 * Frames calls between a change and its check are part of what is tested. Each test has its own
 * TestWorld, which must exist before the objects are made.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics/PhysicsTestKit.h"

namespace engine::test {
namespace {

TEST(PhysicsLifetimeTest, ActivationAndRemovalKeepBulletInStep) {
  TestWorld w;
  MakeBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
  GameObject& car = GameObject::Create("Car");
  car.transform().SetPosition({0, 2, 0});
  auto& body = car.AddComponent<Rigidbody>();
  GameObject& shell = MakeBox("Shell", {0, 2, 0}, {2, 1, 4});
  shell.transform().SetParent(&car.transform());
  // Two seconds are enough for the car to fall 1.5 m and settle with the 1 m high shell on the
  // ground, its centre at y = 0.5.
  Steps(w, 100);
  EXPECT_NEAR(car.transform().position().y, 0.5f, 0.02f);

  // Off and on again: the body comes back with its collider, at rest where it was.
  car.SetActive(false);
  // The ray ends at y = 5 - 4.2 = 0.8, below the shell's top at 1 but above the ground at 0. It
  // can therefore hit only the shell, and a longer ray would find the ground and hide a failure.
  EXPECT_FALSE(Physics::Raycast({0, 5, 0}, Vector3::down(), 4.2f));
  car.SetActive(true);
  EXPECT_TRUE(Physics::Raycast({0, 5, 0}, Vector3::down(), 4.2f));
  Steps(w, 20);
  EXPECT_NEAR(car.transform().position().y, 0.5f, 0.02f);

  // Removing the body leaves its collider static; removing the collider leaves nothing.
  car.RemoveComponent(body);
  // A frame has to run before the component counts as gone.
  w.Frames(1);
  EXPECT_EQ(car.GetComponent<Rigidbody>(), nullptr);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 5, 0}, Vector3::down(), 4.2f, hit));
  // The collider is still hit but no longer belongs to a body.
  EXPECT_EQ(hit.rigidbody, nullptr);
  shell.RemoveComponent(*shell.GetComponent<BoxCollider>());
  w.Frames(1);
  EXPECT_FALSE(Physics::Raycast({0, 5, 0}, Vector3::down(), 4.2f));
}

TEST(PhysicsLifetimeTest, ChildMovedWithinItsBodyMovesItsShape) {
  TestWorld w;
  MakeBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
  GameObject& car = GameObject::Create("Car");
  // At this height the wheels' undersides are at y = 0 already, so the car starts in contact
  // rather than falling.
  car.transform().SetPosition({0, 1, 0});
  car.AddComponent<Rigidbody>();
  auto& carLog = car.AddComponent<PhysicsRecorder>();
  for (float x : {-2.0f, 2.0f}) {
    GameObject& wheel = MakeBox("Wheel", {x, 0.5f, 0}, {1, 1, 1});
    wheel.transform().SetParent(&car.transform());
  }
  GameObject& mast = MakeBox("Mast", {0, 2, 0}, {0.2f, 1, 0.2f});
  mast.transform().SetParent(&car.transform());
  Steps(w, 100);
  const int landings = carLog.Count("collision");
  // One message per wheel: both colliders belong to the same body but each makes its own pair with
  // the ground.
  EXPECT_EQ(landings, 2);
  // With the car at y = 1 this puts the mast at about (0, 4, 5) in the world, where no other shape
  // of the car is.
  mast.transform().SetLocalPosition({0, 3, 5});
  Steps(w, 1);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 10, 5}, Vector3::down(), 20.0f, hit));
  // The ground also lies under this ray, so a hit alone would prove nothing; the name shows that
  // the mast was found.
  EXPECT_EQ(hit.collider->name(), "Mast");
  // The ray stops at y = 0.9, above the ground but below the mast's old place at 1.5 to 2.5, so a
  // miss means that no shape stayed behind.
  EXPECT_FALSE(Physics::Raycast({0, 10, 0}, Vector3::down(), 9.1f));
  Steps(w, 10);
  // Rebuilding the body's shapes must not drop the wheel contacts, or they would be reported as
  // new landings.
  EXPECT_EQ(carLog.Count("collision"), landings);  // the wheels never left the ground
}

TEST(PhysicsLifetimeTest, RemovedSupportWakesASleepingBody) {
  TestWorld w;
  GameObject& shelf = MakeBox("Shelf", {0, -0.5f, 0}, {4, 1, 4});
  GameObject& ball = MakeBall("Ball", {0, 0.5f, 0}, 0.5f, true);
  Steps(w, 200);
  // The precondition of the test: a ball still awake would fall anyway and prove nothing about
  // waking.
  ASSERT_TRUE(ball.GetComponent<Rigidbody>()->IsSleeping());
  shelf.SetActive(false);
  // In 0.4 s of free fall the ball drops about 0.8 m, from y = 0.5 to about -0.3.
  Steps(w, 20);
  EXPECT_LT(ball.transform().position().y, 0.0f);
}

TEST(PhysicsLifetimeTest, ShapesFollowScaleAndParameterChanges) {
  TestWorld w;
  GameObject& block = MakeBox("Block", Vector3::zero(), {1, 1, 1});
  auto& box = *block.GetComponent<BoxCollider>();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 5, 0}, Vector3::down(), 10.0f, hit));
  EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
  // Size and centre changes must show in the next query without a step. The top goes from 0.5 to 3
  // / 2 = 1.5, and with the centre raised by 1 to 2.5.
  box.SetSize({1, 3, 1});
  ASSERT_TRUE(Physics::Raycast({0, 5, 0}, Vector3::down(), 10.0f, hit));
  EXPECT_NEAR(hit.point.y, 1.5f, 1e-3f);
  box.SetCenter({0, 1, 0});
  ASSERT_TRUE(Physics::Raycast({0, 5, 0}, Vector3::down(), 10.0f, hit));
  EXPECT_NEAR(hit.point.y, 2.5f, 1e-3f);
  block.transform().SetLocalScale({1, 2, 1});
  // The scale is changed on the transform, not on the collider, and is checked after a step. It
  // applies to centre and size alike: the top is (1 + 1.5) * 2 = 5 and the bottom (1 - 1.5) * 2 =
  // -1.
  Steps(w, 1);
  // Starts higher than the rays before, because the top of the box has now reached their starting
  // height of 5.
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::down(), 20.0f, hit));
  EXPECT_NEAR(hit.point.y, 5.0f, 1e-3f);
  EXPECT_NEAR(box.bounds().max().y, 5.0f, 1e-3f);
  EXPECT_NEAR(box.bounds().min().y, -1.0f, 1e-3f);

  // Becoming a trigger takes it out of plain rays.
  box.SetIsTrigger(true);
  EXPECT_FALSE(Physics::Raycast({0, 10, 0}, Vector3::down(), 20.0f));
}

// The world tears down with bodies, child colliders, triggers and joints alive, in whatever
// order the objects go; run under the sanitizers this shows no use after free.
// A crate on a shelf at x = 10 is destroyed in a fixed step of a two-step frame. From the
// Destroy on, no query sees it: not where it stood, nor at the origin, where its local pose
// would put it if it were detached losing its world pose.
TEST(PhysicsLifetimeTest, DestroyedChildLeavesQueriesAtOnceAndNeverMoves) {
  struct Prober : Component {
    GameObject* crate = nullptr;
    std::vector<bool> atShelf;
    std::vector<bool> atOrigin;
    void FixedUpdate() override {
      if (crate) {
        Object::Destroy(*crate);
        // Cleared so that the second fixed step does not destroy the same object again through an
        // old pointer.
        crate = nullptr;
      }
      // Queried from inside the fixed step, right after the Destroy, when the frame that removes
      // the object has not ended yet.
      atShelf.push_back(Physics::Raycast({10, 5, 0}, Vector3::down(), 10.0f));
      atOrigin.push_back(Physics::Raycast({0, 5, 0}, Vector3::down(), 10.0f));
    }
  };
  TestWorld w;
  GameObject& shelf = GameObject::Create("Shelf");
  shelf.transform().SetPosition({10, 0, 0});
  GameObject& crate = MakeBox("Crate", {10, 0, 0}, {1, 1, 1});
  crate.transform().SetParent(&shelf.transform());
  auto& prober = GameObject::Create("Prober").AddComponent<Prober>();
  Steps(w, 1);
  // Shows that the ray does find the crate beforehand, so the misses below are due to the Destroy.
  ASSERT_TRUE(Physics::Raycast({10, 5, 0}, Vector3::down(), 10.0f));

  prober.crate = &crate;
  // Drops the result of the warm-up step, leaving just the two entries of the frame under test.
  prober.atShelf.clear();
  prober.atOrigin.clear();
  // One frame of 0.04 s holds two fixed steps of 0.02 s, so the second runs while the destroyed
  // crate waits for the end of the frame.
  w.world().Step(0.04f);
  EXPECT_EQ(prober.atShelf, (std::vector<bool>{false, false}));
  EXPECT_EQ(prober.atOrigin, (std::vector<bool>{false, false}));
  EXPECT_FALSE(Physics::Raycast({0, 5, 0}, Vector3::down(), 10.0f));
  EXPECT_TRUE(Physics::OverlapSphere({10, 0, 0}, 1.0f).empty());
}

// Code changes a static box under a plain parent at x = 10 (the box's own world pose stays
// (10, 0, 0) unless the case moves it); the next step files it where it now is.
struct CodeChangeCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table must not capture anything; what they
  // need comes in as arguments.
  void (*change)(GameObject& parent, GameObject& box, GameObject& elsewhere);
  Vector3 expectedAt;  // where a downward ray finds the box afterwards
  bool hitByDefaultMask = true;
};

void PrintTo(const CodeChangeCase& c, std::ostream* os) {
  *os << c.name;
}

class PhysicsCodeChangeTest : public ::testing::TestWithParam<CodeChangeCase> {};

TEST_P(PhysicsCodeChangeTest, TheNextStepSeesWhatCodeChanged) {
  const CodeChangeCase& c = GetParam();
  TestWorld w;
  GameObject& parent = GameObject::Create("Parent");
  parent.transform().SetPosition({10, 0, 0});
  GameObject& box = MakeBox("Box", {10, 0, 0}, {1, 1, 1});
  box.transform().SetParent(&parent.transform());
  GameObject& elsewhere = GameObject::Create("Elsewhere");
  elsewhere.transform().SetPosition({-20, 0, 0});
  // Lets the world take in the box at its first place, so that the change is made to a collider it
  // already knows.
  Steps(w, 2);
  c.change(parent, box, elsewhere);
  Steps(w, 1);
  const Vector3 above = c.expectedAt + Vector3(0, 5, 0);
  // The old place must be empty, except in the case where the box stays there and changes only its
  // layer.
  if (c.expectedAt != Vector3(10, 0, 0)) {
    EXPECT_FALSE(Physics::Raycast({10, 5, 0}, Vector3::down(), 10.0f, Physics::kAllLayers));
  }
  RaycastHit hit;
  // An equality, not a plain expectation of a hit: the layer case must be missed here and found by
  // the ray below, which takes all layers.
  EXPECT_EQ(Physics::Raycast(above, Vector3::down(), 10.0f, hit), c.hitByDefaultMask);
  ASSERT_TRUE(Physics::Raycast(above, Vector3::down(), 10.0f, hit, Physics::kAllLayers));
  EXPECT_EQ(hit.collider->name(), "Box");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsCodeChangeTest,
    ::testing::Values(CodeChangeCase{"BoxMoved",
                                     [](GameObject&, GameObject& box, GameObject&) {
                                       box.transform().SetPosition({0, 0, 30});
                                     },
                                     {0, 0, 30}},
                      CodeChangeCase{"ParentMoved",
                                     [](GameObject& parent, GameObject&, GameObject&) {
                                       parent.transform().SetPosition({0, 0, -30});
                                     },
                                     {0, 0, -30}},
                      CodeChangeCase{"Reparented",
                                     [](GameObject&, GameObject& box, GameObject& elsewhere) {
                                       // False keeps the local pose, which is zero under the first
                                       // parent, so the box jumps to the new parent's position at
                                       // x = -20.
                                       box.transform().SetParent(&elsewhere.transform(), false);
                                     },
                                     {-20, 0, 0}},
                      CodeChangeCase{"ParentRescaled",
                                     [](GameObject& parent, GameObject& box, GameObject&) {
                                       box.transform().SetLocalPosition({1, 0, 0});
                                       // The local offset of 1 is scaled too: 10 + 1 * 4 = 14. The
                                       // box is then 4 m wide, from 12 to 16, and clears the old
                                       // place at 10.
                                       parent.transform().SetLocalScale({4, 4, 4});
                                     },
                                     {14, 0, 0}},
                      CodeChangeCase{
                          "MovedToIgnoreRaycast",
                          [](GameObject&, GameObject& box, GameObject&) { box.SetLayer(2); },
                          {10, 0, 0},
                          false}),
    [](const auto& info) { return std::string(info.param.name); });

// Has no expectations: it passes if both teardowns finish without a crash or a sanitizer report.
TEST(PhysicsLifetimeTest, WorldTeardownWithEverythingAlive) {
  for (int order = 0; order < 2; ++order) {
    auto w = std::make_unique<TestWorld>();
    MakeBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    MakeBox("Zone", {0, 1, 0}, {4, 4, 4}, true);
    GameObject& a = MakeBall("A", {0, 1, 0}, 0.5f, true);
    GameObject& b = MakeBall("B", {1.5f, 1, 0}, 0.5f, true);
    GameObject& child = MakeBox("Child", {1.5f, 2, 0}, {0.5f, 0.5f, 0.5f});
    child.transform().SetParent(order == 0 ? &b.transform() : &a.transform());
    b.AddComponent<FixedJoint>().SetConnectedBody(a.GetComponent<Rigidbody>());
    Steps(*w, 10);
    // No frame runs after this, so the world goes down with the destruction of a joint's connected
    // body, and of the child under it, just requested.
    if (order == 1) Object::Destroy(a);
    w.reset();
  }
}

}  // namespace
}  // namespace engine::test

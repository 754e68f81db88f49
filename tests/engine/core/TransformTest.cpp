/*
 * Checks the transform hierarchy: parenting, sibling order, rotation, conversions between spaces,
 * and the world pose that is cached below a moving parent. Most tests set up a pose with
 * right-angle turns, so the expected vectors can be worked out by hand. A yaw of 90 degrees turns
 * +z into +x and +x into -z, and many of the expected values rest on that. The last test instead
 * recomputes each world pose from the local poses and compares it with what the transform reports.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "tests/support/TestWorld.h"

namespace engine::test {
namespace {

// Compares each component within 1e-4, since turns leave small float errors, and prints the whole
// vector on a failure.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << actual;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << actual;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << actual;
}

class TransformTest : public ::testing::Test {
 protected:
  TestWorld world_;
  Transform& parent_ = GameObject::Create("parent").transform();
  Transform& child_ = GameObject::Create("child").transform();
};

TEST_F(TransformTest, SetParentKeepsOrReplacesTheWorldPose) {
  parent_.SetPosition({10, 0, 0});
  parent_.SetRotation(Quaternion::Euler(0, 90, 0));
  parent_.SetLocalScale({2, 2, 2});
  child_.SetPosition({10, 0, 5});

  child_.SetParent(&parent_, true);
  // The child lies 5 along world +z from the parent. The parent's yaw makes that its own -x, and
  // its scale of 2 halves the distance, hence -2.5. The local scale must become 0.5 for the world
  // scale to stay 1.
  ExpectNear(child_.position(), {10, 0, 5});
  ExpectNear(child_.localPosition(), {-2.5f, 0, 0});
  ExpectNear(child_.lossyScale(), {1, 1, 1});

  child_.SetParent(nullptr, true);
  child_.SetLocalPosition({0, 0, 1});
  // With false the local pose is kept and the world pose follows from it. One unit forward becomes
  // 2 along +x, added to the parent's 10.
  child_.SetParent(&parent_, false);
  ExpectNear(child_.localPosition(), {0, 0, 1});
  ExpectNear(child_.position(), {12, 0, 0});  // parent's forward is +x, scaled by 2
}

TEST_F(TransformTest, ChildrenByIndexAndRoot) {
  Transform& second = GameObject::Create("second").transform();
  child_.SetParent(&parent_);
  second.SetParent(&parent_);
  ASSERT_EQ(parent_.childCount(), 2);
  EXPECT_EQ(parent_.GetChild(0), &child_);
  EXPECT_EQ(parent_.GetChild(1), &second);
  // An index past the last child gives null.
  EXPECT_EQ(parent_.GetChild(2), nullptr);
  EXPECT_EQ(&second.root(), &parent_);
  EXPECT_EQ(parent_.Find("second"), &second);
  // Moving second to the front pushes child_ to index 1.
  second.SetAsFirstSibling();
  EXPECT_EQ(parent_.GetChild(0), &second);
  parent_.SetParent(&child_);  // a cycle is refused
  EXPECT_EQ(parent_.parent(), nullptr);
}

TEST_F(TransformTest, RotateInOwnAndWorldSpace) {
  Transform& t = child_;
  t.SetRotation(Quaternion::Euler(0, 0, 90));
  t.Rotate(Vector3::right(), 90, Space::Self);
  // Own x points along world +y and own down along world +x; pitching turns forward there.
  ExpectNear(t.forward(), {1, 0, 0});
  t.SetRotation(Quaternion::identity());
  t.Rotate(Vector3::up(), 90, Space::World);
  ExpectNear(t.forward(), {1, 0, 0});
  // This overload takes Euler angles. The yaw of -90 undoes the turn before it and brings forward
  // back to +z.
  t.Rotate({0, -90, 0}, Space::World);
  ExpectNear(t.forward(), {0, 0, 1});
}

TEST_F(TransformTest, RotateAroundLookAtAndConversions) {
  child_.SetPosition({5, 0, 0});
  child_.RotateAround(Vector3::zero(), Vector3::up(), 90);
  // A quarter turn about the up axis through the origin carries +x to -z, and the distance of 5 is
  // kept.
  ExpectNear(child_.position(), {0, 0, -5});

  child_.SetPosition({0, 0, 0});
  child_.LookAt(Vector3{-3, 0, 0});
  ExpectNear(child_.forward(), {-1, 0, 0});

  parent_.SetPosition({1, 2, 3});
  parent_.SetRotation(Quaternion::Euler(0, -90, 0));
  // A yaw of -90 turns (0, 0, 1) into (-1, 0, 0), and adding the position (1, 2, 3) gives (0, 2,
  // 3). The direction conversion further down leaves the position out.
  ExpectNear(parent_.TransformPoint({0, 0, 1}), {0, 2, 3});
  ExpectNear(parent_.InverseTransformPoint({0, 2, 3}), {0, 0, 1});
  ExpectNear(parent_.InverseTransformDirection({-1, 0, 0}), {0, 0, 1});
}

TEST_F(TransformTest, ModifyingBumpsTheVersion) {
  const auto before = child_.version();
  child_.SetPosition({1, 0, 0});
  EXPECT_GT(child_.version(), before);
}

// The world pose from the local poses up the chain, worked out afresh.
Matrix4x4 ChainMatrix(const Transform& t) {
  // The parent's matrix goes on the left, so a point passes through the local pose first and then
  // through each ancestor. At a root the local matrix is already the world matrix.
  const Matrix4x4 local = Matrix4x4::TRS(t.localPosition(), t.localRotation(), t.localScale());
  return t.parent() ? ChainMatrix(*t.parent()) * local : local;
}

void ExpectPoseMatchesChain(const Transform& t) {
  const Matrix4x4 chain = ChainMatrix(t);
  ExpectNear(t.position(), chain.MultiplyPoint3x4(Vector3::zero()));
  // MultiplyVector carries the scale along, so the result is normalized before it is compared with
  // the unit forward vector.
  ExpectNear(t.forward(), chain.MultiplyVector(Vector3::forward()).normalized());
  ExpectNear(t.TransformPoint({1, 2, 3}), chain.MultiplyPoint3x4({1, 2, 3}));
  const Matrix4x4& cached = t.localToWorldMatrix();
  // A single position, rotation and scale can stand for the whole chain here because the test uses
  // even scales. Turning below an uneven scale would add shear, which these three cannot express.
  const Matrix4x4 expected = Matrix4x4::TRS(t.position(), t.rotation(), t.lossyScale());
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(cached.m[i], expected.m[i], 1e-4f) << "element " << i;
}

TEST_F(TransformTest, CachedWorldPoseFollowsEveryChangeAboveIt) {
  Transform& grandchild = GameObject::Create("grandchild").transform();
  Transform& other = GameObject::Create("other").transform();
  other.SetPosition({-4, 1, 2});
  other.SetRotation(Quaternion::Euler(0, -30, 0));
  child_.SetParent(&parent_, false);
  child_.SetLocalPosition({0, 0, 2});
  grandchild.SetParent(&child_, false);
  grandchild.SetLocalPosition({1, 0, 0});

  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  // The changes build on one another and run in this order, each starting from the pose the last
  // one left.
  const std::vector<Change> changes = {
      {"root moved",
       [&] {
         parent_.SetPosition({5, 0, 0});
       }},
      {"root turned", [&] { parent_.SetRotation(Quaternion::Euler(0, 90, 0)); }},
      {"root scaled",
       [&] {
         parent_.SetLocalScale({2, 2, 2});
       }},
      {"middle moved",
       [&] {
         child_.Translate({0, 1, 0});
       }},
      {"middle re-parented", [&] { child_.SetParent(&other, false); }},
      {"middle re-parented keeping its pose", [&] { child_.SetParent(&parent_, true); }},
      {"new parent moved",
       [&] {
         // By now child_ is back under parent_, so moving other must not reach the grandchild.
         other.SetPosition({0, 3, 0});
       }},
      {"old parent moved back",
       [&] {
         parent_.SetPosition({-1, 0, 0});
       }},
      {"middle detached", [&] { child_.SetParent(nullptr, false); }},
      {"middle moved alone",
       [&] {
         child_.SetPosition({7, 7, 7});
       }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    ExpectPoseMatchesChain(grandchild);  // read, so the cache is filled before the change
    // Every change is made above the grandchild, so its pose has to follow while its version stays
    // the same.
    const auto ownVersion = grandchild.version();
    change.apply();
    ExpectPoseMatchesChain(grandchild);
    ExpectPoseMatchesChain(child_);
    // Only its own changes bump its version; physics walks the chain for the rest.
    EXPECT_EQ(grandchild.version(), ownVersion);
  }
}

}  // namespace
}  // namespace engine::test

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/support/TestWorld.h"

namespace engine::test {
namespace {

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
  ExpectNear(child_.position(), {10, 0, 5});
  ExpectNear(child_.localPosition(), {-2.5f, 0, 0});
  ExpectNear(child_.lossyScale(), {1, 1, 1});

  child_.SetParent(nullptr, true);
  child_.SetLocalPosition({0, 0, 1});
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
  EXPECT_EQ(parent_.GetChild(2), nullptr);
  EXPECT_EQ(&second.root(), &parent_);
  EXPECT_EQ(parent_.Find("second"), &second);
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
  t.Rotate({0, -90, 0}, Space::World);
  ExpectNear(t.forward(), {0, 0, 1});
}

TEST_F(TransformTest, RotateAroundLookAtAndConversions) {
  child_.SetPosition({5, 0, 0});
  child_.RotateAround(Vector3::zero(), Vector3::up(), 90);
  ExpectNear(child_.position(), {0, 0, -5});

  child_.SetPosition({0, 0, 0});
  child_.LookAt(Vector3{-3, 0, 0});
  ExpectNear(child_.forward(), {-1, 0, 0});

  parent_.SetPosition({1, 2, 3});
  parent_.SetRotation(Quaternion::Euler(0, -90, 0));
  ExpectNear(parent_.TransformPoint({0, 0, 1}), {0, 2, 3});
  ExpectNear(parent_.InverseTransformPoint({0, 2, 3}), {0, 0, 1});
  ExpectNear(parent_.InverseTransformDirection({-1, 0, 0}), {0, 0, 1});
}

TEST_F(TransformTest, ModifyingBumpsTheVersion) {
  const auto before = child_.version();
  child_.SetPosition({1, 0, 0});
  EXPECT_GT(child_.version(), before);
}

}  // namespace
}  // namespace engine::test

/*
 * Checks what rays, sphere overlaps and layer rules find or leave out, using boxes whose faces lie
 * at known distances. Row lays out the shared scene for the ray and overlap tests, and RayCase
 * varies length, mask and trigger handling over it. Lengths and radii sit just short of and just
 * past a face, so moving an object in Row means working out the expected numbers again. A
 * TestWorld has to exist before Row or any other object is made.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics/PhysicsTestKit.h"

namespace engine::test {
namespace {

TEST(PhysicsLayerMaskTest, NamesAndMasks) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
  EXPECT_EQ(LayerMask::NameToLayer("AI"), 8);
  EXPECT_EQ(LayerMask::NameToLayer("Player"), 9);
  // An unknown name gives -1, which must not be used as a shift count; GetMask below leaves such a
  // name out and returns 0.
  EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
  EXPECT_EQ(LayerMask::LayerToName(10), "Ground");
  // A number beyond the 32 layers that fit in the mask gives an empty name.
  EXPECT_EQ(LayerMask::LayerToName(40), "");
  EXPECT_EQ(LayerMask::GetMask("AI", "Player"), (1 << 8) | (1 << 9));
  EXPECT_EQ(LayerMask::GetMask("Nope"), 0);
}

// Along +x from the origin: a trigger at 2, boxes at 5 (Default), 10 ("Player") and 15
// (Default), each 1 m wide; one box behind the origin.
struct Row {
  // The members are references to objects made by these initialisers, so Row does not own them.
  // The initialisers run before the constructor body, which can therefore use player.
  GameObject& trigger = MakeBox("Trigger", {2, 0, 0}, {1, 1, 1}, true);
  GameObject& first = MakeBox("First", {5, 0, 0}, {1, 1, 1});
  GameObject& player = MakeBox("PlayerBox", {10, 0, 0}, {1, 1, 1});
  GameObject& last = MakeBox("Last", {15, 0, 0}, {1, 1, 1});
  GameObject& behind = MakeBox("Behind", {-5, 0, 0}, {1, 1, 1});
  Row() { player.SetLayer(LayerMask::NameToLayer("Player")); }
};

struct RayCase {
  const char* name;
  float length;
  int mask;
  QueryTriggerInteraction triggers;
  // When this is null the test stops after checking for the miss, and distance is not read.
  const char* expected;  // nullptr: no hit
  float distance;
};

void PrintTo(const RayCase& c, std::ostream* os) {
  *os << c.name;
}

class PhysicsRaycastTest : public ::testing::TestWithParam<RayCase> {};

TEST_P(PhysicsRaycastTest, FindsTheNearestHitWithinLengthAndMask) {
  TestWorld w;
  Row row;
  const RayCase& c = GetParam();
  RaycastHit hit;
  // The direction is 3 long on purpose: length and hit distance are in metres along the ray, not
  // in multiples of the direction vector.
  const bool found =
      Physics::Raycast(Vector3::zero(), {3, 0, 0}, c.length, hit, c.mask, c.triggers);
  ASSERT_EQ(found, c.expected != nullptr);
  if (!found) return;
  EXPECT_EQ(hit.collider->name(), c.expected);
  EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
  EXPECT_NEAR(hit.point.x, c.distance, 1e-3f);
  // The ray enters through the face turned towards the origin, so the normal points back along -x.
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
  EXPECT_EQ(hit.transform, &hit.collider->transform());
}

constexpr int kAll = Physics::kAllLayers;
INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsRaycastTest,
    ::testing::Values(
        RayCase{"Nearest", 100, kAll, QueryTriggerInteraction::Ignore, "First", 4.5f},
        RayCase{"TooShort", 4.4f, kAll, QueryTriggerInteraction::Ignore, nullptr, 0},
        RayCase{"JustLongEnough", 4.6f, kAll, QueryTriggerInteraction::Ignore, "First", 4.5f},
        RayCase{"MaskSkipsDefault", 100, 1 << 9, QueryTriggerInteraction::Ignore, "PlayerBox",
                9.5f},
        RayCase{"EmptyMask", 100, 0, QueryTriggerInteraction::Ignore, nullptr, 0},
        RayCase{"TriggersWhenAsked", 100, kAll, QueryTriggerInteraction::Collide, "Trigger", 1.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsRaycastTest, AllHitsNearestFirstAndBadRays) {
  TestWorld w;
  Row row;
  const auto hits = Physics::RaycastAll(Vector3::zero(), Vector3::right(), 100.0f);
  // The trigger is left out by default, and the box behind the origin is not on the ray.
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider->name(), "First");
  EXPECT_EQ(hits[1].collider->name(), "PlayerBox");
  EXPECT_EQ(hits[2].collider->name(), "Last");
  // A direction of zero length or a negative distance is a miss, not an error, while an infinite
  // distance is allowed.
  EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::zero(), 100.0f));
  EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::right(), -1.0f));
  EXPECT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::right(), Mathf::Infinity));

  // "Ignore Raycast" is left out unless the mask names it.
  row.first.SetLayer(LayerMask::NameToLayer("Ignore Raycast"));
  RaycastHit hit;
  // No step runs between the layer change and this ray, so the query must see the new layer at
  // once.
  ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::right(), 100.0f, hit));
  EXPECT_EQ(hit.collider->name(), "PlayerBox");
  ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::right(), 100.0f, hit, kAll));
  EXPECT_EQ(hit.collider->name(), "First");

  // A disabled collider is out at once.
  row.player.GetComponent<BoxCollider>()->SetEnabled(false);
  ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::right(), 100.0f, hit));
  EXPECT_EQ(hit.collider->name(), "Last");
}

TEST(PhysicsRaycastTest, HitsMeshesCapsulesAndMovedColliders) {
  TestWorld w;
  GameObject& floor = GameObject::Create("Floor");
  floor.transform().SetLocalScale({10, 1, 10});
  floor.AddComponent<MeshCollider>().SetMesh({{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}},
                                             {0, 2, 1, 0, 3, 2});
  RaycastHit hit;
  // The mesh spans -1 to 1 and reaches x = 8, z = 8 only through the scale of 10, so a hit shows
  // that the scale is applied.
  ASSERT_TRUE(Physics::Raycast({8, 5, 8}, Vector3::down(), 10.0f, hit));  // inside the scaled mesh
  EXPECT_EQ(hit.collider->name(), "Floor");
  EXPECT_NEAR(hit.distance, 5.0f, 1e-3f);
  // The absolute value accepts a normal from either side of the flat mesh.
  EXPECT_NEAR(std::abs(hit.normal.y), 1.0f, 1e-4f);

  GameObject& pole = GameObject::Create("Pole");
  pole.transform().SetPosition({0, 0, 20});
  auto& capsule = pole.AddComponent<CapsuleCollider>();
  capsule.SetRadius(0.5f);
  capsule.SetHeight(4.0f);
  ASSERT_TRUE(Physics::Raycast({0, 10, 20}, Vector3::down(), 20.0f, hit));
  // The height includes the round ends: half of 4 puts the top at y = 2, where adding the radius
  // would give 2.5. The floor ends at z = 10 and cannot catch this ray.
  EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f);

  // A static collider moved by code is found where it now is after the next step.
  pole.transform().SetPosition({0, 0, 40});
  Steps(w, 1);
  EXPECT_FALSE(Physics::Raycast({0, 10, 20}, Vector3::down(), 20.0f));
  EXPECT_TRUE(Physics::Raycast({0, 10, 40}, Vector3::down(), 20.0f));

  GameObject& broken = GameObject::Create("Broken");
  // One vertex but indices up to 2: the mesh is refused with a single log message.
  broken.AddComponent<MeshCollider>().SetMesh({{0, 0, 0}}, {0, 1, 2});
  EXPECT_EQ(w.log().CountContaining("bad mesh"), 1);
}

TEST(PhysicsOverlapSphereTest, FindsCollidersTouchingTheSphereOnce) {
  TestWorld w;
  Row row;
  auto names = [](const std::vector<Collider*>& found) {
    std::vector<std::string> n;
    for (Collider* c : found) n.push_back(c->name());
    // Sorted because the test does not rely on the order in which the overlap lists its colliders.
    std::sort(n.begin(), n.end());
    return n;
  };
  // The sphere's centre is 1 m from both First's near face at 4.5 and the trigger's far face at
  // 2.5. A radius of 1.1 touches both and 0.9 touches neither, so only the trigger setting decides
  // between the first two results.
  EXPECT_EQ(names(Physics::OverlapSphere({3.5f, 0, 0}, 1.1f)), std::vector<std::string>{"First"});
  EXPECT_EQ(names(Physics::OverlapSphere({3.5f, 0, 0}, 1.1f, Physics::kAllLayers,
                                         QueryTriggerInteraction::Collide)),
            (std::vector<std::string>{"First", "Trigger"}));
  EXPECT_TRUE(Physics::OverlapSphere({3.5f, 0, 0}, 0.9f).empty());
  // The sphere reaches from x = 4 to 16 and so touches First and Last as well; the mask alone
  // keeps them out.
  EXPECT_EQ(names(Physics::OverlapSphere({10, 0, 0}, 6.0f, 1 << 9)),
            std::vector<std::string>{"PlayerBox"});

  // A body with two colliders in range is listed once per collider.
  GameObject& car = GameObject::Create("Car");
  car.transform().SetPosition({0, 0, 30});
  car.AddComponent<Rigidbody>().SetUseGravity(false);
  for (float x : {-1.0f, 1.0f}) {
    GameObject& part = MakeBox("Part", {x, 0, 30}, {1, 1, 1});
    part.transform().SetParent(&car.transform());
  }
  const auto parts = Physics::OverlapSphere({0, 0, 30}, 3.0f);
  ASSERT_EQ(parts.size(), 2u);
  // Both parts have the same name, so the pointers are compared to rule out one collider listed
  // twice.
  EXPECT_NE(parts[0], parts[1]);
}

TEST(PhysicsLayerCollisionTest, IgnoredLayersPassThroughEachOther) {
  TestWorld w;
  GameObject& ground = MakeBox("Ground", {0, -0.5f, 0}, {10, 1, 10});
  ground.SetLayer(LayerMask::NameToLayer("Track"));
  GameObject& ball = MakeBall("Ball", {0, 2, 0}, 0.5f, true);
  ball.SetLayer(LayerMask::NameToLayer("AI"));
  Physics::IgnoreLayerCollision(8, 12);
  // Asked with the layers swapped, as the rule holds for the pair in either order.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(12, 8));
  Steps(w, 50);
  // One second of free fall takes the ball about 4.9 m down from y = 2, well past the ground,
  // which is 1 m thick.
  EXPECT_LT(ball.transform().position().y, -1.0f);

  // Taken back: a second ball lands.
  Physics::IgnoreLayerCollision(8, 12, false);
  GameObject& second = MakeBall("Second", {3, 2, 0}, 0.5f, true);
  second.SetLayer(8);
  Steps(w, 100);
  // Landed: the ball's centre is one radius above the ground's top at 0.
  EXPECT_NEAR(second.transform().position().y, 0.5f, 0.02f);

  // Changing a body's layer at run time applies from the next step.
  second.SetLayer(LayerMask::NameToLayer("Player"));
  // The ball is resting on the ground by now, so the new rule has to end an existing contact, not
  // just prevent a new one.
  Physics::IgnoreLayerCollision(9, 12);
  Steps(w, 50);
  EXPECT_LT(second.transform().position().y, 0.0f);
}

}  // namespace
}  // namespace engine::test

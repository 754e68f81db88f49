/*
 * Casts rays at a built level holding one tree and one rock to show that their colliders grow with
 * the prop's scale and carry the right tag. The level is filled in by hand, built under a root
 * object and given one frame before the rays go out.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "scenes/level/MapProps.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using engine::Vector3;

// Scaled props are as solid as they look: a car meets a tree's trunk and can climb a rock.
TEST(MapProps, TreesAndRocksAreSolidAtTheirScale) {
  engine::test::TestWorld world;
  LevelData level;
  level.props = {{PropKind::Tree, {0, 0, 0}, 30, 2.0f}, {PropKind::Rock, {20, 0, 0}, 0, 1.5f}};
  engine::GameObject& root = engine::GameObject::Create("Level");
  BuildMapProps(level, root.transform());
  world.Frames(1);

  engine::RaycastHit hit;
  ASSERT_TRUE(engine::Physics::Raycast({-10, 2, 0}, Vector3::right(), 20.0f, hit));
  EXPECT_NEAR(hit.point.x, -0.8f, 0.35f) << "the trunk, twice as thick";
  EXPECT_NE(hit.collider->gameObject().tag(), "Ground");

  ASSERT_TRUE(engine::Physics::Raycast({20, 10, 0}, Vector3::down(), 20.0f, hit));
  EXPECT_NEAR(hit.point.y, (0.6f + 0.9f) * 1.5f, 0.05f) << "the rock's top";
  EXPECT_EQ(hit.collider->gameObject().tag(), "Ground");
  // No ground is built here, so a miss 3 m to the side means the rock's collider ends before that.
  EXPECT_FALSE(engine::Physics::Raycast({20, 10, 3}, Vector3::down(), 20.0f)) << "beside it";
}

}  // namespace
}  // namespace game

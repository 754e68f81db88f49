/*
 * Checks an axis-aligned box and a 2D rectangle, mainly on what happens at their borders. Box
 * faces count as inside and touching boxes intersect, while a rectangle leaves out its max edges
 * and needs a shared interior to overlap. The box keeps half sizes in extents, so a full size of 2
 * reaches 1 from the centre.
 */
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"

namespace engine {
namespace {

TEST(Bounds, ConstructedFromCenterAndFullSize) {
  const Bounds b{{1, 2, 3}, {2, 4, 6}};
  EXPECT_EQ(b.extents, (Vector3{1, 2, 3}));
  EXPECT_EQ(b.min(), (Vector3{0, 0, 0}));
  EXPECT_EQ(b.max(), (Vector3{2, 4, 6}));
  EXPECT_EQ(b.size(), (Vector3{2, 4, 6}));
}

TEST(Bounds, ContainsIncludesFaces) {
  const Bounds b{Vector3::zero(), {2, 2, 2}};
  const struct {
    Vector3 point;
    bool inside;
  } cases[] = {{{0, 0, 0}, true},      {{1, 1, 1}, true},   {{-1, 0, 0.5f}, true},
               {{1.01f, 0, 0}, false}, {{0, -2, 0}, false}, {{0, 0, 1.5f}, false}};
  for (const auto& c : cases) EXPECT_EQ(b.Contains(c.point), c.inside) << c.point;
}

TEST(Bounds, EncapsulateExpandIntersect) {
  // A zero-size box still holds its one point, so the origin stays inside as the box grows.
  Bounds b{Vector3::zero(), Vector3::zero()};
  b.Encapsulate(Vector3{2, 0, 0});
  b.Encapsulate(Vector3{0, -4, 1});
  EXPECT_EQ(b.min(), (Vector3{0, -4, 0}));
  EXPECT_EQ(b.max(), (Vector3{2, 0, 1}));
  b.Encapsulate(Bounds{{10, 0, 0}, {2, 2, 2}});
  EXPECT_EQ(b.max(), (Vector3{11, 1, 1}));
  // Expand adds to the full size, so each face moves by 1: min goes from (0, -4, -1) to (-1, -5,
  // -2).
  b.Expand(2);
  EXPECT_EQ(b.min(), (Vector3{-1, -5, -2}));

  const Bounds unit{Vector3::zero(), {2, 2, 2}};
  EXPECT_TRUE(unit.Intersects(Bounds{{2, 0, 0}, {2, 2, 2}}));  // touching faces
  EXPECT_FALSE(unit.Intersects(Bounds{{2.1f, 0, 0}, {2, 2, 2}}));
  EXPECT_TRUE(unit.Intersects(Bounds{{0, 0, 0}, {0.1f, 0.1f, 0.1f}}));
  EXPECT_EQ(unit.ClosestPoint({5, 0.5f, -3}), (Vector3{1, 0.5f, -1}));
  // From x = 3 to the face at x = 1 is 2, squared 4.
  EXPECT_FLOAT_EQ(unit.SqrDistance({3, 0, 0}), 4.0f);
}

TEST(Rect, EdgesCenterAndHalfOpenContains) {
  const Rect r{10, 20, 100, 50};
  EXPECT_EQ(r.xMin(), 10.0f);
  EXPECT_EQ(r.xMax(), 110.0f);
  EXPECT_EQ(r.yMin(), 20.0f);
  EXPECT_EQ(r.yMax(), 70.0f);
  EXPECT_EQ(r.center(), (Vector2{60, 45}));
  const struct {
    Vector2 point;
    bool inside;
  } cases[] = {{{10, 20}, true},  {{60, 45}, true},    {{110, 45}, false},
               {{60, 70}, false}, {{9.9f, 45}, false}, {{109.9f, 69.9f}, true}};
  for (const auto& c : cases) EXPECT_EQ(r.Contains(c.point), c.inside) << c.point;

  // Negative sizes span the same area from the opposite corner; Contains accepts it only with the
  // flag set.
  const Rect inverted{110, 70, -100, -50};
  EXPECT_FALSE(inverted.Contains({60, 45}));
  EXPECT_TRUE(inverted.Contains({60, 45}, true));
  EXPECT_EQ(Rect::MinMaxRect(10, 20, 110, 70), r);
}

TEST(Rect, OverlapsNeedsSharedInterior) {
  const Rect r{0, 0, 10, 10};
  EXPECT_TRUE(r.Overlaps({5, 5, 10, 10}));
  EXPECT_FALSE(r.Overlaps({10, 0, 5, 5}));  // shared edge only
  EXPECT_FALSE(r.Overlaps({-20, -20, 5, 5}));
}

}  // namespace
}  // namespace engine

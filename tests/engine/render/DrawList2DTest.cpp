/*
 * Checks how the 2D list gathers quads into batches, combines clip rectangles and stores vertices.
 * Each quad adds six vertices, and it joins the last batch only if texture and clip are unchanged.
 * The tests read batches and vertices straight from the list, so no world or renderer is needed.
 */
#include <gtest/gtest.h>

#include "engine/render/DrawList2D.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

TEST(DrawList2DTest, BatchesBreakOnTextureAndClipChangesInPainterOrder) {
  auto atlas = Texture::Create(4, 4);
  DrawList2D list;
  // This quad and the next share a texture and clip, so they make one batch of 12 vertices.
  list.AddQuad(nullptr, {0, 0, 10, 10}, {0, 0, 1, 1}, Color::white());
  list.AddQuad(nullptr, {5, 5, 10, 10}, {0, 0, 1, 1}, Color::red());
  list.AddQuad(atlas.get(), {0, 0, 10, 10}, {0, 0, 1, 1}, Color::white());
  list.PushClip({0, 0, 50, 50});
  list.AddQuad(atlas.get(), {0, 0, 10, 10}, {0, 0, 1, 1}, Color::white());
  list.PopClip();
  // Same state as the first batch but not merged into it, since that would draw it beneath the
  // atlas quads.
  list.AddQuad(nullptr, {0, 0, 10, 10}, {0, 0, 1, 1}, Color::white());

  const auto& b = list.batches();
  ASSERT_EQ(b.size(), 4u);
  EXPECT_EQ(b[0].vertexCount, 12u);
  EXPECT_EQ(b[1].texture, atlas.get());
  EXPECT_FALSE(b[1].clipped);
  EXPECT_TRUE(b[2].clipped);
  // The batches before it hold 12 + 6 + 6 vertices.
  EXPECT_EQ(b[3].firstVertex, 24u);
  EXPECT_EQ(list.triangleCount(), 10u);
  list.Clear();
  EXPECT_TRUE(list.empty());
  EXPECT_TRUE(list.batches().empty());
}

TEST(DrawList2DTest, NestedClipsIntersectAndUnbalancedPopsAreIgnored) {
  DrawList2D list;
  // Popping an empty stack must leave the later pushes working.
  list.PopClip();
  list.PushClip({0, 0, 100, 100});
  list.PushClip({50, 80, 100, 100});
  list.AddQuad(nullptr, {0, 0, 1, 1}, {0, 0, 1, 1}, Color::white());
  ASSERT_EQ(list.batches().size(), 1u);
  // The overlap runs from 50 to 100 in x and from 80 to 100 in y.
  EXPECT_EQ(list.batches()[0].clip, (Rect{50, 80, 50, 20}));
  list.PushClip({500, 500, 10, 10});  // disjoint: nothing shows
  list.AddQuad(nullptr, {0, 0, 1, 1}, {0, 0, 1, 1}, Color::white());
  // The width stops at zero; subtracting the edges of disjoint rectangles would give a negative
  // one.
  EXPECT_EQ(list.batches().back().clip.width, 0.0f);
}

TEST(DrawList2DTest, QuadCornersCarryUvAndIncompleteTrianglesAreDropped) {
  DrawList2D list;
  list.AddQuad(nullptr, {10, 20, 30, 40}, {0.25f, 0.5f, 0.5f, 0.25f}, Color::blue());
  float minU = 1, maxU = 0, minY = 1e9f, maxY = 0;
  for (const Vertex2D& v : list.vertices()) {
    minU = std::min(minU, v.uv.x), maxU = std::max(maxU, v.uv.x);
    minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
    // Bottom of the rect maps to the bottom of the uv rect (both y up).
    if (v.position.y == 20.0f) {
      EXPECT_EQ(v.uv.y, 0.5f);
    }
    EXPECT_EQ(v.color, Color::blue());
  }
  EXPECT_EQ(minU, 0.25f);
  // The uv rectangle holds a start and a size, so the right edge is 0.25 + 0.5. The top edge of
  // the position is likewise 20 + 40.
  EXPECT_EQ(maxU, 0.75f);
  EXPECT_EQ(minY, 20.0f);
  EXPECT_EQ(maxY, 60.0f);

  const Vertex2D two[2] = {};
  // Two vertices make no triangle, so the count stays at the two of the quad.
  list.AddTriangles(nullptr, two);
  EXPECT_EQ(list.triangleCount(), 2u);
}

}  // namespace
}  // namespace engine

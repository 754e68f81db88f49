/*
 * Collects overlay triangles in one vertex array, with a list of batches saying which range to
 * draw with which texture and clip. Triangles pass through AddTriangles, which asks BatchFor for
 * the batch to extend; the clip is the top of the stack at that moment, so later pushes and pops
 * do not affect what is already added.
 */
#include "engine/render/DrawList2D.h"

#include <algorithm>

namespace engine {

// Only the last batch may grow, since joining an earlier one would break the painting order and
// its contiguous range. Call it before appending vertices, because firstVertex is the array's
// current size.
DrawBatch2D& DrawList2D::BatchFor(const Texture* texture) {
  const bool clipped = !clips_.empty();
  const Rect clip = clipped ? clips_.back() : Rect{};
  if (!batches_.empty()) {
    DrawBatch2D& last = batches_.back();
    if (last.texture == texture && last.clipped == clipped && (!clipped || last.clip == clip)) {
      return last;
    }
  }
  DrawBatch2D batch;
  batch.texture = texture;
  batch.clipped = clipped;
  batch.clip = clip;
  batch.firstVertex = static_cast<std::uint32_t>(vertices_.size());
  batches_.push_back(batch);
  return batches_.back();
}

void DrawList2D::AddTriangles(const Texture* texture, std::span<const Vertex2D> vertices) {
  // Eight vertices keep six; fewer than three return before an empty batch is made.
  const std::size_t count = vertices.size() - vertices.size() % 3;
  if (count == 0) return;
  DrawBatch2D& batch = BatchFor(texture);
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.begin() + count);
  batch.vertexCount += static_cast<std::uint32_t>(count);
}

void DrawList2D::AddQuad(const Texture* texture, Rect screenRect, Rect uv, Color color) {
  const Vertex2D bl{{screenRect.xMin(), screenRect.yMin()}, {uv.xMin(), uv.yMin()}, color};
  const Vertex2D br{{screenRect.xMax(), screenRect.yMin()}, {uv.xMax(), uv.yMin()}, color};
  const Vertex2D tl{{screenRect.xMin(), screenRect.yMax()}, {uv.xMin(), uv.yMax()}, color};
  const Vertex2D tr{{screenRect.xMax(), screenRect.yMax()}, {uv.xMax(), uv.yMax()}, color};
  const Vertex2D quad[6] = {bl, tl, tr, bl, tr, br};
  AddTriangles(texture, quad);
}

void DrawList2D::PushClip(Rect clip) {
  if (!clips_.empty()) {
    const Rect& outer = clips_.back();
    const float x0 = std::max(outer.xMin(), clip.xMin());
    const float y0 = std::max(outer.yMin(), clip.yMin());
    // Clips that do not overlap shrink to zero size: outer 0..10 with inner 20..30 gives 20..20.
    const float x1 = std::max(x0, std::min(outer.xMax(), clip.xMax()));
    const float y1 = std::max(y0, std::min(outer.yMax(), clip.yMax()));
    clip = Rect::MinMaxRect(x0, y0, x1, y1);
  }
  clips_.push_back(clip);
}

void DrawList2D::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
}

void DrawList2D::Clear() {
  vertices_.clear();
  batches_.clear();
  clips_.clear();
}

}  // namespace engine

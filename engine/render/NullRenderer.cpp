/*
 * Tallies draw items, triangles, quads and overlays between BeginFrame and EndFrame, publishing
 * them only at the end, so readers see a whole frame.
 */
#include "engine/render/NullRenderer.h"

#include "engine/render/DrawList2D.h"
#include "engine/render/Mesh.h"

namespace engine {

void NullRenderer::BeginFrame(const FrameInfo& frame) {
  info_ = frame;
  current_ = {};
  views_.clear();
}

void NullRenderer::DrawView(const RenderView& view) {
  ++current_.views;
  for (const auto* list : {&view.opaque, &view.transparent}) {
    for (const DrawItem& item : *list) {
      ++current_.drawCalls;
      current_.triangles += static_cast<std::int64_t>(item.mesh->indexCount(item.submesh) / 3);
    }
  }
  // Six vertices make one quad, as two triangles.
  current_.quads += static_cast<int>(view.quadVertices.size() / 6);
  views_.push_back(view);
}

void NullRenderer::DrawOverlay(const DrawList2D& list) {
  current_.overlayBatches += static_cast<int>(list.batches().size());
  current_.overlayTriangles += static_cast<std::int64_t>(list.triangleCount());
}

void NullRenderer::EndFrame() {
  ++frames_;
  last_ = current_;
  // Hands over the views without copying; the older ones swapped in are cleared by the next
  // BeginFrame.
  lastViews_.swap(views_);
}

}  // namespace engine

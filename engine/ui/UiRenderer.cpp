/*
 * Turns laid-out canvases into 2D triangles. A drawn frame goes through DrawInto: glyphs are
 * prepared for newly registered canvases, the full layout runs, then each canvas's nodes are
 * walked bottom first and their cached meshes mapped to screen pixels in one reused scratch
 * buffer. A frame without drawing only places the widgets. One clip at most is open at a time, and
 * the focus ring is added after a canvas's last node.
 */
#include "engine/ui/UiRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusHighlight.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiLayout.h"

namespace engine {

UiRenderer::UiRenderer() {
  World::Current().Get<Renderer>();
}

void UiRenderer::RegisterCanvas(Canvas& canvas) {
  // Registering a listed canvas again changes nothing, so its glyphs are not queued a second time.
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) {
    canvases_.emplace_back(canvas);
    unprepared_.emplace_back(canvas);
  }
}

void UiRenderer::UnregisterCanvas(Canvas& canvas) {
  // Handles whose canvas is already gone are swept out in the same pass.
  std::erase_if(canvases_, [&canvas](const Handle<Canvas>& h) { return !h || h == &canvas; });
}

void UiRenderer::Render() {
  Renderer& renderer = Renderer::Current();
  if (renderer.drawsFrameContent()) {
    DrawInto(renderer.overlay());
  } else {
    UiLayout::ApplyIfChanged(placed_);  // widgets still land where the screen would show them
  }
}

void UiRenderer::PrepareFonts() {
  for (const Handle<Canvas>& handle : unprepared_) {
    const Canvas* canvas = handle.get();
    if (!canvas || canvas->renderMode() != RenderMode::ScreenSpaceOverlay) continue;
    const float scale = canvas->scaleFactor();
    for (const Text* text : canvas->gameObject().GetComponentsInChildren<Text>(true)) {
      // Rounded to the nearest pixel: size 28 at scale 1.5 gives 42. A tiny scale can round to 0,
      // which is raised to 1 below.
      const int pixelSize =
          static_cast<int>(std::lround(static_cast<float>(text->fontSize()) * scale));
      if (FontAtlas* atlas = fonts_.Atlas(text->fontStyle(), std::max(1, pixelSize))) {
        atlas->Prepare(DecodeUtf8(text->text()));
      }
    }
  }
  // Skipped canvases are dropped too, so each registration gets one attempt.
  unprepared_.clear();
}

void UiRenderer::DrawInto(DrawList2D& list) {
  stats_ = {};
  // Only a frame that is drawn needs glyphs; headless runs never make them.
  if (!unprepared_.empty()) PrepareFonts();
  const std::vector<UiCanvasFrame> frames = UiLayout::Build();
  const FocusNavigator* navigator = FocusNavigator::current();
  const Selectable* focused =
      navigator && navigator->highlightVisible() ? navigator->focused() : nullptr;
  for (const UiCanvasFrame& frame : frames) {
    ++stats_.canvases;
    int openClip = -1;
    const UiNode* focusNode = nullptr;
    for (const UiNode& node : frame.nodes) {
      // The first match wins, by the control's own rectangle or its target graphic. This comes
      // before the empty-mesh check, so a control that draws nothing can still carry the ring.
      if (focused && !focusNode && !frame.camera &&
          (node.rect == focused->GetComponent<RectTransform>() ||
           node.graphic == focused->targetGraphic())) {
        focusNode = &node;
      }
      const UiMesh& mesh = node.graphic->CachedMesh(node.localRect, frame.unitsPerPixel);
      if (mesh.empty()) continue;

      scratch_.clear();
      bool visible = true;
      if (!frame.camera) {
        // Screen canvases: the local plane maps to pixels by the matrix's 2D part.
        const Matrix4x4& m = node.matrix;
        const float a = m(0, 0), b = m(0, 1), tx = m(0, 3);
        const float c = m(1, 0), d = m(1, 1), ty = m(1, 3);
        for (const UiVertex& v : mesh.vertices()) {
          const Vector2 p = v.position;
          scratch_.push_back({{a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}, v.uv, v.color});
        }
      } else {
        for (const UiVertex& v : mesh.vertices()) {
          Vector2 screen;
          // One vertex behind the camera drops the whole graphic; triangles are not cut at the
          // camera plane.
          if (!frame.ToScreen(node.matrix.MultiplyPoint3x4({v.position.x, v.position.y, 0.0f}),
                              screen)) {
            visible = false;
            break;
          }
          scratch_.push_back({screen, v.uv, v.color});
        }
      }
      if (!visible) {
        ++stats_.culled;
        continue;
      }
      // Switched only when a node that draws needs another clip: clips 0, 0, -1 give one push and
      // one pop.
      if (node.clip != openClip) {
        if (openClip >= 0) list.PopClip();
        if (node.clip >= 0) list.PushClip(frame.clips[static_cast<std::size_t>(node.clip)]);
        openClip = node.clip;
      }
      // scratch_ holds the mesh's vertices in the same order, so the runs' offsets fit it
      // unchanged.
      for (const UiMesh::Run& run : mesh.runs()) {
        list.AddTriangles(run.texture,
                          std::span<const Vertex2D>(scratch_).subspan(run.first, run.count));
      }
      ++stats_.graphics;
      stats_.vertices += static_cast<int>(scratch_.size());
    }
    // Must close before the ring, which pushes its own node's clip.
    if (openClip >= 0) list.PopClip();
    if (focusNode) DrawFocus(list, frame, *focusNode, focused->FocusRect(focusNode->localRect));
  }
}

void UiRenderer::DrawFocus(DrawList2D& list, const UiCanvasFrame& frame, const UiNode& node,
                           const Rect& r) {
  const Matrix4x4& m = node.matrix;
  const auto at = [&m](float x, float y) {
    return Vector2{m(0, 0) * x + m(0, 1) * y + m(0, 3), m(1, 0) * x + m(1, 1) * y + m(1, 3)};
  };
  const Vector2 a = at(r.xMin(), r.yMin());
  const Vector2 b = at(r.xMax(), r.yMax());
  // Min and max restore the corner order when the matrix flips an axis.
  const Rect screen = Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                                       std::max(a.y, b.y));
  if (node.clip >= 0) list.PushClip(frame.clips[static_cast<std::size_t>(node.clip)]);
  // Pixels per local unit: 0.5 units per pixel gives 2.
  AddFocusRing(list, screen, 1.0f / frame.unitsPerPixel);
  if (node.clip >= 0) list.PopClip();
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Subsystem.h"
#include "engine/render/DrawList2D.h"
#include "engine/ui/Font.h"
#include "engine/ui/UiLayout.h"

namespace engine {

class Canvas;
struct UiCanvasFrame;
struct UiNode;

/// Counts of the last UI draw.
struct UiDrawStats {
  int canvases = 0;
  int graphics = 0;  // graphics that produced triangles
  int vertices = 0;  // added to the overlay list
  int culled = 0;    // world-space graphics behind the camera
};

/// Draws the canvases (order 45, before the renderer's 50): lays them out and fills the
/// renderer's overlay list in painter's order, screen canvases over world-space ones, with the
/// focus ring of keyboard and pad navigation on top of its canvas. Also keeps
/// the world's canvases and font atlases.
class UiRenderer final : public Subsystem {
 public:
  /// Makes sure the renderer exists, so it is never created while the world walks its subsystems.
  UiRenderer();

  int order() const override { return 45; }
  void Render() override;

  /// Lays out and draws every canvas into `list` (what Render does with the overlay list).
  void DrawInto(DrawList2D& list);

  const UiDrawStats& lastStats() const { return stats_; }
  FontLibrary& fonts() { return fonts_; }

  void RegisterCanvas(Canvas& canvas);
  void UnregisterCanvas(Canvas& canvas);
  const std::vector<Handle<Canvas>>& canvases() const { return canvases_; }

 private:
  /// Rasterises the glyph pages every text of the new screen canvases will need, at the sizes
  /// they cover now, so a panel shown later does not stall its first frame.
  void PrepareFonts();
  /// The focus ring around `rect` (local units of `node`, the focused control's), over
  /// everything else of its canvas.
  void DrawFocus(DrawList2D& list, const UiCanvasFrame& frame, const UiNode& node,
                 const Rect& rect);

  std::vector<Handle<Canvas>> canvases_;
  std::vector<Handle<Canvas>> unprepared_;
  FontLibrary fonts_;
  std::vector<Vertex2D> scratch_;
  UiDrawStats stats_;
  UiLayoutStamp placed_;  // what the last layout-only pass saw
};

}  // namespace engine

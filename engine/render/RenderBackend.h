#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class DrawList2D;
struct RenderView;

/// RGBA8 pixels of a rendered frame, rows from the bottom (as GL reads them); empty when the
/// backend draws nothing.
struct FrameCapture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
  bool empty() const { return rgba.empty(); }
};

/// What the frame asks of the backend beyond its views.
struct FrameInfo {
  int width = 1280;
  int height = 720;
  int msaaSamples = 0;
  /// Smooth polygon edges with a post pass over the views (before the 2D overlays, so text
  /// stays crisp); used only when the frame is not multisampled.
  bool edgeSmoothing = false;
  /// The views are drawn at this fraction of the frame's size (0.5..1) and scaled up; the 2D
  /// overlays keep the full size.
  float resolutionScale = 1.0f;
};

/// Draws what the Renderer collected. Per frame: BeginFrame, DrawView per camera by depth,
/// DrawOverlay for the post-render list and the UI list, EndFrame.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual std::string_view name() const = 0;
  virtual void BeginFrame(const FrameInfo& frame) = 0;
  virtual void DrawView(const RenderView& view) = 0;
  virtual void DrawOverlay(const DrawList2D& list) = 0;
  virtual void EndFrame() = 0;
  /// The last finished frame.
  virtual FrameCapture ReadPixels() = 0;
  /// Whether it wants the frame's views and lists; when it shows and keeps nothing, the renderer
  /// builds none and only opens and closes the frame.
  virtual bool wantsFrameContent() const { return true; }
};

}  // namespace engine

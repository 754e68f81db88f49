#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/RenderView.h"

namespace engine {

/// Counts of one frame as the null renderer saw it.
struct NullFrameStats {
  int views = 0;
  int drawCalls = 0;  // opaque + transparent items
  std::int64_t triangles = 0;
  int quads = 0;  // particles and blob shadows
  int overlayBatches = 0;
  std::int64_t overlayTriangles = 0;
};

/// Draws nothing. Headless runs leave it idle, so nothing is built for it; tests that read what
/// a frame would have drawn switch recording on first.
class NullRenderer : public RenderBackend {
 public:
  std::string_view name() const override { return "null"; }
  void BeginFrame(const FrameInfo& frame) override;
  void DrawView(const RenderView& view) override;
  void DrawOverlay(const DrawList2D& list) override;
  void EndFrame() override;
  /// Always empty: nothing is rasterised.
  FrameCapture ReadPixels() override { return {}; }
  bool wantsFrameContent() const override { return recording_; }

  /// Keep the counts and copies of the views of each frame (off by default).
  void SetRecording(bool recording) { recording_ = recording; }
  bool recording() const { return recording_; }

  std::uint64_t framesDrawn() const { return frames_; }
  const NullFrameStats& lastFrame() const { return last_; }
  /// Copies of the views of the last finished frame (draw items keep raw pointers: read them
  /// before changing the scene).
  const std::vector<RenderView>& lastViews() const { return lastViews_; }
  const FrameInfo& lastFrameInfo() const { return info_; }

 private:
  bool recording_ = false;
  std::uint64_t frames_ = 0;
  FrameInfo info_;
  NullFrameStats current_;
  NullFrameStats last_;
  std::vector<RenderView> views_;
  std::vector<RenderView> lastViews_;
};

}  // namespace engine

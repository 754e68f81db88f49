#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/GlEdgeSmoothing.h"
#include "engine/render/GlResources.h"
#include "engine/render/RenderBackend.h"

namespace engine {

struct DrawItem;
struct RenderView;

/// OpenGL 3.3 core backend. Create it while the context is current; every call must come with
/// that context current. The frame is drawn into an offscreen target (multisampled when the
/// quality level asks for it), then copied to the window's framebuffer in EndFrame, so
/// ReadPixels sees the last frame even after the window swapped. With a resolution scale below
/// 1 the views go to a smaller target that is scaled up before the overlays are drawn.
class GlRenderer : public RenderBackend {
 public:
  /// Nullptr (and a log line) when the context is older than 3.3 or a shader does not build.
  static std::unique_ptr<GlRenderer> Create();
  ~GlRenderer() override;

  std::string_view name() const override { return "gl"; }
  void BeginFrame(const FrameInfo& frame) override;
  void DrawView(const RenderView& view) override;
  void DrawOverlay(const DrawList2D& list) override;
  void EndFrame() override;
  FrameCapture ReadPixels() override;

  /// The GL_RENDERER string, e.g. "llvmpipe (LLVM 15.0.6, 256 bits)".
  const std::string& deviceName() const { return device_; }
  /// Multisample count the frame target really has (the request clamped to what GL allows).
  int msaaSamples() const { return msaa_.samples; }
  /// Whether the last frame's views had their edges smoothed.
  bool edgesSmoothed() const { return edgesSmoothed_; }

  /// Draws identical items (same mesh, submesh and material) in one instanced call; off, each
  /// item gets its own call (to compare the two).
  void SetInstancing(bool on) { instancing_ = on; }
  /// Mesh draw calls of the last frame, shadow passes included.
  int lastDrawCalls() const { return lastDrawCalls_; }
  /// GPU time of the shadow passes of a recent frame in milliseconds (0 without shadows).
  double shadowPassMilliseconds() const { return shadowMs_; }

 private:
  GlRenderer() = default;
  bool Init(std::string& error);
  void BuildSkyDome();
  void BuildCloudNoise();

  struct Target {
    GLuint fbo = 0;
    GLuint color = 0;
    GLuint depth = 0;
    int width = 0;
    int height = 0;
    int samples = 0;
  };
  /// Single-sampled targets get a colour texture, multisampled ones a renderbuffer.
  void EnsureTarget(Target& target, int width, int height, int samples, bool depth);
  /// Draws the frame target into the window.
  void Present();
  /// Where this frame's views are drawn: the multisampled, the scaled or the frame target.
  GLuint viewsTarget() const;
  /// Once per frame, after the last view and before any overlay: the edge-smoothing pass.
  void FinishViews();
  static void ReleaseTarget(Target& target);
  void DrawSky(const RenderView& view);
  void DrawItems(const RenderView& view, bool transparent);

  /// Consecutive instances of one mesh submesh, their matrices at `firstInstance` of the
  /// instance buffer.
  struct Batch {
    const DrawItem* item = nullptr;
    std::uint32_t firstInstance = 0;
    std::uint32_t count = 0;
  };
  /// Groups `items` (in order of first appearance) and uploads their matrices.
  std::vector<Batch>& Batches(const std::vector<DrawItem>& items, bool group);
  /// Draws one batch's submesh with the instance matrices bound to locations 4 to 7.
  void DrawBatch(const Batch& batch);

  // The sun's shadow map (GlShadowPass.cpp).
  void EnsureShadowTarget(int width, int height);
  void ReleaseShadowTarget();
  void DrawShadows(const RenderView& view);
  void ReadShadowTimer();
  void DrawQuads(const RenderView& view);
  void SetViewUniforms(const RenderView& view);

  struct MeshProgram {
    GLuint id = 0;
    GLint viewProj, mode, color, emission, hasMainTex, mainTex, mainST, decalTex, decalST, hasDecal;
    GLint sunDir, sunColor, ambientSky, ambientGround, pointCount, pointPos, pointColor, pointRange,
        cameraPos, cameraForward, fogOn, fogColor, fogRange;
    GLint shadowCount, shadowVP, shadowTexel, shadowMap, shadowSplit, shadowTexelUv;
  };
  /// The mesh program without shadows, with hard-filtered and with soft-filtered ones; mesh_
  /// is the one the current view uses.
  MeshProgram meshVariants_[2]{};
  MeshProgram mesh_{};
  struct DepthProgram {
    GLuint id = 0;
    GLint lightViewProj;
  } depth_{};
  struct SkyProgram {
    GLuint id = 0;
    GLint viewProj, cameraPos, top, horizon, bottom, sunDir, sunColor, cloudCover, cloudColor,
        stars, noise;
  } sky_{};
  struct QuadProgram {
    GLuint id = 0;
    GLint viewProj, tex, cameraPos, fogOn, fogRange;
  } quad_{};
  struct OverlayProgram {
    GLuint id = 0;
    GLint screen, tex;
  } overlay_{};

  std::unique_ptr<gl::ResourceCache> cache_;
  GLuint skyVao_ = 0, skyVbo_ = 0, skyIbo_ = 0;
  GLsizei skyIndexCount_ = 0;
  GLuint cloudNoise_ = 0;
  GLuint quadVao_ = 0, quadVbo_ = 0;
  GLuint overlayVao_ = 0, overlayVbo_ = 0;
  GLuint present_ = 0, presentVao_ = 0;  // copies the frame target into the window
  GLuint instanceVbo_ = 0;
  std::vector<float> instanceData_;
  struct BatchKey {
    const void* mesh;
    const void* material;
    int submesh;
    bool mirrored;
    bool operator==(const BatchKey&) const = default;
  };
  struct BatchKeyHash {
    std::size_t operator()(const BatchKey& k) const {
      const std::size_t h =
          std::hash<const void*>()(k.mesh) * 31u ^ std::hash<const void*>()(k.material);
      return h * 31u + static_cast<std::size_t>(k.submesh) * 2u + (k.mirrored ? 1u : 0u);
    }
  };
  std::vector<Batch> batches_;
  std::vector<std::vector<const DrawItem*>> members_;
  std::unordered_map<BatchKey, std::size_t, BatchKeyHash> batchIndex_;
  bool instancing_ = true;
  int drawCalls_ = 0;
  int lastDrawCalls_ = 0;
  GLuint shadowFbo_ = 0, shadowTexture_ = 0;
  int shadowWidth_ = 0, shadowHeight_ = 0;
  GLuint shadowQuery_ = 0;
  bool shadowQueryPending_ = false;
  double shadowMs_ = 0.0;
  GLint windowFbo_ = 0;
  int maxSamples_ = 0;
  Target frame_;
  /// The views' own target when they are drawn smaller than the frame (else empty).
  Target scaled_;
  Target msaa_;
  /// Absent when its program did not build: the frame then goes out unsmoothed.
  std::unique_ptr<GlEdgeSmoothing> edgeSmoothing_;
  bool viewsPending_ = false;  // FinishViews has yet to run this frame
  bool viewsDrawn_ = false;
  bool edgesSmoothed_ = false;
  FrameInfo info_;
  /// Size of the views' target this frame.
  int viewWidth_ = 0;
  int viewHeight_ = 0;
  bool inFrame_ = false;
  std::string device_;
};

}  // namespace engine

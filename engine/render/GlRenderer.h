#pragma once

#include <epoxy/gl.h>

#include <memory>
#include <string>

#include "engine/render/GlResources.h"
#include "engine/render/RenderBackend.h"

namespace engine {

struct RenderView;

/// OpenGL 3.3 core backend. Create it while the context is current; every call must come with
/// that context current. The frame is drawn into an offscreen target (multisampled when the
/// quality level asks for it), then copied to the window's framebuffer in EndFrame, so
/// ReadPixels sees the last frame even after the window swapped.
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

 private:
  GlRenderer() = default;
  bool Init(std::string& error);
  void BuildSkyDome();

  struct Target {
    GLuint fbo = 0;
    GLuint color = 0;
    GLuint depth = 0;
    int width = 0;
    int height = 0;
    int samples = 0;
  };
  void EnsureTarget(Target& target, int width, int height, int samples);
  static void ReleaseTarget(Target& target);
  void DrawSky(const RenderView& view);
  void DrawItems(const RenderView& view, bool transparent);
  void DrawQuads(const RenderView& view);
  void SetViewUniforms(const RenderView& view);

  struct MeshProgram {
    GLuint id = 0;
    GLint model, normalMatrix, viewProj, mode, color, emission, hasMainTex, mainTex, mainST,
        decalTex, decalST, hasDecal;
    GLint sunDir, sunColor, ambientSky, ambientGround, pointCount, pointPos, pointColor, pointRange,
        cameraPos, fogOn, fogColor, fogRange;
  } mesh_{};
  struct SkyProgram {
    GLuint id = 0;
    GLint viewProj, cameraPos, top, horizon, bottom, sunDir, sunColor;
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
  GLuint quadVao_ = 0, quadVbo_ = 0;
  GLuint overlayVao_ = 0, overlayVbo_ = 0;
  GLint windowFbo_ = 0;
  int maxSamples_ = 0;
  Target frame_;
  Target msaa_;
  FrameInfo info_;
  bool inFrame_ = false;
  std::string device_;
};

}  // namespace engine

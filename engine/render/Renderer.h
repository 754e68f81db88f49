#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Subsystem.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/HandleList.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderView.h"

namespace engine {

class Camera;
class Light;
class MeshRenderer;
class NullRenderer;
class ParticleSystem;
class Texture;

/// The render subsystem (order 50): each frame it draws every enabled camera by depth, then the
/// post-render hooks' list, then the overlay list the UI filled, through its backend.
///
/// A world starts with a NullRenderer. The platform, once its GL 3.3 core context is current and
/// before the first frame, swaps in the real one:
///   renderer.Install(GlRenderer::Create());   // nullptr (logged) if GL 3.3 is missing
///   renderer.SetViewport(drawableWidth, drawableHeight);   // and again on every resize
/// and after each World::Step swaps the window; ReadPixels() gives the last frame at any time,
/// also after the swap. Before the context goes, Install(nullptr) releases the GL objects.
class Renderer : public Subsystem {
 public:
  Renderer();
  ~Renderer() override;

  /// The current world's renderer, created on first use. Ask for it outside the Render phase
  /// (a subsystem's constructor is a good place): the world may not gain subsystems while it
  /// walks them.
  static Renderer& Current();
  /// The current world's renderer if one exists (never creates it).
  static Renderer* Find();

  int order() const override { return 50; }
  void Render() override;

  /// Replaces the backend; nullptr puts a NullRenderer back.
  void Install(std::unique_ptr<RenderBackend> backend);
  RenderBackend& backend() { return *backend_; }
  /// The backend as a NullRenderer, or nullptr when another one is installed.
  NullRenderer* nullBackend();

  /// Framebuffer size in pixels; also what Screen reports.
  void SetViewport(int width, int height);
  /// RGBA8 of the last drawn frame, rows from the bottom; empty on the null renderer.
  FrameCapture ReadPixels();

  /// Screen-space triangles drawn on top of the 3D scene this frame; cleared after drawing.
  DrawList2D& overlay() { return overlay_; }

  using PostRenderHook = std::function<void(DrawList2D&)>;
  /// Called every frame after the cameras have drawn, with an immediate-mode list drawn before
  /// the overlay (lens flares). Returns an id for RemovePostRenderHook.
  int AddPostRenderHook(PostRenderHook hook);
  void RemovePostRenderHook(int id);

  std::uint64_t framesRendered() const { return frames_; }
  /// Whether this frame's views and overlay will be drawn or recorded by the backend; the UI
  /// builds no draw lists when not.
  bool drawsFrameContent() const { return backend_->wantsFrameContent(); }

  // Registration by the components themselves (OnEnable / OnDisable).
  void Add(Camera& camera);
  void Remove(Camera& camera);
  void Add(MeshRenderer& renderer);
  void Remove(MeshRenderer& renderer);
  void Add(Light& light);
  void Remove(Light& light);
  void Add(ParticleSystem& system);
  void Remove(ParticleSystem& system);

  /// Enabled cameras on active objects, sorted by depth (stable).
  std::vector<Camera*> cameras() const;
  /// The first enabled camera (in the order they were enabled) tagged "MainCamera"; no copies.
  Camera* mainCamera() const;
  const std::vector<Handle<Light>>& lights() const { return lights_.handles(); }

  // Per-world state behind the static facades (Screen, RenderSettings, QualitySettings).
  int screenWidth() const { return width_; }
  int screenHeight() const { return height_; }
  float screenDpi() const { return dpi_; }
  void SetScreenDpi(float dpi) { dpi_ = dpi; }
  RenderSettingsState& settings() { return settings_; }
  const RenderSettingsState& settingsView() const { return settings_; }
  int qualityLevel() const { return quality_; }
  void SetQualityLevel(int level) { quality_ = level; }
  float resolutionScale() const { return resolutionScale_; }
  void SetResolutionScale(float scale) { resolutionScale_ = scale; }

  /// Shared soft white dot (particles, flares, blob shadows).
  const std::shared_ptr<Texture>& softDot();

 private:
  void BuildView(const Camera& camera, RenderView& view);
  void CollectLights(const Camera& camera, RenderView& view) const;
  void CollectRenderers(const Camera& camera, RenderView& view);
  void CollectParticles(const Camera& camera, RenderView& view);

  std::unique_ptr<RenderBackend> backend_;
  DrawList2D overlay_;
  DrawList2D immediate_;
  struct HookEntry {
    int id;
    PostRenderHook hook;
  };
  std::vector<HookEntry> hooks_;
  int nextHookId_ = 1;

  HandleList<Camera> cameras_;
  HandleList<MeshRenderer> renderers_;
  HandleList<Light> lights_;
  HandleList<ParticleSystem> particles_;
  std::vector<RenderView> views_;

  int width_ = 1280;
  int height_ = 720;
  float dpi_ = 96.0f;
  RenderSettingsState settings_;
  int quality_ = 1;
  float resolutionScale_ = 1.0f;
  std::shared_ptr<Texture> softDot_;
  std::uint64_t frames_ = 0;
};

}  // namespace engine

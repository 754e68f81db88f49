/*
 * Draws one frame at a time through a replaceable backend. Components register by handle with Add
 * and Remove; Render gathers the enabled cameras from those lists, has BuildView fill a RenderView
 * for each, and passes it on to the backend. The hooks' 2D list and then the overlay follow,
 * before EndFrame closes what BeginFrame opened. A NullRenderer fills backend_ whenever no other
 * backend is installed, so calls through it need no null check.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/TextureFactory.h"

namespace engine {
Renderer::Renderer() : backend_(std::make_unique<NullRenderer>()) {}
Renderer::~Renderer() = default;

Renderer& Renderer::Current() {
  return World::Current().Get<Renderer>();
}

// Returns null both without a current world and when that world has no renderer yet, so callers
// have to check.
Renderer* Renderer::Find() {
  World* world = World::CurrentOrNull();
  return world ? world->Find<Renderer>() : nullptr;
}

// The assignment destroys the old backend only once the new one exists, so both are alive for a
// moment.
void Renderer::Install(std::unique_ptr<RenderBackend> backend) {
  backend_ = backend ? std::move(backend) : std::make_unique<NullRenderer>();
}

NullRenderer* Renderer::nullBackend() {
  return dynamic_cast<NullRenderer*>(backend_.get());
}

// A window reported as 0 × 0 is stored as 1 × 1, which keeps both sizes usable as divisors.
void Renderer::SetViewport(int width, int height) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
}

FrameCapture Renderer::ReadPixels() {
  return backend_->ReadPixels();
}

// Ids count up from 1 and are not handed out again, so a stale id cannot remove someone else's
// hook.
int Renderer::AddPostRenderHook(PostRenderHook hook) {
  const int id = nextHookId_++;
  hooks_.push_back({id, std::move(hook)});
  return id;
}

void Renderer::RemovePostRenderHook(int id) {
  std::erase_if(hooks_, [id](const HookEntry& e) { return e.id == id; });
}

void Renderer::Add(Camera& camera) {
  cameras_.Add(camera);
}
void Renderer::Remove(Camera& camera) {
  cameras_.Remove(camera);
}
void Renderer::Add(MeshRenderer& renderer) {
  renderers_.Add(renderer);
}
void Renderer::Remove(MeshRenderer& renderer) {
  renderers_.Remove(renderer);
}
void Renderer::Add(Light& light) {
  lights_.Add(light);
}
void Renderer::Remove(Light& light) {
  lights_.Remove(light);
}
void Renderer::Add(ParticleSystem& system) {
  particles_.Add(system);
}
void Renderer::Remove(ParticleSystem& system) {
  particles_.Remove(system);
}

std::vector<Camera*> Renderer::cameras() const {
  std::vector<Camera*> list;
  for (const Handle<Camera>& h : cameras_) {
    if (Camera* camera = h.get(); camera && camera->isActiveAndEnabled()) list.push_back(camera);
  }
  // Stable, so cameras of equal depth keep the order in which they are listed in cameras_.
  std::stable_sort(list.begin(), list.end(),
                   [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
  return list;
}

Camera* Renderer::mainCamera() const {
  for (const Handle<Camera>& h : cameras_) {
    Camera* camera = h.get();
    if (camera && camera->isActiveAndEnabled() && camera->CompareTag("MainCamera")) return camera;
  }
  return nullptr;
}

// Made on first request and then held here; quads store only the raw pointer, so this member keeps
// their texture alive.
const std::shared_ptr<Texture>& Renderer::softDot() {
  if (!softDot_) softDot_ = TextureFactory::SoftDot(64);
  return softDot_;
}

void Renderer::Render() {
  ++frames_;
  backend_->BeginFrame(FrameInfo{width_, height_, QualitySettings::antiAliasing(),
                                 QualitySettings::edgeSmoothing(), resolutionScale_});
  // The overlay is emptied on this path too, or its triangles would pile up from frame to frame.
  // Hooks do not run here.
  if (!backend_->wantsFrameContent()) {
    backend_->EndFrame();
    overlay_.Clear();
    return;
  }

  const std::vector<Camera*> list = cameras();
  // Only grows, so the vectors inside each view keep their capacity between frames; views past
  // list.size() are left untouched.
  if (views_.size() < list.size()) views_.resize(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    BuildView(*list[i], views_[i]);
    backend_->DrawView(views_[i]);
  }

  immediate_.Clear();
  // A hook may add or remove hooks; walk the ids as they stood.
  std::vector<int> ids;
  ids.reserve(hooks_.size());
  for (const HookEntry& e : hooks_) ids.push_back(e.id);
  for (int id : ids) {
    // Looked up afresh for each id: if hooks 1, 2 and 3 are present and 1 removes 2 and adds 4,
    // then 1 and 3 run now and 4 waits for the next frame.
    auto it =
        std::find_if(hooks_.begin(), hooks_.end(), [id](const HookEntry& e) { return e.id == id; });
    if (it == hooks_.end()) continue;
    PostRenderHook hook = it->hook;  // the entry may go while it runs
    hook(immediate_);
  }
  if (!immediate_.empty()) backend_->DrawOverlay(immediate_);
  if (!overlay_.empty()) backend_->DrawOverlay(overlay_);
  backend_->EndFrame();
  immediate_.Clear();
  overlay_.Clear();
}

}  // namespace engine

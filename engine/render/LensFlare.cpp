/*
 * Draws a lens flare as a row of soft quads on the line from the source through the centre of the
 * view. OnEnable registers a post-render hook that calls Draw, and OnDisable removes it and resets
 * the fade. Draw runs its body at most once per frame, because it also advances fade_.
 */
#include "engine/render/LensFlare.h"

#include <algorithm>

#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

struct Ghost {
  float along;  // 0 at the source, 1 at the screen centre, beyond it past the centre
  float size;   // fraction of the screen height
  float alpha;
};

constexpr Ghost kGhosts[] = {
    {0.0f, 0.30f, 0.55f}, {0.0f, 0.08f, 0.9f},  {0.55f, 0.05f, 0.25f},
    {1.1f, 0.09f, 0.18f}, {1.5f, 0.04f, 0.30f}, {1.9f, 0.14f, 0.12f},
};

}  // namespace

void LensFlare::Draw(DrawList2D& list) {
  const std::uint64_t frame = Time::frameCount();
  if (frame == drawnFrame_ || !isActiveAndEnabled()) return;
  // Marked before the camera lookup, so a frame without a camera counts as done too.
  drawnFrame_ = frame;

  Renderer* renderer = Renderer::Find();
  const Camera* camera = Camera::main();
  if (!renderer || !camera) return;
  const Vector3 screen = camera->WorldToScreenPoint(transform().position());
  const Rect view = camera->pixelRect();
  // A point behind the camera can still project inside the view, hence the depth test.
  const bool visible = screen.z > 0.0f && view.Contains({screen.x, screen.y});
  fade_ = Mathf::MoveTowards(fade_, visible ? 1.0f : 0.0f,
                             std::max(0.0f, fadeSpeed) * Time::unscaledDeltaTime());
  // Off screen nothing is drawn but fade_ keeps falling, so a quick return resumes from what is
  // left.
  if (fade_ <= 0.0f || !visible) return;

  const Texture* dot = renderer->softDot().get();
  const Vector2 source{screen.x, screen.y};
  const Vector2 toCentre = view.center() - source;
  for (const Ghost& g : kGhosts) {
    // With the source at x = 200 and the centre at 960, along = 1.5 lands at 1340.
    const Vector2 at = source + toCentre * g.along;
    const float half = g.size * view.height * 0.5f * std::max(0.0f, brightness);
    Color c = color;
    c.a = std::clamp(g.alpha * fade_ * brightness, 0.0f, 1.0f);
    list.AddQuad(dot, Rect{at.x - half, at.y - half, half * 2.0f, half * 2.0f},
                 Rect{0.0f, 0.0f, 1.0f, 1.0f}, c);
  }
}

void LensFlare::OnEnable() {
  Handle<LensFlare> self(this);
  hookId_ = Renderer::Current().AddPostRenderHook([self](DrawList2D& list) {
    if (LensFlare* flare = self.get()) flare->Draw(list);
  });
}

void LensFlare::OnDisable() {
  if (Renderer* renderer = Renderer::Find()) renderer->RemovePostRenderHook(hookId_);
  hookId_ = 0;
  fade_ = 0.0f;
}

}  // namespace engine

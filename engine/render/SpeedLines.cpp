#include "engine/render/SpeedLines.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// Streak passes per second: each one starts near the middle and runs out of the picture.
constexpr float kPassesPerSecond = 2.2f;
/// Where a streak's inner end starts and ends its pass, as shares of the half diagonal: the
/// middle of the picture, where the road is, stays clear.
constexpr float kInnerFrom = 0.36f;
constexpr float kInnerTo = 1.05f;
constexpr float kLengthShare = 0.4f;
/// Width of a streak's outer end at 720 pixels of picture height.
constexpr float kWidth = 5.0f;
constexpr float kPeakAlpha = 0.7f;

/// A well-mixed 0..1 value for a streak and its pass.
float Hash01(std::uint32_t a, std::uint32_t b) {
  std::uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0x1000000u);
}

}  // namespace

void SpeedLines::Draw(DrawList2D& list) {
  const std::uint64_t frame = Time::frameCount();
  if (frame == drawnFrame_ || !isActiveAndEnabled()) return;
  drawnFrame_ = frame;
  const float s = std::clamp(strength, 0.0f, 1.0f);
  if (s <= 0.0f || QualitySettings::GetQualityLevel() < minQuality) return;
  const Camera* lens = GetComponent<Camera>();
  if (!lens || !lens->isActiveAndEnabled()) return;
  // Only the picture on top shows them (not under a stunt or intro camera).
  const auto cameras = Camera::allCameras();
  if (cameras.empty() || cameras.back() != lens) return;

  const Rect view = lens->pixelRect();
  const Vector2 centre = view.center();
  const float reach = 0.5f * std::hypot(view.width, view.height);
  const float halfWidth = 0.5f * kWidth * view.height / 720.0f;
  const float time = Time::time();
  const int shown = static_cast<int>(std::ceil(static_cast<float>(std::max(count, 0)) * s));
  std::array<Vertex2D, 3> tri;
  for (int i = 0; i < shown; ++i) {
    const auto id = static_cast<std::uint32_t>(i);
    const float run = time * kPassesPerSecond + Hash01(id, 0);
    const auto pass = static_cast<std::uint32_t>(std::floor(run));
    const float phase = run - std::floor(run);
    const float angle = Hash01(id, pass + 1) * 2.0f * Mathf::PI;
    const Vector2 dir{std::cos(angle), std::sin(angle)};
    const Vector2 side{-dir.y, dir.x};
    const float inner = reach * (kInnerFrom + (kInnerTo - kInnerFrom) * phase);
    const float outer = inner + reach * kLengthShare * (0.5f + 0.5f * s);
    Color c = color;
    c.a = kPeakAlpha * s * std::sin(phase * Mathf::PI);
    Color tip = c;
    tip.a = 0.0f;
    tri[0] = {centre + dir * inner, {0, 0}, tip};
    tri[1] = {centre + dir * outer + side * halfWidth, {0, 0}, c};
    tri[2] = {centre + dir * outer - side * halfWidth, {0, 0}, c};
    list.AddTriangles(nullptr, tri);
  }
}

void SpeedLines::OnEnable() {
  Handle<SpeedLines> self(this);
  hookId_ = Renderer::Current().AddPostRenderHook([self](DrawList2D& list) {
    if (SpeedLines* lines = self.get()) lines->Draw(list);
  });
}

void SpeedLines::OnDisable() {
  if (Renderer* renderer = Renderer::Find()) renderer->RemovePostRenderHook(hookId_);
  hookId_ = 0;
}

}  // namespace engine

#include "engine/render/ShadowCascades.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/RenderMath.h"

namespace engine {

float CascadeSplit(int index, int cascades, float nearClip, float distance) {
  if (index >= cascades - 1) return distance;
  // Mostly logarithmic: the near slice gets the texels, the far one the reach.
  const float t = static_cast<float>(index + 1) / static_cast<float>(cascades);
  const float logarithmic = nearClip * std::pow(distance / nearClip, t);
  const float uniform = nearClip + (distance - nearClip) * t;
  return logarithmic * 0.7f + uniform * 0.3f;
}

ShadowSetup ComputeShadowCascades(const ShadowRequest& r) {
  ShadowSetup setup;
  setup.count = std::clamp(r.cascades, 0, ShadowSetup::kMaxCascades);
  setup.resolution = std::max(16, r.resolution);
  if (setup.count == 0) return setup;

  const Vector3 sun = r.sunDirection.sqrMagnitude() > 1e-8f ? r.sunDirection.normalized()
                                                            : Vector3{0.0f, -1.0f, 0.0f};
  const Vector3 up = std::fabs(sun.y) > 0.99f ? Vector3::forward() : Vector3::up();
  const Matrix4x4 lightView = ViewMatrix(Vector3::zero(), Quaternion::LookRotation(sun, up));
  const Vector3 forward = r.rotation * Vector3::forward();
  const float tanY = std::tan(r.fieldOfView * Mathf::Deg2Rad * 0.5f);
  const float tanX = tanY * r.aspect;
  // Squared half-diagonal of a slice cut at view depth d, over d².
  const float diagonal = 1.0f + tanX * tanX + tanY * tanY;

  float sliceNear = r.nearClip;
  for (int i = 0; i < setup.count; ++i) {
    const float sliceFar = CascadeSplit(i, setup.count, r.nearClip, r.distance);
    // The smallest sphere through both end caps' corners: centred on the view axis at depth c
    // with (c - n)² + k n² = (f - c)² + k f² (k the cap's spread), or the far cap's own circle
    // when that centre would lie beyond it.
    const float n = sliceNear, f = sliceFar;
    const float k = diagonal - 1.0f;
    float centre = 0.5f * (n + f) * (1.0f + k);
    float radius = 0.0f;
    if (centre >= f) {
      centre = f;
      radius = f * std::sqrt(k);
    } else {
      radius = std::sqrt((f - centre) * (f - centre) + k * f * f);
    }
    // A whole number of texels across, rounded up a little, so the size never flickers.
    radius = std::ceil(radius * 16.0f) / 16.0f;
    const float texel = 2.0f * radius / static_cast<float>(setup.resolution);

    Vector3 c = lightView.MultiplyPoint3x4(r.eye + forward * centre);
    c.x = std::floor(c.x / texel) * texel;
    c.y = std::floor(c.y / texel) * texel;
    const Matrix4x4 projection =
        Matrix4x4::Ortho(c.x - radius, c.x + radius, c.y - radius, c.y + radius,
                         c.z - radius - r.casterReach, c.z + radius);
    ShadowCascade& cascade = setup.cascades[static_cast<std::size_t>(i)];
    cascade.viewProjection = projection * lightView;
    cascade.splitFar = sliceFar;
    cascade.texelSize = texel;
    sliceNear = sliceFar;
  }
  return setup;
}

}  // namespace engine

#pragma once

#include "engine/math/Mathf.h"

namespace engine::detail {

/// The critically damped spring behind Vector2/Vector3::SmoothDamp; V provides Dot,
/// ClampMagnitude and zero().
template <typename V>
V SmoothDamp(const V& current, const V& target, V& velocity, float smoothTime, float maxSpeed,
             float deltaTime) {
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  // The speed limit clamps the distance the spring is allowed to see.
  const V change = V::ClampMagnitude(current - target, maxSpeed * smoothTime);
  const V clampedTarget = current - change;
  const V temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * exp;
  V output = clampedTarget + (change + temp) * exp;
  // Stepping past the real target in one frame stops there instead.
  if (V::Dot(target - current, output - target) > 0.0f) {
    output = target;
    velocity = V::zero();
  }
  return output;
}

}  // namespace engine::detail

/*
 * Computes the Vector4 operations that need a square root, clamping, std::min/std::max or stream
 * output. All four components count alike, so w takes part in lengths, distances and projections
 * just as x, y and z do.
 */
#include "engine/math/Vector4.h"

#include <algorithm>
#include <ostream>

#include "engine/math/Mathf.h"

namespace engine {

Vector4 Vector4::normalized() const {
  const float length = magnitude();
  return length > Vector3::kEpsilon ? *this / length : zero();
}

float Vector4::Distance(const Vector4& a, const Vector4& b) {
  return (a - b).magnitude();
}

Vector4 Vector4::Lerp(const Vector4& a, const Vector4& b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDelta) {
  const Vector4 toTarget = target - current;
  const float distance = toTarget.magnitude();
  // Returning target itself avoids overshoot and makes arrival exact, so callers can compare with
  // ==. A negative maxDelta steps away from target.
  if (distance == 0.0f || (maxDelta >= 0.0f && distance <= maxDelta)) return target;
  return current + toTarget / distance * maxDelta;
}

Vector4 Vector4::Project(const Vector4& v, const Vector4& onNormal) {
  const float sqr = onNormal.sqrMagnitude();
  // Dividing by the squared length lets onNormal have any length, but a near-zero one has no
  // direction to project on.
  if (sqr < 1e-15f) return zero();
  return onNormal * (Dot(v, onNormal) / sqr);
}

Vector4 Vector4::Min(const Vector4& a, const Vector4& b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
}

Vector4 Vector4::Max(const Vector4& a, const Vector4& b) {
  return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z), std::max(a.w, b.w)};
}

std::ostream& operator<<(std::ostream& os, const Vector4& v) {
  return os << '(' << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ')';
}

}  // namespace engine

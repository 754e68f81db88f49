/*
 * Implements the Vector2 operations that need square roots, trigonometry or Mathf helpers. Lengths
 * come from magnitude or sqrMagnitude, and near-zero lengths are caught before normalized and
 * Angle divide by them.
 */
#include "engine/math/Vector2.h"

#include <ostream>

#include "engine/math/Mathf.h"
#include "engine/math/VectorSmoothDamp.h"

namespace engine {

Vector2 Vector2::normalized() const {
  const float length = magnitude();
  return length > kEpsilon ? *this / length : zero();
}

float Vector2::Distance(const Vector2& a, const Vector2& b) {
  return (a - b).magnitude();
}

Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDelta) {
  const Vector2 toTarget = target - current;
  const float distance = toTarget.magnitude();
  // The zero check prevents a division by 0 below. A negative maxDelta skips the arrival test and
  // moves away from target.
  if (distance == 0.0f || (maxDelta >= 0.0f && distance <= maxDelta)) return target;
  return current + toTarget / distance * maxDelta;
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
  const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < 1e-15f) return 0.0f;
  // Rounding can push the cosine slightly past 1, where acos would return NaN.
  return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
  // The 2D cross product supplies the sign: from right to up it is 1, giving +90.
  return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::Reflect(const Vector2& direction, const Vector2& normal) {
  // Mirrors correctly only for a unit normal.
  return direction - 2.0f * Dot(normal, direction) * normal;
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
  const float sqr = v.sqrMagnitude();
  // Comparing squares avoids the square root for vectors already short enough.
  if (sqr <= maxLength * maxLength) return v;
  return v / std::sqrt(sqr) * maxLength;
}

Vector2 Vector2::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
  return detail::SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

std::ostream& operator<<(std::ostream& os, const Vector2& v) {
  return os << '(' << v.x << ", " << v.y << ')';
}

}  // namespace engine

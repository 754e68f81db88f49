/*
 * Computes the Vector3 operations that need square roots, trigonometry, clamping or stream output.
 * Lerp and Slerp limit t and hand over to their unclamped forms, and ProjectOnPlane and
 * SignedAngle build on Project and Angle. State lives with the caller: SmoothDamp passes its
 * velocity reference on to the shared spring template.
 */
#include "engine/math/Vector3.h"

#include <ostream>

#include "engine/math/Mathf.h"
#include "engine/math/VectorSmoothDamp.h"

namespace engine {

Vector3 Vector3::normalized() const {
  const float length = magnitude();
  return length > kEpsilon ? *this / length : zero();
}

float Vector3::Distance(const Vector3& a, const Vector3& b) {
  return (a - b).magnitude();
}

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
  const float lengthA = a.magnitude();
  const float lengthB = b.magnitude();
  const float length = lengthA + (lengthB - lengthA) * t;
  if (lengthA < kEpsilon || lengthB < kEpsilon) return LerpUnclamped(a, b, t);
  const Vector3 from = a / lengthA;
  const Vector3 to = b / lengthB;
  const float dot = Mathf::Clamp(Dot(from, to), -1.0f, 1.0f);
  const float theta = std::acos(dot);
  // Nearly equal directions have a cross product close to zero and so no usable axis; over so
  // small an angle a straight line is close enough.
  if (theta < 1e-4f) return LerpUnclamped(a, b, t);
  // Opposite directions leave the plane open; turn through any perpendicular.
  Vector3 axis = Cross(from, to);
  if (axis.sqrMagnitude() < 1e-12f) {
    axis = Cross(from, std::fabs(from.x) < 0.9f ? right() : up());
  }
  // Unit vector 90 degrees from `from`, on the side of `to`. For a = (2, 0, 0), b = (0, 4, 0), t =
  // 0.5 it is (0, 1, 0); turning 45 degrees at length 3 gives about (2.12, 2.12, 0).
  const Vector3 ortho = Cross(axis.normalized(), from);
  const float angle = theta * t;
  return (from * std::cos(angle) + ortho * std::sin(angle)) * length;
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
  const Vector3 toTarget = target - current;
  const float distance = toTarget.magnitude();
  // Zero distance has its own test because a negative maxDelta, which moves away from target,
  // fails the second one and would reach the division.
  if (distance == 0.0f || (maxDelta >= 0.0f && distance <= maxDelta)) return target;
  return current + toTarget / distance * maxDelta;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
  const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < 1e-15f) return 0.0f;
  // Rounding can push the cosine just past 1, where acos returns NaN, hence the clamp.
  return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
  const float sqr = onNormal.sqrMagnitude();
  if (sqr < 1e-15f) return zero();
  return onNormal * (Dot(v, onNormal) / sqr);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
  return v - Project(v, planeNormal);
}

Vector3 Vector3::Reflect(const Vector3& direction, const Vector3& normal) {
  return direction - 2.0f * Dot(normal, direction) * normal;
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
  const float sqr = v.sqrMagnitude();
  // A zero vector returns here, so the division below has a non-zero length.
  if (sqr <= maxLength * maxLength) return v;
  return v / std::sqrt(sqr) * maxLength;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
  return detail::SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

std::ostream& operator<<(std::ostream& os, const Vector3& v) {
  return os << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

}  // namespace engine

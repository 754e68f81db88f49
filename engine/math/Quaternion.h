#pragma once

#include <iosfwd>

#include "engine/math/Vector3.h"

namespace engine {

/// A rotation. Positive angles turn clockwise when looking along the axis (left-handed frame):
/// a positive turn about up takes forward to right.
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;  // default-constructed quaternions are the identity

  static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

  /// Rotation by z degrees about z, then x about x, then y about y (all world axes).
  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
  /// Rotation of angleDeg degrees about axis; identity for a zero axis.
  static Quaternion AngleAxis(float angleDeg, const Vector3& axis);
  /// Rotation whose forward is `forward` and whose up is as close to `up` as possible.
  /// Identity for a zero forward; a forward parallel to up keeps the shortest turn from +z.
  static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up());
  /// Shortest rotation taking direction `from` to direction `to`.
  static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
  /// Spherical interpolation along the shorter arc, t clamped to 0..1.
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  /// Normalised linear interpolation along the shorter arc, t clamped to 0..1.
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  /// Turns from towards to by at most maxDegrees (negative values turn away).
  static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
  static Quaternion Inverse(const Quaternion& q);
  /// Angle in degrees between two rotations, 0..180.
  static float Angle(const Quaternion& a, const Quaternion& b);
  static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  static Quaternion Normalize(const Quaternion& q) { return q.normalized(); }

  /// Unit quaternion; identity for a (near) zero one.
  Quaternion normalized() const;
  void Normalize() { *this = normalized(); }
  /// Euler angles (x, y, z) in degrees, each in [0, 360), such that Euler(eulerAngles()) is
  /// this rotation. Looking straight up or down (x = 90 or 270) reports z as 0.
  Vector3 eulerAngles() const;
  /// Angle in degrees (0..360) and unit axis; the axis is +x for the identity.
  void ToAngleAxis(float& angle, Vector3& axis) const;
};

/// Applies b first, then a.
constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
  return {
      a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
      a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

/// Rotates v by q.
constexpr Vector3 operator*(const Quaternion& q, const Vector3& v) {
  const Vector3 u{q.x, q.y, q.z};
  const Vector3 t = 2.0f * Vector3::Cross(u, v);
  return v + q.w * t + Vector3::Cross(u, t);
}

/// Same rotation within float noise (|dot| above 1 - 1e-6); q and -q are the same rotation.
constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
  const float dot = Quaternion::Dot(a, b);
  return (dot < 0.0f ? -dot : dot) > 0.999999f;
}
constexpr bool operator!=(const Quaternion& a, const Quaternion& b) {
  return !(a == b);
}

std::ostream& operator<<(std::ostream& os, const Quaternion& q);

}  // namespace engine

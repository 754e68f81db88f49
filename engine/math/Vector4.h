/*
 * Defines a plain four-float value type with its arithmetic, mostly constexpr and inline so it can
 * be used in constant expressions. Member operators change the vector in place, while the free
 * operators and static functions return new values. Operations that need more than simple
 * arithmetic are only declared here. Conversions to and from Vector3 add or drop w without any
 * perspective division.
 */
#pragma once

#include <cmath>
#include <iosfwd>

#include "engine/math/Vector3.h"

namespace engine {

/// A 4-component vector: homogeneous points, shader parameters.
struct Vector4 {
  // Declaration order matters: the brace initialisers throughout fill x, y, z, w by position.
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

  /// Components by index 0..3; other indices give w.
  constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
  // Read-only twin for const vectors, with the same fallback: index 3, -1 and 7 all read w.
  constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

  // Avoids the square root, so prefer it for comparing lengths. (1, 2, 2, 4) gives 25, and
  // magnitude() gives 5.
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  /// Unit vector in the same direction; zero for (near) zero vectors.
  Vector4 normalized() const;
  void Normalize() { *this = normalized(); }
  void Scale(const Vector4& s) { x *= s.x, y *= s.y, z *= s.z, w *= s.w; }

  constexpr Vector4& operator+=(const Vector4& o) {
    // The comma chain runs left to right and yields *this last, which is what gets returned.
    return x += o.x, y += o.y, z += o.z, w += o.w, *this;
  }
  constexpr Vector4& operator-=(const Vector4& o) {
    return x -= o.x, y -= o.y, z -= o.z, w -= o.w, *this;
  }
  // s is a copy, so v *= v.x scales all four components by the old x.
  constexpr Vector4& operator*=(float s) { return x *= s, y *= s, z *= s, w *= s, *this; }
  constexpr Vector4& operator/=(float s) { return x /= s, y /= s, z /= s, w /= s, *this; }

  static constexpr float Dot(const Vector4& a, const Vector4& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  static float Distance(const Vector4& a, const Vector4& b);
  static Vector4 Lerp(const Vector4& a, const Vector4& b, float t);
  // t outside 0..1 extrapolates: from 2 to 4 with t = 1.5 a component becomes 5.
  static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
            a.w + (b.w - a.w) * t};
  }
  static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDelta);
  static Vector4 Project(const Vector4& v, const Vector4& onNormal);
  static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
  }
  static Vector4 Min(const Vector4& a, const Vector4& b);
  static Vector4 Max(const Vector4& a, const Vector4& b);
};

constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator-(const Vector4& v) {
  return {-v.x, -v.y, -v.z, -v.w};
}
constexpr Vector4 operator*(const Vector4& v, float s) {
  return {v.x * s, v.y * s, v.z * s, v.w * s};
}
constexpr Vector4 operator*(float s, const Vector4& v) {
  return v * s;
}
constexpr Vector4 operator/(const Vector4& v, float s) {
  return {v.x / s, v.y / s, v.z / s, v.w / s};
}
/// Exact comparison.
constexpr bool operator==(const Vector4& a, const Vector4& b) {
  // A NaN component makes a vector unequal even to itself, while 0 and -0 compare equal.
  return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
constexpr bool operator!=(const Vector4& a, const Vector4& b) {
  return !(a == b);
}

/// (x, y, z, w) from a 3D vector; w = 1 makes a point, w = 0 a direction.
constexpr Vector4 ToVector4(const Vector3& v, float w = 0.0f) {
  return {v.x, v.y, v.z, w};
}
/// (x, y, z) of a 4D vector; w is dropped, not divided by.
constexpr Vector3 ToVector3(const Vector4& v) {
  // (2, 4, 6, 2) becomes (2, 4, 6), not (1, 2, 3); divide by w first if a projected point is
  // wanted.
  return {v.x, v.y, v.z};
}

std::ostream& operator<<(std::ostream& os, const Vector4& v);

}  // namespace engine

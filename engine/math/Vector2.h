/*
 * Two-float value type whose arithmetic is mostly inline and constexpr, so it can be used in
 * constant expressions; the functions only declared here, such as normalized() and SmoothDamp, are
 * compiled elsewhere. Member operators change the vector in place, while the static functions and
 * free operators return a new one. The spring template in VectorSmoothDamp.h relies on zero(),
 * Dot, ClampMagnitude and the operators, so their names and meaning must stay in step with
 * Vector3.
 */
#pragma once

#include <cmath>
#include <iosfwd>

namespace engine {

/// A 2D vector or point; screen positions are pixels with the origin bottom-left.
struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  // Constructors rather than an aggregate, so Vector2(x, y) builds on every compiler.
  constexpr Vector2() = default;
  // Not explicit, which lets the functions below return a plain {x, y} list.
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static constexpr float kEpsilon = 1e-5f;

  static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 one() { return {1.0f, 1.0f}; }
  static constexpr Vector2 up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 down() { return {0.0f, -1.0f}; }
  static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
  static constexpr Vector2 right() { return {1.0f, 0.0f}; }

  /// Components by index 0..1; other indices give y.
  constexpr float& operator[](int i) { return i == 0 ? x : y; }
  // Returns a copy, so a const vector cannot be changed through its index.
  constexpr float operator[](int i) const { return i == 0 ? x : y; }

  // Skips the square root, so compare it with a squared length: (3, 4) gives 25, to be tested
  // against 5 * 5.
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  /// Unit vector in the same direction; zero for (near) zero vectors.
  Vector2 normalized() const;
  void Normalize() { *this = normalized(); }
  void Scale(const Vector2& s) { x *= s.x, y *= s.y; }

  constexpr Vector2& operator+=(const Vector2& o) { return x += o.x, y += o.y, *this; }
  constexpr Vector2& operator-=(const Vector2& o) { return x -= o.x, y -= o.y, *this; }
  constexpr Vector2& operator*=(float s) { return x *= s, y *= s, *this; }
  // The divisor is taken by value, so v /= v.x divides both components by the original x. It must
  // be non-zero for a finite result.
  constexpr Vector2& operator/=(float s) { return x /= s, y /= s, *this; }

  static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
  static float Distance(const Vector2& a, const Vector2& b);
  static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
  // A t outside 0..1 extrapolates: from (0, 0) to (10, 20), t = 1.5 gives (15, 30).
  static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDelta);
  /// Unsigned angle in degrees, 0..180.
  static float Angle(const Vector2& from, const Vector2& to);
  /// Angle in degrees, positive counter-clockwise (x towards y).
  static float SignedAngle(const Vector2& from, const Vector2& to);
  /// Counter-clockwise perpendicular.
  static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
  static Vector2 Reflect(const Vector2& direction, const Vector2& normal);
  static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) {
    return {a.x * b.x, a.y * b.y};
  }
  // Chosen per component, so the result may equal neither input: (1, 5) and (3, 2) give (1, 2).
  static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
  }
  static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
  }
  static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
  /// Critically damped spring towards target; see Mathf::SmoothDamp.
  static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity,
                            float smoothTime, float maxSpeed, float deltaTime);
};

constexpr Vector2 operator+(const Vector2& a, const Vector2& b) {
  return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(const Vector2& a, const Vector2& b) {
  return {a.x - b.x, a.y - b.y};
}
constexpr Vector2 operator-(const Vector2& v) {
  return {-v.x, -v.y};
}
/// Component-wise product and quotient.
constexpr Vector2 operator*(const Vector2& a, const Vector2& b) {
  return {a.x * b.x, a.y * b.y};
}
constexpr Vector2 operator/(const Vector2& a, const Vector2& b) {
  return {a.x / b.x, a.y / b.y};
}
constexpr Vector2 operator*(const Vector2& v, float s) {
  return {v.x * s, v.y * s};
}
// Mirrors the overload above so the scalar can come first, as in omega * change in the SmoothDamp
// template.
constexpr Vector2 operator*(float s, const Vector2& v) {
  return {v.x * s, v.y * s};
}
constexpr Vector2 operator/(const Vector2& v, float s) {
  return {v.x / s, v.y / s};
}
/// Exact comparison.
constexpr bool operator==(const Vector2& a, const Vector2& b) {
  return a.x == b.x && a.y == b.y;
}
// Defined through ==, so a vector with a NaN component is unequal even to itself.
constexpr bool operator!=(const Vector2& a, const Vector2& b) {
  return !(a == b);
}

// Only <iosfwd> is included here, so code that prints a vector needs <ostream> itself.
std::ostream& operator<<(std::ostream& os, const Vector2& v);

}  // namespace engine

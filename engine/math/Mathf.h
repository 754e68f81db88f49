#pragma once

#include <cmath>
#include <concepts>
#include <limits>

/// Scalar helpers with the game's conventions: angles in degrees, clamped interpolation.
namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
/// Smallest positive float; thresholds that need "close to zero" use Approximately instead.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

// Integer overloads are templates so that mixed calls such as Clamp(speed, 0, 1) pick the float
// version instead of being ambiguous.
inline float Abs(float f) {
  return std::fabs(f);
}
template <std::integral I>
constexpr I Abs(I i) {
  return i < 0 ? -i : i;
}
/// 1 for zero and positive values, -1 for negative ones.
inline constexpr float Sign(float f) {
  return f >= 0.0f ? 1.0f : -1.0f;
}
inline constexpr float Min(float a, float b) {
  return a < b ? a : b;
}
template <std::integral I>
constexpr I Min(I a, I b) {
  return a < b ? a : b;
}
inline constexpr float Max(float a, float b) {
  return a > b ? a : b;
}
template <std::integral I>
constexpr I Max(I a, I b) {
  return a > b ? a : b;
}
inline constexpr float Clamp(float value, float min, float max) {
  return value < min ? min : (value > max ? max : value);
}
template <std::integral I>
constexpr I Clamp(I value, I min, I max) {
  return value < min ? min : (value > max ? max : value);
}
inline constexpr float Clamp01(float value) {
  return Clamp(value, 0.0f, 1.0f);
}

/// Interpolates from a to b with t clamped to 0..1.
inline constexpr float Lerp(float a, float b, float t) {
  return a + (b - a) * Clamp01(t);
}
inline constexpr float LerpUnclamped(float a, float b, float t) {
  return a + (b - a) * t;
}
/// Where value lies between a and b, clamped to 0..1; 0 when a == b.
inline constexpr float InverseLerp(float a, float b, float value) {
  return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}
/// Hermite ease between from and to, t clamped to 0..1.
inline constexpr float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

/// Wraps t into [0, length); 0 when length is 0.
float Repeat(float t, float length);
/// Bounces t back and forth between 0 and length.
float PingPong(float t, float length);
/// Shortest signed difference from current to target, in (-180, 180].
float DeltaAngle(float current, float target);
/// Lerp that takes the shorter arc; t clamped to 0..1. The result is not wrapped.
float LerpAngle(float a, float b, float t);
/// Moves current towards target by at most maxDelta (a negative maxDelta moves away).
float MoveTowards(float current, float target, float maxDelta);
float MoveTowardsAngle(float current, float target, float maxDelta);
/// Critically damped spring towards target; never overshoots. velocity is carried between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                      float maxSpeed, float deltaTime);
/// Equal within a relative 1e-6 (or a few ulps of zero).
bool Approximately(float a, float b);

/// Rounds to the nearest integer, halves to even (2.5 -> 2, 3.5 -> 4).
float Round(float f);
/// Round() as int; NaN gives 0 and out-of-range values saturate.
int RoundToInt(float f);
int FloorToInt(float f);
int CeilToInt(float f);
inline float Floor(float f) {
  return std::floor(f);
}
inline float Ceil(float f) {
  return std::ceil(f);
}

inline float Sqrt(float f) {
  return std::sqrt(f);
}
inline float Pow(float f, float p) {
  return std::pow(f, p);
}
inline float Exp(float f) {
  return std::exp(f);
}
inline float Log(float f) {
  return std::log(f);
}
inline float Log(float f, float base) {
  return std::log(f) / std::log(base);
}
inline float Log10(float f) {
  return std::log10(f);
}
// Trigonometry works in radians, as the standard library does.
inline float Sin(float f) {
  return std::sin(f);
}
inline float Cos(float f) {
  return std::cos(f);
}
inline float Tan(float f) {
  return std::tan(f);
}
inline float Asin(float f) {
  return std::asin(f);
}
inline float Acos(float f) {
  return std::acos(f);
}
inline float Atan(float f) {
  return std::atan(f);
}
inline float Atan2(float y, float x) {
  return std::atan2(y, x);
}

}  // namespace engine::Mathf

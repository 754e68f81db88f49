/*
 * Wraps, eases and rounds scalars. The angle functions build on DeltaAngle, itself built on
 * Repeat: they turn the target into a short signed arc from the current angle and work along that,
 * so results may lie outside 0..360. The int conversions end in SaturatingInt, because casting NaN
 * or an out-of-range value is undefined.
 */
#include "engine/math/Mathf.h"

#include <climits>

namespace engine::Mathf {

namespace {

int SaturatingInt(double d) {
  if (std::isnan(d)) return 0;
  if (d >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (d <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(d);
}

}  // namespace

float Repeat(float t, float length) {
  if (length == 0.0f) return 0.0f;
  // floor makes negatives wrap upwards: Repeat(-30, 360) is -30 + 360 = 330. The clamp catches
  // rounding past either end.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  // PingPong(5, 3) wraps 5 within 6, then gives 3 - |5 - 3| = 1.
  return length - Abs(t - length);
}

float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  // From 10 to 350 the wrapped difference 340 becomes -20, the shorter way round.
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float LerpAngle(float a, float b, float t) {
  return a + DeltaAngle(a, b) * Clamp01(t);
}

float MoveTowards(float current, float target, float maxDelta) {
  if (Abs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  // Returns the target as given, not current + delta, which may differ from it by full turns.
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Approximates e^-x, the decay of a critically damped spring, and stays between 0 and 1 for long
  // frames too.
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float originalTarget = target;
  const float maxChange = maxSpeed * smoothTime;
  // Shortening the distance the spring sees is how maxSpeed takes effect; originalTarget keeps the
  // real goal for the overshoot test.
  const float change = Clamp(current - target, -maxChange, maxChange);
  target = current - change;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // The spring may step past the real target in one frame; stop there instead.
  if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
    output = originalTarget;
    velocity = 0.0f;
  }
  return output;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                      float maxSpeed, float deltaTime) {
  return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, maxSpeed,
                    deltaTime);
}

bool Approximately(float a, float b) {
  // The Epsilon term is needed near zero: for two zeros the relative bound is 0, and the strict
  // comparison would fail.
  return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

float Round(float f) {
  // In float, 0.49999997 + 0.5 would round to 1 before the floor; double keeps it below.
  const double d = f;
  double r = std::floor(d + 0.5);
  // On a tie floor has gone up, so an odd result steps back: 2.5 gives 3, then 2, while 3.5 stays
  // at 4.
  if (r - d == 0.5 && std::fmod(r, 2.0) != 0.0) r -= 1.0;
  return static_cast<float>(r);
}

int RoundToInt(float f) {
  return SaturatingInt(Round(f));
}
int FloorToInt(float f) {
  return SaturatingInt(std::floor(static_cast<double>(f)));
}
int CeilToInt(float f) {
  return SaturatingInt(std::ceil(static_cast<double>(f)));
}

}  // namespace engine::Mathf

/*
 * Frame timing is read from the current world's clock, which World::Step advances, and inside a
 * fixed step the delta and time reads switch to the fixed values. The UTC clock is separate: its
 * pin is process-wide and outlives any world.
 */
#include "engine/core/Time.h"

#include <optional>

#include "engine/core/World.h"

namespace engine {
namespace {
std::optional<Time::UtcClock::time_point> gPinnedUtc;
}

float Time::deltaTime() {
  const auto& c = World::Current().clock_;
  return c.inFixedStep ? c.fixedDelta : c.deltaTime;
}
float Time::unscaledDeltaTime() {
  return World::Current().clock_.unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
  return World::Current().clock_.fixedDelta;
}
void Time::SetFixedDeltaTime(float seconds) {
  // Zero, negative and NaN are ignored, since MaxFixedSteps divides by this value and FixedSteps
  // subtracts it to finish its loop.
  if (seconds > 0.0f) World::Current().clock_.fixedDelta = seconds;
}
float Time::time() {
  return static_cast<float>(timeAsDouble());
}
double Time::timeAsDouble() {
  const auto& c = World::Current().clock_;
  // Step adds the whole frame to time before the fixed steps run: in a first frame of 0.05 s, the
  // steps see 0.02 and 0.04, Update sees 0.05.
  return c.inFixedStep ? c.fixedTime : c.time;
}
float Time::fixedTime() {
  return static_cast<float>(World::Current().clock_.fixedTime);
}
std::uint64_t Time::fixedStepCount() {
  return World::Current().clock_.fixedStepCount;
}
bool Time::inFixedStep() {
  return World::Current().clock_.inFixedStep;
}
float Time::unscaledTime() {
  return static_cast<float>(World::Current().clock_.unscaledTime);
}
float Time::realtimeSinceStartup() {
  return unscaledTime();
}
std::uint64_t Time::frameCount() {
  return World::Current().clock_.frameCount;
}
float Time::timeScale() {
  return World::Current().clock_.timeScale;
}
void Time::SetTimeScale(float scale) {
  World::Current().clock_.timeScale = scale < 0 ? 0 : scale;
}

Time::UtcClock::time_point Time::UtcNow() {
  return gPinnedUtc ? *gPinnedUtc : UtcClock::now();
}
void Time::SetUtcNow(UtcClock::time_point now) {
  gPinnedUtc = now;
}
void Time::AdvanceUtc(std::chrono::seconds by) {
  // Pins the clock even if it was running, so it stands still afterwards until moved again or
  // released by UseSystemClock.
  gPinnedUtc = UtcNow() + by;
}
void Time::UseSystemClock() {
  gPinnedUtc.reset();
}

}  // namespace engine

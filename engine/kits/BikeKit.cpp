#include "engine/kits/BikeKit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
constexpr float kMpsToKmh = 3.6f;
// Below this the bike counts as standing: rounding noise of a resting body stays in gear 0.
constexpr float kStandingKmh = 0.5f;
}  // namespace

void BikeKit::Start() {
  lastPosition_ = transform().position();
}

void BikeKit::FixedUpdate() {
  const Vector3 position = transform().position();
  const float dt = Time::fixedDeltaTime();
  const Vector3 velocity = dt > 0.0f ? (position - lastPosition_) / dt : Vector3::zero();
  lastPosition_ = position;
  speed = velocity.magnitude() * kMpsToKmh;
  const float forward = Vector3::Dot(velocity, transform().forward()) * kMpsToKmh;
  if (speed < kStandingKmh || forward < 0.0f) {
    currentGear = 0;
    return;
  }
  int gear = 1;
  for (float top : gearTopSpeeds) {
    if (speed > top) ++gear;
  }
  currentGear = gear;
}

}  // namespace engine

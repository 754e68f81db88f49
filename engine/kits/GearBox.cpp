#include "engine/kits/GearBox.h"

#include <algorithm>

#include "engine/math/Mathf.h"

namespace engine {

namespace {
constexpr float kStandingKmh = 1.0f;
// Engine speed at the top of each gear, as a fraction of the red line: the shift point.
constexpr float kShiftPoint = 0.92f;
}  // namespace

float GearBox::TopSpeed(int gear, float forwardLimitKmh) const {
  const int count = std::max(gearCount, 1);
  return Mathf::Max(forwardLimitKmh, 1.0f) * static_cast<float>(gear) / static_cast<float>(count);
}

void GearBox::Reset() {
  gear_ = 0;
  rpm_ = idleRpm;
}

void GearBox::Update(float speedKmh, float throttle, float forwardLimitKmh, float reverseLimitKmh) {
  const int count = std::max(gearCount, 1);
  const float absSpeed = Mathf::Abs(speedKmh);
  if (speedKmh < -kStandingKmh || (absSpeed <= kStandingKmh && throttle < -0.01f)) {
    gear_ = -1;
  } else if (absSpeed <= kStandingKmh && throttle <= 0.01f) {
    gear_ = 0;
  } else {
    if (gear_ < 1) gear_ = 1;
    while (gear_ < count && absSpeed > TopSpeed(gear_, forwardLimitKmh)) ++gear_;
    while (gear_ > 1 &&
           absSpeed < TopSpeed(gear_ - 1, forwardLimitKmh) * (1.0f - downshiftMargin)) {
      --gear_;
    }
  }

  float fraction = 0.0f;  // engine speed between idle and the shift point
  if (gear_ == -1) {
    fraction = absSpeed / Mathf::Max(reverseLimitKmh, 1.0f);
  } else if (gear_ >= 1) {
    fraction = absSpeed / TopSpeed(gear_, forwardLimitKmh);
  } else {
    fraction = Mathf::Max(throttle, 0.0f) * 0.3f;  // revving in neutral
  }
  rpm_ = Mathf::Clamp(idleRpm + (maxRpm * kShiftPoint - idleRpm) * fraction, idleRpm, maxRpm);
}

}  // namespace engine

/*
 * Rescales one stick reading past its dead zone; with a zone of 0.2, -0.6 becomes -0.5.
 */
#include "engine/input/Gamepad.h"

#include <cmath>

namespace engine {

float StickWithDeadZone(float value, float deadZone) {
  const float size = std::fabs(value);
  // The second test also keeps the divisor below above zero.
  if (size <= deadZone || deadZone >= 1.0f) return 0.0f;
  const float scaled = std::fmin(1.0f, (size - deadZone) / (1.0f - deadZone));
  return value < 0.0f ? -scaled : scaled;
}

}  // namespace engine

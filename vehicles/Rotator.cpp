/*
 * Adds the curve's value at the elapsed time, multiplied by speed, to the yaw each frame, and
 * zeroes pitch and roll.
 */
#include "vehicles/Rotator.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void Rotator::Update() {
  time_ += engine::Time::deltaTime();
  const float yaw = transform().eulerAngles().y + curve.Evaluate(time_) * speed;
  transform().SetEulerAngles({0.0f, yaw, 0.0f});
}

}  // namespace game

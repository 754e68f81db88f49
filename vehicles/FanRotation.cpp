/*
 * Waits out `waitTimeToStart`, then turns the object about one of its own axes, chosen by
 * `directionType`.
 */
#include "vehicles/FanRotation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

using engine::Vector3;

void FanRotation::Update() {
  const float dt = engine::Time::deltaTime();
  if (waitTimeToStart > 0.0f) {
    waitTimeToStart -= dt;
    return;
  }
  Vector3 axis;
  switch (directionType) {
    case DirectionType::Forward:
      axis = Vector3::forward() * dt;
      break;
    case DirectionType::Right:
      axis = Vector3::right() * (dt * speed);
      break;
    case DirectionType::BackWard:
      axis = Vector3::back();
      break;
    case DirectionType::Left:
      axis = Vector3::left() * (dt * speed);
      break;
    case DirectionType::Down:
      axis = Vector3::down() * (dt * speed);
      break;
    case DirectionType::Top:
      axis = Vector3::up() * (dt * speed);
      break;
  }
  // A full turn scaled by the axis's length: `speed` turns per second.
  const float angle = 360.0f * axis.magnitude();
  // A zero-length axis has no direction to normalise, as when time is stopped.
  if (angle > 0.0f) transform().Rotate(axis.normalized(), angle, engine::Space::Self);
}

}  // namespace game

/*
 * Moves a chase camera in LateUpdate: it refreshes the level heading, derives the goal from it,
 * jumps or eases there and then turns to the target. Goal reads the stored heading, so
 * UpdateHeading has to run first, and LookAtTarget has to follow the move because the view
 * direction depends on the new position. Without a target the camera stays where it is.
 */
#include "scenes/test/PlaygroundCamera.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace game {

using engine::Vector3;

Vector3 PlaygroundCamera::Ease(const Vector3& current, const Vector3& goal, float sharpness,
                               float dt) {
  if (sharpness <= 0.0f || dt <= 0.0f) return current;
  // At sharpness 6 and dt 1/60 s, t = 1 − e^(−0.1) ≈ 0.095.
  const float t = 1.0f - std::exp(-sharpness * dt);
  return Vector3::LerpUnclamped(current, goal, t);
}

Vector3 PlaygroundCamera::Goal() const {
  if (!target) return transform().position();
  return target->transform().position() - heading_ * distance + Vector3::up() * height;
}

void PlaygroundCamera::Snap() {
  UpdateHeading();
  transform().SetPosition(Goal());
  LookAtTarget();
}

void PlaygroundCamera::Start() {
  Snap();
}

void PlaygroundCamera::LateUpdate() {
  if (!target) return;
  UpdateHeading();
  const Vector3 goal = Goal();
  const Vector3 position = transform().position();
  if (Vector3::Distance(position, goal) > snapDistance) {
    transform().SetPosition(goal);
  } else {
    transform().SetPosition(Ease(position, goal, sharpness, engine::Time::deltaTime()));
  }
  LookAtTarget();
}

void PlaygroundCamera::UpdateHeading() {
  if (!target) return;
  Vector3 forward = target->transform().forward();
  // For a unit forward vector, 0.3 is reached at a pitch of about 72.5°.
  forward.y = 0.0f;
  // Below this the car is near vertical and its heading is noise; keep the last one.
  if (forward.magnitude() > 0.3f) heading_ = forward.normalized();
}

void PlaygroundCamera::LookAtTarget() {
  if (!target) return;
  const Vector3 focus = target->transform().position() + Vector3::up() * lookHeight;
  if (Vector3::Distance(focus, transform().position()) > 0.01f) transform().LookAt(focus);
}

}  // namespace game

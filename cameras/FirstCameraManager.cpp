/*
 * Aims or glides the camera in LateUpdate, after the target's ordinary updates, so it works from
 * this frame's position. Without a target the pose stays as it is.
 */
#include "cameras/FirstCameraManager.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace game {

void FirstCameraManager::LateUpdate() {
  if (!target) return;
  engine::Transform& self = transform();
  const engine::Vector3 goal = target->transform().position();
  switch (moveType) {
    case MoveType::Follow:
      desiredPosition = goal + offset;
      // A fixed share per frame, so it arrives sooner at higher frame rates.
      smoothedPosition = self.position() + (desiredPosition - self.position()) *
                                               engine::Mathf::Clamp(smoothSpeed, 0.0f, 1.0f);
      // With a share of 0.125, a gap of 8 closes by 1 in the first frame and by 0.875 in the next.
      self.SetPosition(smoothedPosition);
      self.LookAt(goal);
      break;
    case MoveType::LookAt:
      relativePos = goal - self.position();
      rotation = engine::Quaternion::LookRotation(relativePos, engine::Vector3::up());
      self.SetRotation(rotation);
      break;
    // These two values leave the camera's pose untouched.
    case MoveType::MoveArround:
    case MoveType::MoveToWard:
      break;
  }
}

}  // namespace game

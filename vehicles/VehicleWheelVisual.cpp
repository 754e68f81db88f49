/*
 * Copies the wheel collider's world pose onto this object in LateUpdate, after the frame's Update
 * calls; without a collider it does nothing.
 */
#include "vehicles/VehicleWheelVisual.h"

#include "engine/core/GameObject.h"

namespace game {

void VehicleWheelVisual::LateUpdate() {
  if (!wheel) return;
  engine::Vector3 position;
  engine::Quaternion rotation;
  wheel->GetWorldPose(position, rotation);
  transform().SetPositionAndRotation(position, rotation);
}

}  // namespace game

#include "scenes/test/WheelVisual.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace game {

void WheelVisual::Follow() {
  if (!wheel) return;
  engine::Vector3 position;
  engine::Quaternion rotation;
  wheel->GetWorldPose(position, rotation);
  // The cylinder's axis is its y; the wheel's axle is its x.
  transform().SetPositionAndRotation(position, rotation * engine::Quaternion::Euler(0, 0, 90));
}

}  // namespace game

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/kits/VehicleBase.h"  // WheelCollider.h needs it complete for vehicle()
#include "engine/kits/WheelCollider.h"

namespace game {

/// Puts its object where its wheel collider says the wheel is (steered, rolled, on its spring)
/// every frame. The object is an upright cylinder, so it is turned to lie along the axle.
class WheelVisual final : public engine::Component {
 public:
  engine::Handle<engine::WheelCollider> wheel;

  void Start() override { Follow(); }
  void LateUpdate() override { Follow(); }
  /// Moves the object to the wheel's current pose.
  void Follow();
};

}  // namespace game

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/kits/VehicleBase.h"  // WheelCollider.h needs it complete for vehicle()
#include "engine/kits/WheelCollider.h"

namespace game {

/// Keeps a wheel anchor on its wheel collider's pose (steered, rolled, on its spring).
class VehicleWheelVisual final : public engine::Component {
 public:
  engine::Handle<engine::WheelCollider> wheel;

  void LateUpdate() override;
};

}  // namespace game

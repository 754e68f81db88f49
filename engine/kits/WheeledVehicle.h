#pragma once

#include "engine/kits/VehicleBase.h"
#include "engine/kits/WheeledVehicleDef.h"

namespace engine {

/// The wheeled-vehicle physics of the player's cars, trucks and monster trucks. Needs a
/// Rigidbody on its object; its wheels are the WheelColliders on its children. The four inputs
/// are read every fixed step.
class WheeledVehicle final : public VehicleBase {
 public:
  float steerInput = 0.0f;      ///< −1 full left … +1 full right
  float throttleInput = 0.0f;   ///< −1…1; negative drives backwards
  float brakeInput = 0.0f;      ///< 0…1
  float handbrakeInput = 0.0f;  ///< 0…1

  /// Signed forward speed in km/h.
  float speed() const { return forwardSpeed(); }
  void SetDef(const WheeledVehicleDef& def) { SetDefInternal(def, true); }

 protected:
  VehicleControls ReadControls() override;
};

}  // namespace engine

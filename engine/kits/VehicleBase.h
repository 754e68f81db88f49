#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/kits/VehicleControls.h"
#include "engine/kits/WheeledVehicleDef.h"

namespace engine {

class Rigidbody;
class VehicleCore;
class WheelCollider;
struct VehicleWheelState;

/// What the wheeled vehicle and the geared car share: a Rigidbody on the same object driven by
/// a VehicleCore, the WheelColliders on its children (four default ones are made at Start when
/// there are none), the signed speed and the reset onto the wheels.
class VehicleBase : public Component {
 public:
  ~VehicleBase() override;

  /// The tuning in use.
  const WheeledVehicleDef& def() const { return def_; }

  /// Signed forward speed in km/h (positive forwards).
  float forwardSpeed() const;
  /// Puts the vehicle back on its wheels: upright on its current heading, just above the ground
  /// below it, standing still.
  void ResetVehicle();
  /// Any wheel touching the ground.
  bool IsGrounded() const;
  std::vector<WheelCollider*> wheels() const;
  Rigidbody* rigidbody() const;

  void Start() override;
  void FixedUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  VehicleBase();
  void SetDefInternal(const WheeledVehicleDef& def, bool recalibrate);
  /// The inputs for the coming physics step; called every fixed step.
  virtual VehicleControls ReadControls() = 0;
  /// Speed limit where the engine stops pushing (km/h), 0 for none beyond the def.
  virtual float HardSpeedLimit() const { return 0.0f; }
  virtual float ForceScale() const { return 1.0f; }

 private:
  friend class WheelCollider;

  void CreateDefaultWheels();
  void ApplyBodySettings();
  bool EnsureCore();
  const VehicleWheelState* WheelStateOf(int index) const;

  WheeledVehicleDef def_;
  std::unique_ptr<VehicleCore> core_;
  const void* coreBody_ = nullptr;  // the Bullet body the core was built on
  std::vector<Handle<WheelCollider>> wheels_;
  bool started_ = false;
  bool warnedNoBody_ = false;
};

}  // namespace engine

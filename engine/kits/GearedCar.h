#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "engine/kits/GearBox.h"
#include "engine/kits/VehicleBase.h"
#include "engine/kits/WheeledVehicleDef.h"

namespace engine {

class GameObject;

/// Settings of a geared car: its power and limits, and the fixed camera viewpoints on it.
struct GearedCarSettings {
  /// Drives the engine force (40 N per unit); boosts add to it while driving.
  float enginePower = 120.0f;
  float limitForwardSpeed = 180.0f;  ///< km/h the engine never pushes past
  float limitBackwardSpeed = 30.0f;  ///< km/h in reverse
  int gears = 5;
  /// Fixed viewpoints of the vehicle camera, in order.
  std::vector<Handle<GameObject>> cameraViews;
  /// Chassis, tyres and suspension; engine force and top speed come from the fields above.
  WheeledVehicleDef chassis;
};

/// The geared car physics of lane vehicles, the menu backdrop car and enemies: an automatic
/// gearbox over the shared vehicle model, a shift boost with its power bar, a brake switch
/// that locks the rear wheels, and the spin-out of hurdles.
class GearedCar final : public VehicleBase {
 public:
  float steerInput = 0.0f;     ///< −1…1
  float throttleInput = 0.0f;  ///< −1…1, used unless `touchControls`
  /// Touch configuration: the forward value drives when it is not zero, the back value
  /// otherwise (the back pedal passes a negative amount to reverse).
  float forwardThrottleInput = 0.0f;
  float backThrottleInput = 0.0f;
  bool touchControls = false;
  /// Brake switch: locks the rear wheels (the handbrake button).
  bool brake = false;
  /// Shift switch: while on and shift power lasts, the engine pushes harder.
  bool shift = false;

  GearedCarSettings settings;
  /// Objects switched on while a shift boost burns, off otherwise.
  std::vector<Handle<GameObject>> shiftParticles;

  /// Speed in km/h, not negative.
  float speed() const;
  int currentGear() const { return gearBox_.gear(); }
  int gears() const { return settings.gears; }
  float engineRpm() const { return gearBox_.rpm(); }
  /// 0…100: drains while the shift boost burns, refills otherwise.
  float shiftPower() const { return shiftPower_; }
  bool shifting() const { return boosting_; }

  /// The hurdle spin-out: 35 frames, each turning the car 10° about its up axis (its down axis
  /// when `turnMode` is false) and sliding it 0.3 towards world −z and 0.1 along world x (+x
  /// when `turnMode`). The rigid body is kinematic meanwhile, so the car stops afterwards.
  Sequence Spin(bool turnMode);
  /// Starts Spin on this car unless one is running.
  void StartSpin(bool turnMode);
  bool spinning() const { return spinning_; }

  void Start() override;
  void FixedUpdate() override;
  void OnDisable() override;

 protected:
  VehicleControls ReadControls() override;
  float HardSpeedLimit() const override;
  float ForceScale() const override;

 private:
  WheeledVehicleDef DefFromSettings() const;
  void UpdateBoost(float dt);
  void EndSpin();

  GearBox gearBox_;
  float shiftPower_ = 100.0f;
  bool boosting_ = false;
  float appliedPower_ = 0.0f;
  bool spinning_ = false;
  bool wasKinematic_ = false;
};

}  // namespace engine

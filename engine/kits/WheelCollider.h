#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class VehicleBase;
struct VehicleWheelState;

/// Where a wheel touches the ground and how its tyre slides there.
struct WheelHit {
  Vector3 point;
  Vector3 normal;
  Collider* collider = nullptr;  ///< null for ground the engine did not make
  /// Slip angle in radians, signed (positive when the tyre slides to its right); |slip| above
  /// about 0.4 is a slide.
  float sidewaysSlip = 0.0f;
  /// −1 for a locked wheel sliding along, 0 for a rolling one.
  float forwardSlip = 0.0f;
};

/// One wheel of a vehicle, on a child object of it. The object's position is the suspension
/// mount; the wheel hangs `suspensionDistance` below it. The vehicle (the nearest WheeledVehicle
/// or GearedCar above) simulates it and fills in what it reports.
class WheelCollider final : public Component {
 public:
  WheelCollider() { SkipFrameHooks(); }
  /// Radius in metres; 0 takes the vehicle's default.
  float radius = 0.0f;
  /// Rest length of the suspension in metres; 0 takes the vehicle's default.
  float suspensionDistance = 0.0f;

  /// False while airborne (or before the vehicle's first step).
  bool GetGroundHit(WheelHit& hit) const;
  bool isGrounded() const;
  /// Signed rolling speed in revolutions per minute (0 for a locked wheel).
  float rpm() const;
  /// Degrees, positive to the right.
  float steerAngle() const;
  /// |sidewaysSlip| of the ground hit, 0 in the air.
  float sidewaysSlip() const;
  /// Metres the spring is compressed below its rest length.
  float compression() const;
  /// Centre and orientation of the wheel (steered and rolled), for its visual.
  void GetWorldPose(Vector3& position, Quaternion& rotation) const;

  VehicleBase* vehicle() const;

 private:
  friend class VehicleBase;
  /// This wheel's last report, or null before the vehicle's first step.
  const VehicleWheelState* state() const;

  Handle<VehicleBase> vehicle_;
  int index_ = -1;
};

}  // namespace engine

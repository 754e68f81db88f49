#pragma once

#include <memory>
#include <vector>

#include <BulletDynamics/Dynamics/btActionInterface.h>
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include "engine/kits/VehicleControls.h"
#include "engine/kits/WheeledVehicleDef.h"

class btDynamicsWorld;
class btRigidBody;
class btCollisionObject;

namespace engine {

/// What one wheel reports after a physics substep.
struct VehicleWheelState {
  bool grounded = false;
  btVector3 point{0, 0, 0};
  btVector3 normal{0, 1, 0};
  const btCollisionObject* ground = nullptr;
  int groundChild = -1;  ///< child shape of a compound ground, else −1
  /// Slip angle of the tyre in radians (signed, positive sliding to the right).
  float sidewaysSlip = 0.0f;
  /// −1 locked and sliding … 0 rolling freely.
  float forwardSlip = 0.0f;
  float rpm = 0.0f;
  float steerAngle = 0.0f;    ///< degrees, positive right
  float spinAngle = 0.0f;     ///< degrees the wheel has rolled, for visuals
  float compression = 0.0f;   ///< m below rest length
  btVector3 centre{0, 0, 0};  ///< wheel centre in world space
};

/// The driving model shared by the wheeled vehicle and the geared car: Bullet's raycast vehicle
/// plus what it lacks (engine fade, air drag, rolling resistance, anti-roll bars, handbrake grip,
/// speed-sensitive steering), run as an action inside every Bullet substep. Not a component.
class VehicleCore final : public btActionInterface {
 public:
  using Controls = VehicleControls;

  struct WheelSetup {
    btVector3 connection;  ///< suspension mount in the chassis body's frame
    float radius = 0.36f;
    float restLength = 0.3f;
    bool steered = false;
    bool driven = false;
    bool handbraked = false;
  };

  /// Adds itself to the world as an action; the chassis must already be in the world.
  VehicleCore(btDynamicsWorld& world, btRigidBody& chassis, const WheeledVehicleDef& def,
              const std::vector<WheelSetup>& wheels);
  ~VehicleCore() override;
  VehicleCore(const VehicleCore&) = delete;
  VehicleCore& operator=(const VehicleCore&) = delete;

  void SetControls(const Controls& controls) { controls_ = controls; }
  /// Tuning may change while driving (engine power boosts); drag keeps its first calibration
  /// unless `recalibrate` is set.
  void SetDef(const WheeledVehicleDef& def, bool recalibrate);
  /// Above this forward speed (km/h) the engine stops pushing; 0 = the def's top speed only.
  void SetHardSpeedLimit(float kmh) { hardLimitKmh_ = kmh; }
  /// Extra force factor for boosts (1 = none).
  void SetForceScale(float scale) { forceScale_ = scale; }

  btRigidBody& chassis() const { return *chassis_; }
  /// Forward speed in m/s, positive forwards.
  float forwardSpeed() const;
  int wheelCount() const { return static_cast<int>(wheels_.size()); }
  const VehicleWheelState& wheel(int index) const {
    return states_[static_cast<std::size_t>(index)];
  }
  int groundedWheels() const;
  /// Forgets suspension and steering state (after a teleport).
  void ResetState();

  void updateAction(btCollisionWorld* world, btScalar step) override;
  void debugDraw(btIDebugDraw*) override {}

 private:
  class Raycaster;

  void Calibrate();
  void ApplyControls(float dt, float forward);
  void ApplyResistance(float dt, float forward);
  void ApplyAntiRoll(float dt);
  void ApplyYawStability(float dt, float forward);
  void ReadWheels(float dt);

  btDynamicsWorld* world_;
  btRigidBody* chassis_;
  WheeledVehicleDef def_;
  std::vector<WheelSetup> wheels_;
  std::vector<VehicleWheelState> states_;
  std::unique_ptr<Raycaster> raycaster_;
  std::unique_ptr<btRaycastVehicle> vehicle_;
  Controls controls_;
  float dragCoefficient_ = 0.0f;
  float hardLimitKmh_ = 0.0f;
  float forceScale_ = 1.0f;
  float steerAngle_ = 0.0f;  // degrees
};

}  // namespace engine

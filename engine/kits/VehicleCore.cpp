#include "engine/kits/VehicleCore.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletDynamics/Dynamics/btDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

constexpr float kGravity = 9.81f;
constexpr float kMpsToKmh = 3.6f;
// Below this ground speed a slip angle means nothing (parking, standing on a slope).
constexpr float kSlipSpeedFloor = 3.0f;
// Engine force falls to this share at top speed, so the engine fades rather than cuts.
constexpr float kTopSpeedForceShare = 0.5f;
// Rolling resistance fades in over this speed so a standing car does not jitter.
constexpr float kResistanceFadeSpeed = 0.5f;

// NaN (a broken input) reads as 0, or the bound nearest it.
float Clamp(float v, float lo, float hi) {
  if (std::isnan(v)) v = 0.0f;
  return std::min(std::max(v, lo), hi);
}

}  // namespace

/// Wheel rays that see only solid bodies: triggers (no contact response) and the chassis
/// itself are skipped, so a car never stands on a trigger volume. It remembers what each ray
/// hit, in the order the vehicle casts them, because the vehicle keeps only a stand-in body.
class VehicleCore::Raycaster final : public btVehicleRaycaster {
 public:
  Raycaster(btDynamicsWorld& world, const btRigidBody& chassis)
      : world_(world), chassis_(chassis) {}

  struct Hit {
    const btCollisionObject* object = nullptr;
    int childIndex = -1;
  };

  void BeginPass() { hits_.clear(); }
  Hit HitOf(std::size_t index) const { return index < hits_.size() ? hits_[index] : Hit{}; }

  void* castRay(const btVector3& from, const btVector3& to,
                btVehicleRaycasterResult& result) override {
    Callback callback(from, to, chassis_);
    world_.rayTest(from, to, callback);
    const btCollisionObject* hit = callback.hasHit() ? callback.m_collisionObject : nullptr;
    hits_.push_back({hit, hit ? callback.childIndex : -1});
    if (!hit) return nullptr;
    result.m_hitPointInWorld = callback.m_hitPointWorld;
    result.m_hitNormalInWorld = callback.m_hitNormalWorld.normalized();
    result.m_distFraction = callback.m_closestHitFraction;
    // The vehicle only needs a non-null marker; the real object is kept in hits_.
    return const_cast<btCollisionObject*>(hit);
  }

 private:
  struct Callback final : btCollisionWorld::ClosestRayResultCallback {
    Callback(const btVector3& from, const btVector3& to, const btRigidBody& chassis)
        : ClosestRayResultCallback(from, to), chassis(chassis) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      if (object == &chassis) return false;
      if (object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) return false;
      if (object->getInternalType() == btCollisionObject::CO_GHOST_OBJECT) return false;
      return ClosestRayResultCallback::needsCollision(proxy);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorld) override {
      // For a compound the shape info names the child shape that was hit.
      const btScalar fraction = ClosestRayResultCallback::addSingleResult(result, normalInWorld);
      childIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
      return fraction;
    }
    const btRigidBody& chassis;
    int childIndex = -1;
  };

  btDynamicsWorld& world_;
  const btRigidBody& chassis_;
  std::vector<Hit> hits_;
};

VehicleCore::VehicleCore(btDynamicsWorld& world, btRigidBody& chassis, const WheeledVehicleDef& def,
                         const std::vector<WheelSetup>& wheels)
    : world_(&world), chassis_(&chassis), def_(def), wheels_(wheels), states_(wheels.size()) {
  raycaster_ = std::make_unique<Raycaster>(world, chassis);
  btRaycastVehicle::btVehicleTuning tuning;
  vehicle_ = std::make_unique<btRaycastVehicle>(tuning, &chassis, raycaster_.get());
  vehicle_->setCoordinateSystem(0, 1, 2);  // x right, y up, z forward, as the engine
  for (const WheelSetup& w : wheels_) {
    vehicle_->addWheel(w.connection, btVector3(0, -1, 0), btVector3(-1, 0, 0), w.restLength,
                       w.radius, tuning, w.steered);
  }
  SetDef(def, true);
  chassis.setActivationState(DISABLE_DEACTIVATION);
  world.addAction(this);
}

VehicleCore::~VehicleCore() {
  world_->removeAction(this);
}

void VehicleCore::SetDef(const WheeledVehicleDef& def, bool recalibrate) {
  def_ = def;
  const float mass = def.mass;
  // Bullet rates the springs per kg of chassis; its spring force is stiffness × compression × m.
  for (int i = 0; i < vehicle_->getNumWheels(); ++i) {
    btWheelInfo& w = vehicle_->getWheelInfo(i);
    w.m_suspensionStiffness = def.suspensionStiffness;
    w.m_wheelsDampingCompression = def.suspensionDamping;
    w.m_wheelsDampingRelaxation = def.suspensionRebound;
    w.m_maxSuspensionTravelCm = def.suspensionTravel * 100.0f;
    w.m_maxSuspensionForce = mass * kGravity * 12.0f;  // landings from jumps must not bottom out
    w.m_frictionSlip = def.grip;
    w.m_rollInfluence = def.rollInfluence;
  }
  if (recalibrate || dragCoefficient_ == 0.0f) Calibrate();
}

float AirDragCoefficient(const WheeledVehicleDef& def) {
  // At top speed on a flat road the faded engine force equals drag plus rolling resistance.
  const float top = std::max(def.topSpeed, 1.0f) / kMpsToKmh;
  const float rolling = def.rollingResistance * def.mass * kGravity;
  const float push = def.engineForce * kTopSpeedForceShare;
  return std::max(push - rolling, 0.0f) / (top * top);
}

void VehicleCore::Calibrate() {
  dragCoefficient_ = AirDragCoefficient(def_);
}

float VehicleCore::forwardSpeed() const {
  const btVector3 forward = chassis_->getWorldTransform().getBasis().getColumn(2);
  return static_cast<float>(chassis_->getLinearVelocity().dot(forward));
}

int VehicleCore::groundedWheels() const {
  return static_cast<int>(std::count_if(states_.begin(), states_.end(),
                                        [](const VehicleWheelState& s) { return s.grounded; }));
}

void VehicleCore::ResetState() {
  steerAngle_ = 0.0f;
  vehicle_->resetSuspension();
  for (int i = 0; i < vehicle_->getNumWheels(); ++i) {
    vehicle_->setSteeringValue(0, i);
    vehicle_->getWheelInfo(i).m_deltaRotation = 0;
  }
  for (VehicleWheelState& s : states_) s = VehicleWheelState{};
}

void VehicleCore::updateAction(btCollisionWorld*, btScalar step) {
  const float dt = static_cast<float>(step);
  // Kinematic or removed chassis: the vehicle cannot push it (and its mass would be infinite).
  if (chassis_->getInvMass() == 0 || !chassis_->isInWorld() || dt <= 0.0f) {
    for (VehicleWheelState& s : states_) s.grounded = false;
    return;
  }
  const float forward = forwardSpeed();
  ApplyControls(dt, forward);
  raycaster_->BeginPass();
  vehicle_->updateVehicle(step);
  ReadWheels(dt);
  ApplyResistance(dt, forward);
  ApplyAntiRoll(dt);
  ApplyYawStability(dt, forward);
}

void VehicleCore::ApplyControls(float dt, float forward) {
  const float steer = Clamp(controls_.steer, -1, 1);
  const float throttle = Clamp(controls_.throttle, -1, 1);
  const float brake = Clamp(controls_.brake, 0, 1);
  const float handbrake = Clamp(controls_.handbrake, 0, 1);
  const float top = std::max(def_.topSpeed, 1.0f) / kMpsToKmh;
  const float speedShare = Clamp(std::fabs(forward) / top, 0, 1);

  const float lock = Mathf::Lerp(def_.maxSteerAngle, def_.highSpeedSteerAngle, speedShare);
  steerAngle_ = Mathf::MoveTowards(steerAngle_, steer * lock, def_.steerRate * dt);

  float force = def_.engineForce * forceScale_ * throttle;
  if (throttle > 0.0f) {
    force *= 1.0f - (1.0f - kTopSpeedForceShare) * Clamp(forward / top, 0, 1);
    // The engine lets go over the last 2 % below the limit, so the speed settles under it.
    const float limit = (hardLimitKmh_ > 0.0f ? hardLimitKmh_ : def_.topSpeed * 1.5f) / kMpsToKmh;
    force *= Clamp((limit - forward) / (0.02f * limit), 0, 1);
  } else if (throttle < 0.0f) {
    const float reverse = std::max(def_.reverseSpeed, 1.0f) / kMpsToKmh;
    force *= Clamp((reverse + forward) / (0.25f * reverse), 0, 1);  // fades out at the limit
  }

  const int count = vehicle_->getNumWheels();
  const int driven = static_cast<int>(
      std::count_if(wheels_.begin(), wheels_.end(), [](const WheelSetup& w) { return w.driven; }));
  const int handbraked = static_cast<int>(std::count_if(
      wheels_.begin(), wheels_.end(), [](const WheelSetup& w) { return w.handbraked; }));
  for (int i = 0; i < count; ++i) {
    const WheelSetup& setup = wheels_[static_cast<std::size_t>(i)];
    btWheelInfo& info = vehicle_->getWheelInfo(i);
    vehicle_->setSteeringValue(setup.steered ? steerAngle_ * Mathf::Deg2Rad : 0.0f, i);

    // Bullet's brake is the most rolling impulse one substep may cancel, hence × dt.
    float brakeImpulse = brake * def_.brakeForce / static_cast<float>(count) * dt;
    bool locked = false;
    if (setup.handbraked && handbrake > 0.0f) {
      brakeImpulse += handbrake * def_.handbrakeForce / static_cast<float>(handbraked) * dt;
      locked = true;
    }
    float engine = setup.driven && driven > 0 ? force / static_cast<float>(driven) : 0.0f;
    // Bullet ignores the brake on a wheel that has engine force: the brake wins.
    if (brake > 0.05f || locked) engine = 0.0f;
    if (engine == 0.0f && brakeImpulse == 0.0f && setup.driven && driven > 0 &&
        std::fabs(throttle) < 0.05f) {
      brakeImpulse = def_.engineBraking / static_cast<float>(driven) * dt;
    }
    info.m_engineForce = engine;
    info.m_brake = brakeImpulse;
    info.m_frictionSlip =
        def_.grip * (setup.handbraked ? Mathf::Lerp(1.0f, def_.handbrakeGrip, handbrake) : 1.0f);
  }
}

void VehicleCore::ApplyResistance(float dt, float forward) {
  const btVector3 axis = chassis_->getWorldTransform().getBasis().getColumn(2);
  float resist = dragCoefficient_ * forward * std::fabs(forward);
  const int grounded = groundedWheels();
  if (grounded > 0 && !states_.empty()) {
    const float share = static_cast<float>(grounded) / static_cast<float>(states_.size());
    const float fade = Clamp(std::fabs(forward) / kResistanceFadeSpeed, 0, 1);
    resist += Mathf::Sign(forward) * fade * share * def_.rollingResistance * def_.mass * kGravity;
  }
  chassis_->applyCentralImpulse(-axis * (resist * dt));
}

void VehicleCore::ApplyAntiRoll(float dt) {
  if (def_.antiRoll <= 0.0f) return;
  // Wheels pair up across an axle by their mount: same fore-aft position, opposite sides.
  const btTransform& frame = chassis_->getWorldTransform();
  const btVector3 up = frame.getBasis().getColumn(1);
  for (std::size_t i = 0; i < wheels_.size(); ++i) {
    for (std::size_t j = i + 1; j < wheels_.size(); ++j) {
      const btVector3& a = wheels_[i].connection;
      const btVector3& b = wheels_[j].connection;
      if (std::fabs(a.z() - b.z()) > 0.05f || a.x() * b.x() >= 0) continue;
      const VehicleWheelState& sa = states_[i];
      const VehicleWheelState& sb = states_[j];
      const float force = (sa.compression - sb.compression) * def_.antiRoll;
      const btVector3 impulse = up * (force * dt);
      const btVector3 origin = frame.getOrigin();
      if (sa.grounded) chassis_->applyImpulse(impulse, sa.centre - origin);
      if (sb.grounded) chassis_->applyImpulse(-impulse, sb.centre - origin);
    }
  }
}

void VehicleCore::ApplyYawStability(float dt, float forward) {
  if (def_.yawStability <= 0.0f || controls_.handbrake > 0.1f || groundedWheels() < 3) return;
  const float speed = std::fabs(forward);
  if (speed < 2.0f) return;
  const btVector3 up = chassis_->getWorldTransform().getBasis().getColumn(1);
  const btVector3 spin = chassis_->getAngularVelocity();
  const float yawRate = static_cast<float>(spin.dot(up));  // positive turns right
  // The yaw rate the steering asks for, within what the tyres can hold at this speed.
  const float grip = def_.grip * kGravity / speed;
  const float asked =
      Clamp(forward * std::tan(steerAngle_ * Mathf::Deg2Rad) / std::max(def_.wheelbase, 0.5f),
            -grip, grip);
  const bool oversteer = std::fabs(yawRate) > std::fabs(asked) || yawRate * asked < 0.0f;
  if (!oversteer) return;
  const float correction = (asked - yawRate) * std::min(def_.yawStability * dt, 1.0f);
  chassis_->setAngularVelocity(spin + up * correction);
}

void VehicleCore::ReadWheels(float dt) {
  const btTransform& frame = chassis_->getWorldTransform();
  const btVector3 up = frame.getBasis().getColumn(1);
  const btVector3 chassisForward = frame.getBasis().getColumn(2);
  for (int i = 0; i < vehicle_->getNumWheels(); ++i) {
    const std::size_t index = static_cast<std::size_t>(i);
    const btWheelInfo& info = vehicle_->getWheelInfo(i);
    const WheelSetup& setup = wheels_[index];
    VehicleWheelState& state = states_[index];
    state.grounded = info.m_raycastInfo.m_isInContact;
    const Raycaster::Hit hit = state.grounded ? raycaster_->HitOf(index) : Raycaster::Hit{};
    state.ground = hit.object;
    state.groundChild = hit.childIndex;
    state.steerAngle = setup.steered ? steerAngle_ : 0.0f;
    state.compression =
        state.grounded
            ? setup.restLength - static_cast<float>(info.m_raycastInfo.m_suspensionLength)
            : 0.0f;
    state.centre = info.m_raycastInfo.m_hardPointWS +
                   info.m_raycastInfo.m_wheelDirectionWS * info.m_raycastInfo.m_suspensionLength;

    const btVector3 heading =
        chassisForward.rotate(up, static_cast<btScalar>(state.steerAngle * Mathf::Deg2Rad));
    float along = static_cast<float>(
        chassis_->getVelocityInLocalPoint(state.centre - frame.getOrigin()).dot(heading));
    if (state.grounded) {
      state.point = info.m_raycastInfo.m_contactPointWS;
      state.normal = info.m_raycastInfo.m_contactNormalWS;
      const btVector3 velocity = chassis_->getVelocityInLocalPoint(state.point - frame.getOrigin());
      btVector3 rolling = heading - state.normal * heading.dot(state.normal);
      if (rolling.length2() < 1e-8f) rolling = heading;
      rolling.normalize();
      const btVector3 side = state.normal.cross(rolling);  // points right
      along = static_cast<float>(velocity.dot(rolling));
      const float across = static_cast<float>(velocity.dot(side));
      state.sidewaysSlip = std::atan2(across, std::max(std::fabs(along), kSlipSpeedFloor));
    } else {
      state.sidewaysSlip = 0.0f;
    }
    const bool locked = setup.handbraked && controls_.handbrake > 0.5f;
    const float spin = locked ? 0.0f : along / setup.radius;  // rad/s
    state.forwardSlip =
        locked && state.grounded ? -Clamp(std::fabs(along) / kSlipSpeedFloor, 0, 1) : 0.0f;
    if (!state.grounded && !locked) {
      state.rpm *= 0.99f;  // a wheel in the air keeps turning and slowly stops
    } else {
      state.rpm = spin * 60.0f / (2.0f * Mathf::PI);
    }
    state.spinAngle =
        Mathf::Repeat(state.spinAngle + state.rpm * 6.0f * dt, 360.0f);  // rpm × 360 / 60
  }
}

}  // namespace engine

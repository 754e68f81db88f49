/*
 * Ties a game object's Rigidbody and wheel children to a VehicleCore, which does the driving
 * inside the Bullet substeps. Start gathers the wheels, and the core is built lazily in
 * FixedUpdate, which then hands it the limit, force scale and controls for the coming step.
 * Disabling or destroying the component drops the core, and the next fixed step after enabling
 * builds a fresh one. A wheel's index_ must equal its position among the core's wheels, since
 * WheelStateOf looks its state up by that number.
 */
#include "engine/kits/VehicleBase.h"

#include <cmath>

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/kits/VehicleCore.h"
#include "engine/kits/WheelCollider.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
constexpr float kMpsToKmh = 3.6f;
// A reset drops the vehicle from this high above the ground onto its wheels.
constexpr float kResetDrop = 0.15f;
}  // namespace

VehicleBase::VehicleBase() = default;
VehicleBase::~VehicleBase() = default;

Rigidbody* VehicleBase::rigidbody() const {
  return GetComponent<Rigidbody>();
}

// Without a core, before the first fixed step or while disabled, the speed comes from the body's
// velocity along its forward axis: 10 m/s reads as 36 km/h.
float VehicleBase::forwardSpeed() const {
  if (core_) return core_->forwardSpeed() * kMpsToKmh;
  const Rigidbody* body = rigidbody();
  if (!body) return 0.0f;
  return Vector3::Dot(body->velocity(), transform().forward()) * kMpsToKmh;
}

bool VehicleBase::IsGrounded() const {
  return core_ && core_->groundedWheels() > 0;
}

// Destroyed wheels are skipped, so a position in this list can differ from the wheel's index_
// until the core is next rebuilt.
std::vector<WheelCollider*> VehicleBase::wheels() const {
  std::vector<WheelCollider*> alive;
  for (const Handle<WheelCollider>& w : wheels_) {
    if (WheelCollider* wheel = w.get()) alive.push_back(wheel);
  }
  return alive;
}

// Before Start the def is only stored, and Start applies it. Wheel radius, rest length and driven
// axle are read when a core is built, so new values for those wait for the next build.
void VehicleBase::SetDefInternal(const WheeledVehicleDef& def, bool recalibrate) {
  def_ = def;
  if (started_) ApplyBodySettings();
  if (core_) core_->SetDef(def_, recalibrate);
}

void VehicleBase::Start() {
  started_ = true;
  std::vector<WheelCollider*> found = gameObject().GetComponentsInChildren<WheelCollider>(true);
  if (found.empty()) {
    CreateDefaultWheels();
    // Searched again so the new wheels go through the same registration as authored ones.
    found = gameObject().GetComponentsInChildren<WheelCollider>(true);
  }
  wheels_.clear();
  for (WheelCollider* wheel : found) {
    wheel->vehicle_ = Handle<VehicleBase>(this);
    wheel->index_ = static_cast<int>(wheels_.size());
    wheels_.emplace_back(wheel);
  }
  ApplyBodySettings();
}

void VehicleBase::CreateDefaultWheels() {
  struct Corner {
    const char* name;
    float side;
    float end;
  };
  static constexpr Corner kCorners[] = {
      {"WheelFL", -1, 1}, {"WheelFR", 1, 1}, {"WheelRL", -1, -1}, {"WheelRR", 1, -1}};
  for (const Corner& c : kCorners) {
    GameObject& wheel = GameObject::Create(c.name);
    wheel.transform().SetParent(&transform(), false);
    // Side and end are signs on half the track and half the wheelbase: with a track of 1.6, the
    // left wheels sit at x = -0.8 and the right ones at 0.8.
    wheel.transform().SetLocalPosition(
        {c.side * def_.track * 0.5f, def_.wheelMountHeight, c.end * def_.wheelbase * 0.5f});
    wheel.AddComponent<WheelCollider>();
  }
}

void VehicleBase::ApplyBodySettings() {
  if (Rigidbody* body = rigidbody()) {
    body->SetMass(def_.mass);
    body->SetCenterOfMass(def_.centerOfMass);
  }
}

bool VehicleBase::EnsureCore() {
  Rigidbody* body = rigidbody();
  if (!body || !body->body()) {
    core_.reset();
    if (!warnedNoBody_) {
      Debug::LogError("Vehicle " + name() + " has no Rigidbody: it cannot drive");
      warnedNoBody_ = true;
    }
    return false;
  }
  // A core holds a pointer to the Bullet body it was built on, so it is kept only while the
  // Rigidbody still has that same body.
  if (core_ && coreBody_ == body->body()) return true;

  std::vector<VehicleCore::WheelSetup> setups;
  for (const Handle<WheelCollider>& handle : wheels_) {
    const WheelCollider* wheel = handle.get();
    if (!wheel) continue;
    VehicleCore::WheelSetup setup;
    // Mounts are given in the body's frame, whose origin is the centre of mass.
    const Vector3 local = transform().InverseTransformPoint(wheel->transform().position());
    // For example, a mount 0.1 above the object's origin with the centre of mass 0.2 below it
    // gives a connection height of 0.3.
    setup.connection = ToBt(local - body->centerOfMass());
    setup.radius = wheel->radius > 0.0f ? wheel->radius : def_.wheelRadius;
    setup.restLength =
        wheel->suspensionDistance > 0.0f ? wheel->suspensionDistance : def_.suspensionRestLength;
    // Front means ahead of the object's origin, not of the centre of mass; a wheel at exactly z =
    // 0 counts as rear.
    const bool front = local.z > 0.0f;
    setup.steered = front;
    setup.handbraked = !front;
    switch (def_.drive) {
      case WheeledVehicleDef::Drive::Rear:
        setup.driven = !front;
        break;
      case WheeledVehicleDef::Drive::Front:
        setup.driven = front;
        break;
      case WheeledVehicleDef::Drive::All:
        setup.driven = true;
        break;
    }
    setups.push_back(setup);
  }
  // Order is kept, so the new numbers match the setups: if wheel 1 of four is gone, 2 and 3 become
  // 1 and 2.
  if (setups.size() != wheels_.size()) {
    // A wheel went away: renumber the ones left so their reports stay theirs.
    std::vector<Handle<WheelCollider>> alive;
    for (const Handle<WheelCollider>& handle : wheels_) {
      if (WheelCollider* wheel = handle.get()) {
        wheel->index_ = static_cast<int>(alive.size());
        alive.push_back(handle);
      }
    }
    wheels_ = std::move(alive);
  }
  // Destroyed first so the old core has left the world's action list before the new one joins it.
  core_.reset();
  core_ = std::make_unique<VehicleCore>(World::Current().Get<PhysicsWorld>().dynamicsWorld(),
                                        *body->body(), def_, setups);
  coreBody_ = body->body();
  return true;
}

void VehicleBase::FixedUpdate() {
  if (!EnsureCore()) return;
  // Set every step because a rebuilt core starts with default values.
  core_->SetHardSpeedLimit(HardSpeedLimit());
  core_->SetForceScale(ForceScale());
  core_->SetControls(ReadControls());
}

void VehicleBase::OnDisable() {
  core_.reset();
  coreBody_ = nullptr;
}

void VehicleBase::OnDestroy() {
  core_.reset();
  coreBody_ = nullptr;
}

const VehicleWheelState* VehicleBase::WheelStateOf(int index) const {
  if (!core_ || index < 0 || index >= core_->wheelCount()) return nullptr;
  return &core_->wheel(index);
}

void VehicleBase::ResetVehicle() {
  Transform& t = transform();
  Vector3 heading = t.forward();
  heading.y = 0.0f;
  if (heading.sqrMagnitude() < 1e-4f) heading = Vector3{t.up().x, 0.0f, t.up().z};  // nose down
  // Yaw is measured from +z towards +x, so a heading of (1, 0, 0) gives 90 degrees.
  const float yaw =
      heading.sqrMagnitude() < 1e-8f ? 0.0f : Mathf::Atan2(heading.x, heading.z) * Mathf::Rad2Deg;

  // Height of the origin above the ground with the springs at rest.
  const float standing = def_.suspensionRestLength + def_.wheelRadius - def_.wheelMountHeight;
  Vector3 position = t.position();
  Rigidbody* body = rigidbody();
  // Over no ground at all it is only lifted clear and turned upright.
  float lifted = position.y + 1.5f;
  for (const RaycastHit& hit :
       Physics::RaycastAll(position + Vector3::up() * 3.0f, Vector3::down(), 10.0f)) {
    if (body && hit.rigidbody == body) continue;  // its own chassis
    // With rest length 0.3, wheel radius 0.36 and mount height 0.1, the origin stands at 0.56 and
    // is placed 0.71 above the hit.
    lifted = hit.point.y + standing + kResetDrop;
    break;
  }
  position.y = lifted;
  t.SetPositionAndRotation(position, Quaternion::Euler(0.0f, yaw, 0.0f));
  if (body) {
    body->SetVelocity(Vector3::zero());
    body->SetAngularVelocity(Vector3::zero());
  }
  // Comes after the move, so steering and suspension left from the old pose do not act on the new
  // one.
  if (core_) core_->ResetState();
}

}  // namespace engine

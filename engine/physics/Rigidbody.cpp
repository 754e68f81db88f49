/*
 * Wraps one Bullet body and keeps the settings that Bullet does not store in the same form.
 * Setters push a value to the Bullet body at once, leave it for the fixed step to use, or mark the
 * body for a rebuild at the next flush when its frame or collision group changes. The Bullet body
 * exists from construction, but forces act only while the component is registered and not
 * kinematic. Its frame sits at the centre of mass, so poses are converted to and from the object's
 * origin, and PoseStamp decides whether the transform or the body holds the current pose.
 */
#include "engine/physics/Rigidbody.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Bullet treats mass 0 as immovable, so a dynamic body's mass has to stay above it.
constexpr float kMinMass = 1e-7f;
// Bullet's defaults (0.8 m/s, 1 rad/s) put slowly rolling bodies to sleep.
constexpr float kSleepLinear = 0.05f;
constexpr float kSleepAngular = 0.05f;

// True means frozen and becomes factor 0: Mask(true, false, false) gives (0, 1, 1), which cancels
// x and leaves y and z alone.
btVector3 Mask(bool x, bool y, bool z) {
  return {x ? 0.0f : 1.0f, y ? 0.0f : 1.0f, z ? 0.0f : 1.0f};
}

}  // namespace

// One instance is shared by all bodies without colliders; none of them owns or frees it.
btEmptyShape& Rigidbody::EmptyShape() {
  static btEmptyShape shape;
  return shape;
}

Rigidbody::Rigidbody()
    : motion_(std::make_unique<btDefaultMotionState>()),
      compound_(std::make_unique<btCompoundShape>(false)) {
  btRigidBody::btRigidBodyConstructionInfo info(mass_, motion_.get(), &EmptyShape());
  info.m_friction = PhysicsWorld::kFriction;
  info.m_linearDamping = 0.0f;  // drag is ours, applied per fixed step
  info.m_angularDamping = 0.0f;
  SkipFrameHooks();
  body_ = std::make_unique<btRigidBody>(info);
  body_->setUserPointer(this);
  body_->setUserIndex(static_cast<int>(PhysicsObjectKind::Body));
  body_->setSleepingThresholds(kSleepLinear, kSleepAngular);
  // The construction info carries no inertia, so this call supplies it, together with the flags
  // and gravity.
  ApplyMassProperties();
}

Rigidbody::~Rigidbody() {
  // Reached with world_ set only if OnDisable did not run first. PhysicsWorld nulls the pointer
  // when it is destroyed, so no call goes to a dead world.
  if (world_) world_->Unregister(*this);
}

void Rigidbody::OnEnable() {
  World::Current().Get<PhysicsWorld>().Register(*this);
}

void Rigidbody::OnDisable() {
  if (!world_) return;
  // Must precede Unregister, which empties colliders_ and detaches the riders this call looks up.
  world_->EndTriggerPairs(*this);
  world_->Unregister(*this);
}

void Rigidbody::ApplyMassProperties() {
  btRigidBody& b = *body_;
  // Read before setMassProps, which sets the static flag for mass 0; writing the edited copy
  // afterwards leaves the body kinematic and not static.
  int flags = b.getCollisionFlags();
  if (kinematic_) {
    b.setMassProps(0.0f, btVector3(0.0f, 0.0f, 0.0f));
    flags = (flags | btCollisionObject::CF_KINEMATIC_OBJECT) & ~btCollisionObject::CF_STATIC_OBJECT;
    b.setCollisionFlags(flags);
    // A kinematic body must not fall asleep, or it would stop following its target.
    b.setActivationState(DISABLE_DEACTIVATION);
  } else {
    btVector3 inertia(1.0f, 1.0f, 1.0f);
    inertia *= mass_ / 6.0f;  // a unit cube's, for a body with no colliders
    // Replaces the fallback with the inertia of the real shape. The fallback for mass 3 is 0.5 on
    // each axis.
    if (!colliders_.empty()) b.getCollisionShape()->calculateLocalInertia(mass_, inertia);
    b.setMassProps(mass_, inertia);
    b.setCollisionFlags(
        flags & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT));
    // setActivationState does not leave DISABLE_DEACTIVATION, so a body that was kinematic needs
    // the forced call before it can sleep again.
    if (b.getActivationState() == DISABLE_DEACTIVATION) b.forceActivationState(ACTIVE_TAG);
  }
  // Recomputes the world-space inverse inertia, which setMassProps leaves as it was.
  b.updateInertiaTensor();
  const Vector3 gravity = world_ ? world_->gravity() : Vector3{0.0f, -9.81f, 0.0f};
  if (useGravity_) {
    // The flag decides whether Bullet may overwrite the body's gravity when the world's gravity
    // changes or the body is added. setGravity turns the acceleration into a force using the
    // current mass, so it has to follow setMassProps.
    b.setFlags(b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    b.setGravity(ToBt(gravity));
  } else {
    b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b.setGravity(btVector3(0.0f, 0.0f, 0.0f));
  }
  ApplyFactors();
}

void Rigidbody::ApplyFactors() {
  using C = RigidbodyConstraints;
  const C c = constraints_;
  body_->setLinearFactor(Mask(HasFlag(c, C::FreezePositionX), HasFlag(c, C::FreezePositionY),
                              HasFlag(c, C::FreezePositionZ)));
  body_->setAngularFactor(Mask(HasFlag(c, C::FreezeRotationX), HasFlag(c, C::FreezeRotationY),
                               HasFlag(c, C::FreezeRotationZ)));
}

void Rigidbody::SetMass(float mass) {
  mass_ = std::max(mass, kMinMass);
  ApplyMassProperties();
}

void Rigidbody::SetDrag(float drag) {
  // Only stored here; PhysicsWorld::ApplyDrag uses it per fixed step. A negative value would make
  // the factor 1 − drag × dt exceed 1 and speed the body up, hence the clamp.
  drag_ = std::max(drag, 0.0f);
}
void Rigidbody::SetAngularDrag(float drag) {
  angularDrag_ = std::max(drag, 0.0f);
}
void Rigidbody::SetMaxAngularVelocity(float radiansPerSecond) {
  maxAngularVelocity_ = std::max(radiansPerSecond, 0.0f);
}

void Rigidbody::SetKinematic(bool kinematic) {
  // Setting the same kind again returns early, so it does not wipe the velocities below.
  if (kinematic_ == kinematic) return;
  kinematic_ = kinematic;
  body_->setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
  body_->setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
  body_->clearForces();
  // The kinematic target starts where the body is.
  motion_->setWorldTransform(body_->getWorldTransform());
  if (world_) {
    // The collision group changes with the kind, so the body is filed afresh at the next flush.
    world_->BodyChanged(*this);
  } else {
    ApplyMassProperties();
  }
}

void Rigidbody::SetUseGravity(bool useGravity) {
  if (useGravity_ == useGravity) return;
  useGravity_ = useGravity;
  ApplyMassProperties();
  // A sleeping body would otherwise hang in place after gravity is switched on.
  body_->activate(true);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
  constraints_ = constraints;
  // The factors must be updated first, as the next two lines read them back. Freezing X at
  // velocity (3, 0, 4) leaves (0, 0, 4).
  ApplyFactors();
  body_->setLinearVelocity(body_->getLinearVelocity() * body_->getLinearFactor());
  body_->setAngularVelocity(body_->getAngularVelocity() * body_->getAngularFactor());
}

Vector3 Rigidbody::velocity() const {
  return FromBt(body_->getLinearVelocity());
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
  // Unlike AddForce, this also works while unregistered, since it tests the kind and not
  // Dynamic().
  if (kinematic_) return;
  body_->setLinearVelocity(ToBt(velocity) * body_->getLinearFactor());
  body_->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
  return FromBt(body_->getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(const Vector3& radiansPerSecond) {
  if (kinematic_) return;
  body_->setAngularVelocity(ToBt(radiansPerSecond) * body_->getAngularFactor());
  body_->activate(true);
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
  // Bullet wants the offset from the centre of mass in world axes and returns v + ω × r. With v =
  // 0, ω = (0, 2, 0) and offset (1, 0, 0) the result is (0, 0, -2).
  return FromBt(
      body_->getVelocityInLocalPoint(ToBt(worldPoint) - body_->getCenterOfMassPosition()));
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  if (!Dynamic()) return;
  const btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::Force:
      // Forces add up and act through all internal steps of the next stepSimulation, which then
      // clears them; impulses change the velocity at once.
      body_->applyCentralForce(f);
      break;
    case ForceMode::Acceleration:
      body_->applyCentralForce(f * mass_);
      break;
    case ForceMode::Impulse:
      body_->applyCentralImpulse(f);
      break;
    case ForceMode::VelocityChange:
      // Multiplying by mass cancels Bullet's division: for mass 2, a change of (0, 3, 0) becomes
      // impulse (0, 6, 0) and adds 3 m/s.
      body_->applyCentralImpulse(f * mass_);
      break;
  }
  // A zero force does not wake the body, so calling this each step with no input lets it sleep.
  if (!f.fuzzyZero()) body_->activate(true);
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
  AddForce(rotation() * force, mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& worldPoint,
                                   ForceMode mode) {
  if (!Dynamic()) return;
  const btVector3 f = ToBt(force);
  // Off-centre pushes also turn the body by arm × f: force (0, 0, 10) at arm (1, 0, 0) gives
  // torque (0, -10, 0).
  const btVector3 arm = ToBt(worldPoint) - body_->getCenterOfMassPosition();
  switch (mode) {
    case ForceMode::Force:
      body_->applyForce(f, arm);
      break;
    case ForceMode::Acceleration:
      body_->applyForce(f * mass_, arm);
      break;
    case ForceMode::Impulse:
      body_->applyImpulse(f, arm);
      break;
    case ForceMode::VelocityChange:
      body_->applyImpulse(f * mass_, arm);
      break;
  }
  if (!f.fuzzyZero()) body_->activate(true);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  if (!Dynamic()) return;
  btVector3 t = ToBt(torque);
  if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
    // Angular acceleration or velocity change times the world inertia tensor.
    const btVector3 inverse = body_->getInvInertiaDiagLocal();
    // An inverse of 0 means the axis cannot turn, so it gets 0 instead of a division by zero.
    // Inverse (2, 4, 0) gives inertia (0.5, 0.25, 0).
    const btVector3 inertia(inverse.x() > 0 ? 1.0f / inverse.x() : 0.0f,
                            inverse.y() > 0 ? 1.0f / inverse.y() : 0.0f,
                            inverse.z() > 0 ? 1.0f / inverse.z() : 0.0f);
    const btMatrix3x3& basis = body_->getWorldTransform().getBasis();
    // The inertia is diagonal only in the body's own axes, so the vector is rotated into them,
    // scaled and rotated back.
    t = basis * (inertia * (basis.transpose() * t));
  }
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
    body_->applyTorque(t);
  } else {
    body_->applyTorqueImpulse(t);
  }
  if (!t.fuzzyZero()) body_->activate(true);
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
  AddTorque(rotation() * torque, mode);
}

void Rigidbody::AddExplosionForce(float power, const Vector3& centre, float radius,
                                  float upwardsModifier, ForceMode mode) {
  if (!Dynamic()) return;
  const Vector3 target = worldCenterOfMass();
  const float distance = Vector3::Distance(target, centre);
  if (radius > 0.0f && distance > radius) return;
  // Strength uses the distance to the real centre, while direction uses the lowered origin. With
  // radius 10, distance 4 and power 100 the factor is 0.6 and the push 60; a negative radius also
  // means no fall-off.
  const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
  const Vector3 origin = centre - Vector3::up() * upwardsModifier;
  AddForce((target - origin).normalized() * (power * falloff), mode);
}

bool Rigidbody::TransformIsNewer() const {
  // The stamp covers every parent up to the root, so moving a parent counts. An unregistered body
  // is not kept in step, so the transform always wins then.
  return !world_ || PoseStamp(transform(), nullptr) != stamp_;
}

Vector3 Rigidbody::position() const {
  if (TransformIsNewer()) return transform().position();
  // Undoes the shift made when registering: a frame at (0, 1.5, 0) with centre of mass (0, -0.5,
  // 0) yields (0, 2, 0).
  const btTransform pose =
      body_->getWorldTransform() * btTransform(btQuaternion::getIdentity(), ToBt(-centerOfMass_));
  return FromBt(pose.getOrigin());
}

Quaternion Rigidbody::rotation() const {
  if (TransformIsNewer()) return transform().rotation();
  // The centre-of-mass shift is a pure translation, so the rotation needs no correction.
  return FromBt(body_->getWorldTransform().getRotation());
}

void Rigidbody::MovePosition(const Vector3& position) {
  // Only recorded for the next step; a later call before then replaces it. Position and rotation
  // are separate optionals, so either can be requested alone.
  movePosition_ = position;
  body_->activate(true);
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
  moveRotation_ = rotation.normalized();
  body_->activate(true);
}

void Rigidbody::SetCenterOfMass(const Vector3& local) {
  centerOfMass_ = local;
  // While unregistered nothing needs rebuilding, because registering computes the frame from
  // centerOfMass_.
  if (world_) world_->BodyChanged(*this);
}

Vector3 Rigidbody::worldCenterOfMass() const {
  if (!world_) return transform().position() + transform().rotation() * centerOfMass_;
  return FromBt(body_->getCenterOfMassPosition());
}

void Rigidbody::WakeUp() {
  body_->activate(true);
}

void Rigidbody::Sleep() {
  // Kinematic bodies have deactivation disabled, so they are left alone.
  if (kinematic_) return;
  // Velocities are cleared so that a later wake-up does not resume the old motion.
  body_->setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
  body_->setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
  body_->setActivationState(ISLAND_SLEEPING);
}

bool Rigidbody::IsSleeping() const {
  // A body that merely qualifies for sleep but is still being simulated counts as awake.
  return body_->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace engine

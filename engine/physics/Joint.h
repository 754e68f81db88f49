#pragma once

#include <limits>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class btRigidBody;
class btTransform;
class btTypedConstraint;
struct btJointFeedback;

namespace engine {

class PhysicsWorld;
class Rigidbody;

/// Base of the joints between the rigid body on this object and `connectedBody` (or the
/// world when it has none). A joint whose force (N) exceeds breakForce, or whose torque (N·m)
/// exceeds breakTorque, in any internal step is removed: OnJointBreak(force) goes once to the
/// enabled components of its object and the joint component is destroyed.
class Joint : public Component {
 public:
  ~Joint() override;

  Rigidbody* connectedBody() const;
  void SetConnectedBody(Rigidbody* body);
  float breakForce() const { return breakForce_; }
  void SetBreakForce(float force) { breakForce_ = force; }
  float breakTorque() const { return breakTorque_; }
  void SetBreakTorque(float torque) { breakTorque_ = torque; }
  /// Anchor point in the object's local frame.
  const Vector3& anchor() const { return anchor_; }
  void SetAnchor(const Vector3& anchor);
  /// Whether the two bodies still collide with each other (off by default).
  bool enableCollision() const { return enableCollision_; }
  void SetEnableCollision(bool enable);
  /// Largest force and torque the joint carried in the last step.
  float currentForce() const { return lastForce_; }
  float currentTorque() const { return lastTorque_; }
  /// Whether the joint is acting now.
  bool isConnected() const { return constraint_ != nullptr && !broken_; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Joint();
  /// The Bullet constraint; the joint frame is given in each body's frame (b is Bullet's
  /// fixed body when the joint holds on to the world).
  virtual std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody& b,
                                                              const btTransform& frameInA,
                                                              const btTransform& frameInB) = 0;
  /// Orientation of the joint frame in the object's frame (a hinge turns about its z).
  virtual Quaternion frameRotation() const { return Quaternion::identity(); }
  /// Builds the constraint afresh after a parameter changed.
  void Rebuild();

 private:
  friend class PhysicsWorld;

  PhysicsWorld* world_ = nullptr;
  Handle<Rigidbody> connected_;
  std::unique_ptr<btJointFeedback> feedback_;
  std::unique_ptr<btTypedConstraint> constraint_;
  Rigidbody* bodyA_ = nullptr;  // the bodies the constraint was built with
  Rigidbody* bodyB_ = nullptr;
  float breakForce_ = std::numeric_limits<float>::infinity();
  float breakTorque_ = std::numeric_limits<float>::infinity();
  Vector3 anchor_;
  bool enableCollision_ = false;
  float lastForce_ = 0.0f;
  float lastTorque_ = 0.0f;
  float breakingForce_ = 0.0f;
  bool broken_ = false;
};

}  // namespace engine

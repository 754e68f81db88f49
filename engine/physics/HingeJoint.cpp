/*
 * Builds a Bullet hinge from an object-local axis and optional limits. The setters store their
 * values and call Rebuild, which drops the current constraint, so changes take effect when
 * CreateConstraint next runs.
 */
#include "engine/physics/HingeJoint.h"

#include <btBulletDynamicsCommon.h>

#include "engine/math/Mathf.h"

namespace engine {

void HingeJoint::SetAxis(const Vector3& axis) {
  // An axis that normalizes to zero gives no direction to turn about, so the default, right,
  // replaces it.
  axis_ = axis.normalized() == Vector3::zero() ? Vector3::right() : axis.normalized();
  Rebuild();
}

void HingeJoint::SetLimits(bool useLimits, float minDegrees, float maxDegrees) {
  useLimits_ = useLimits;
  minAngle_ = minDegrees;
  maxAngle_ = maxDegrees;
  Rebuild();
}

Quaternion HingeJoint::frameRotation() const {
  // Bullet hinges turn about the z axis of their frame.
  return Quaternion::FromToRotation(Vector3::forward(), axis_);
}

std::unique_ptr<btTypedConstraint> HingeJoint::CreateConstraint(btRigidBody& a, btRigidBody& b,
                                                                const btTransform& frameInA,
                                                                const btTransform& frameInB) {
  auto hinge = std::make_unique<btHingeConstraint>(a, b, frameInA, frameInB);
  // Bullet takes radians: 90 degrees goes in as about 1.57.
  if (useLimits_) hinge->setLimit(minAngle_ * Mathf::Deg2Rad, maxAngle_ * Mathf::Deg2Rad);
  return hinge;
}

}  // namespace engine

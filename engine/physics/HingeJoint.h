/*
 * Gives Joint the two things a hinge needs: its constraint and the rotation that lines the joint
 * frame up with the axis.
 */
#pragma once

#include "engine/physics/Joint.h"

namespace engine {

/// Lets the bodies turn about `axis` (object-local, through the anchor), optionally within
/// limits in degrees.
class HingeJoint final : public Joint {
 public:
  const Vector3& axis() const { return axis_; }
  void SetAxis(const Vector3& axis);
  bool useLimits() const { return useLimits_; }
  float minAngle() const { return minAngle_; }
  float maxAngle() const { return maxAngle_; }
  // The angles are stored even when useLimits is false, but the constraint is then built without
  // them.
  void SetLimits(bool useLimits, float minDegrees, float maxDegrees);

 protected:
  std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody& b,
                                                      const btTransform& frameInA,
                                                      const btTransform& frameInB) override;
  Quaternion frameRotation() const override;

 private:
  // SetAxis stores a normalized vector here, so its length carries no meaning.
  Vector3 axis_ = Vector3::right();
  bool useLimits_ = false;
  float minAngle_ = 0.0f;
  float maxAngle_ = 0.0f;
};

}  // namespace engine

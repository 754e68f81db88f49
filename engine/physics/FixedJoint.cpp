/*
 * Builds Bullet's fixed constraint from the two bodies and the joint frame given in each, locking
 * their relative pose; everything else is inherited from Joint.
 */
#include "engine/physics/FixedJoint.h"

#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>
#include <btBulletDynamicsCommon.h>

namespace engine {

std::unique_ptr<btTypedConstraint> FixedJoint::CreateConstraint(btRigidBody& a, btRigidBody& b,
                                                                const btTransform& frameInA,
                                                                const btTransform& frameInB) {
  return std::make_unique<btFixedConstraint>(a, b, frameInA, frameInB);
}

}  // namespace engine

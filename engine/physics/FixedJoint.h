#pragma once

#include "engine/physics/Joint.h"

namespace engine {

/// Holds the two bodies (or the body and the world) in the relative pose they had when the
/// joint was made.
class FixedJoint final : public Joint {
 protected:
  std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody& b,
                                                      const btTransform& frameInA,
                                                      const btTransform& frameInB) override;
};

}  // namespace engine

/*
 * Ties a joint to the physics world: enabling registers it, disabling or destroying it unregisters
 * it, and a new body, anchor or collision setting releases the constraint built from the old
 * values.
 */
#include "engine/physics/Joint.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Joint::Joint() : feedback_(std::make_unique<btJointFeedback>()) {}

Joint::~Joint() {
  if (world_) world_->Unregister(*this);
}

void Joint::OnEnable() {
  World::Current().Get<PhysicsWorld>().Register(*this);
}

void Joint::OnDisable() {
  if (world_) world_->Unregister(*this);
}

Rigidbody* Joint::connectedBody() const {
  return connected_.get();
}

void Joint::SetConnectedBody(Rigidbody* body) {
  connected_ = body;
  Rebuild();
}

void Joint::SetAnchor(const Vector3& anchor) {
  anchor_ = anchor;
  Rebuild();
}

void Joint::SetEnableCollision(bool enable) {
  enableCollision_ = enable;
  Rebuild();
}

void Joint::Rebuild() {
  // Without a world there is nothing to release, and a joint already marked broken is left as it
  // is.
  if (world_ && !broken_) world_->ReleaseConstraint(*this);
}

}  // namespace engine

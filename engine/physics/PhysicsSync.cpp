// Per-step traffic between the transforms and Bullet: poses in, drag, poses out, joints.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Has to agree with the scale that Place stores in shapeScale_: the two are compared below, and a
// difference sends the collider through Replace.
Vector3 AbsScale(const Transform& t) {
  const Vector3 s = t.lossyScale();
  return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

btTransform ComShift(const Rigidbody& body) {
  return btTransform(btQuaternion::getIdentity(), ToBt(body.centerOfMass()));
}

// The body's Bullet frame (at its centre of mass) from its transform's pose, and back; most
// bodies keep the centre at their origin and skip the product.
btTransform BodyFrame(const Rigidbody& body, const btTransform& pose) {
  return body.centerOfMass() == Vector3::zero() ? pose : pose * ComShift(body);
}
// Inverse of BodyFrame: with the centre of mass at (0, 1, 0), an unrotated pose at the origin
// gives a frame at y = 1, and this takes it back to y = 0.
btTransform BodyPose(const Rigidbody& body, const btTransform& frame) {
  return body.centerOfMass() == Vector3::zero() ? frame : frame * ComShift(body).inverse();
}

}  // namespace

// Runs in a fixed order: layer changes, then moved colliders, then the flush, then body poses.
// Bodies come last because RebuildBody may already have placed and stamped some of them.
void PhysicsWorld::SyncFromTransforms() {
  if (layerMatrixChanged_) {
    // Pairs are filtered when made: re-add everything so the new matrix applies to all.
    layerMatrixChanged_ = false;
    for (Rigidbody* body : bodies_) {
      // A body outside the world has no pairs to refilter; it meets the new matrix when it is
      // added.
      if (!body->inWorld_) continue;
      RemoveBody(*body);
      AddBody(*body);
    }
    for (Collider* collider : standalone_) ReAdd(*collider);
    for (Collider* collider : riders_) ReAdd(*collider);
  }

  // Colliders that code moved, re-parented, rescaled or moved to another layer: the world notes
  // the transforms that changed, each standing for the colliders in its subtree.
  for (Rigidbody* body : bodies_) {
    if (body->inWorld_ && body->gameObject().layer() != body->layer_) {
      RemoveBody(*body);
      AddBody(*body);
    }
  }
  using P = Collider::Placement;
  std::vector<Collider*> moved;
  for (Collider* collider : CollidersUnder(World::Current().TakeMoved())) {
    const bool standalone =
        collider->placement_ == P::Static || collider->placement_ == P::StaticTrigger;
    if (collider->placement_ == P::None) continue;  // placed afresh at the flush
    if (collider->placement_ != P::Child && collider->gameObject().layer() != collider->layer_) {
      ReAdd(*collider);
    }
    // A collider on a body is stamped relative to its owner, with the same stop that Place used;
    // stamps taken with different stops could not be compared.
    const Transform* stop = standalone ? nullptr : &collider->owner_->transform();
    if (PoseStamp(collider->transform(), stop) != collider->stamp_) moved.push_back(collider);
  }
  for (Collider* collider : moved) {
    // Looked up again because re-parenting may have put the collider under another body. The
    // canJoinBody rule matches the one in Flush.
    Rigidbody* owner = collider->attachedRigidbody();
    if (!collider->isTrigger_ && !collider->canJoinBody()) owner = nullptr;
    // A new owner or size needs a new home or shape; anything less is handled in place below.
    if (owner != collider->owner_ || AbsScale(collider->transform()) != collider->shapeScale_) {
      Replace(*collider);
      continue;
    }
    Vector3 position;
    Quaternion rotation;
    collider->ShapePose(position, rotation);
    const btTransform pose = ToBt(position, rotation);
    if (collider->placement_ == P::Child) {
      btCompoundShape& compound = *owner->compound_;
      const auto& children = owner->colliders_;
      const auto at = std::find(children.begin(), children.end(), collider);
      const int index = static_cast<int>(at - children.begin());
      // The index can be trusted only when no rebuild is due and the body really uses its
      // compound. A lone collider may serve as the body's shape directly, and then there is no
      // child transform to update.
      if (owner->dirty_ || owner->body_->getCollisionShape() != &compound ||
          index >= compound.getNumChildShapes()) {
        owner->dirty_ = true;  // rebuilt at the flush below
        continue;
      }
      // Moved within its body: the child moves in place, keeping the body's contacts.
      const btTransform frame =
          BodyFrame(*owner, ToBt(owner->transform().position(), owner->transform().rotation()));
      const btTransform local = frame.inverse() * pose;
      collider->offsetPosition_ = FromBt(local.getOrigin());
      collider->offsetRotation_ = FromBt(local.getRotation());
      compound.updateChildTransform(index, local);
      collider->stamp_ = PoseStamp(collider->transform(), &owner->transform());
    } else if (collider->placement_ == P::BodyTrigger) {
      // Just the stored offset changes here; the trigger's Bullet object is not moved in this
      // branch.
      const btTransform frame =
          BodyFrame(*owner, ToBt(owner->transform().position(), owner->transform().rotation()));
      const btTransform local = frame.inverse() * pose;
      collider->offsetPosition_ = FromBt(local.getOrigin());
      collider->offsetRotation_ = FromBt(local.getRotation());
      collider->stamp_ = PoseStamp(collider->transform(), &owner->transform());
    } else {
      collider->object_->setWorldTransform(pose);
      // Refreshes the bounds at once, so the broadphase knows the new place.
      world_->updateSingleAabb(collider->object_.get());
      // Wakes what rested against the old pose; a sleeping body would otherwise stay where its
      // support used to be.
      WakeTouching(*collider->object_);
      collider->stamp_ = PoseStamp(collider->transform(), nullptr);
    }
  }
  // Places the colliders handed to Replace and rebuilds the bodies marked dirty above, before
  // their poses are read.
  Flush();

  // Bodies follow their transforms when code moved them, and go where MovePosition sends them.
  for (Rigidbody* body : bodies_) {
    if (!body->inWorld_) continue;
    const Transform& t = body->transform();
    const std::uint64_t stamp = PoseStamp(t, nullptr);
    // WriteBack stamps a body after its own writes, so a differing stamp means the transform was
    // changed from elsewhere.
    const bool codeMoved = stamp != body->stamp_;
    if (!codeMoved && !body->movePosition_ && !body->moveRotation_) continue;
    btRigidBody& b = *body->body_;
    btTransform pose;
    if (codeMoved) {
      pose = ToBt(t.position(), t.rotation());
    } else {
      // With only a requested move, the part not requested comes from Bullet's current pose.
      pose = BodyPose(*body, b.getWorldTransform());
    }
    // MovePosition alone keeps the body's current basis (no round trip through a quaternion).
    if (body->movePosition_) pose.setOrigin(ToBt(*body->movePosition_));
    if (body->moveRotation_) pose.setRotation(ToBt(*body->moveRotation_));
    // A requested move is not in the transform yet, so WriteBack must copy it there for a
    // kinematic body. A pose set by code is there already.
    body->writeBack_ = body->movePosition_ || body->moveRotation_;
    body->movePosition_.reset();
    body->moveRotation_.reset();
    const btTransform frame = BodyFrame(*body, pose);
    body->motion_->setWorldTransform(frame);
    if (!body->kinematic_) {
      // A kinematic body sweeps to its motion state's pose during the step, with the velocity
      // that takes; a dynamic one is placed.
      b.setWorldTransform(frame);
      b.setInterpolationWorldTransform(frame);
      b.activate(true);
    }
    body->stamp_ = stamp;
  }
}

// Walks the subtrees with an explicit stack, so deep hierarchies do not cost call depth. The
// result is ordered by address, not by hierarchy.
std::vector<Collider*> PhysicsWorld::CollidersUnder(const std::vector<Transform*>& roots) const {
  std::vector<Collider*> found;
  std::vector<const Transform*> stack(roots.begin(), roots.end());
  while (!stack.empty()) {
    const Transform* t = stack.back();
    stack.pop_back();
    if (auto at = collidersByObject_.find(&t->gameObject()); at != collidersByObject_.end()) {
      found.insert(found.end(), at->second.begin(), at->second.end());
    }
    for (const Transform* child : t->children()) stack.push_back(child);
  }
  // A moved parent and a moved child name the same colliders.
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

void PhysicsWorld::ApplyDrag(float step) {
  for (Rigidbody* body : bodies_) {
    if (!body->inWorld_ || body->kinematic_) continue;
    btRigidBody& b = *body->body_;
    // Sleeping bodies are left alone.
    if (!b.isActive()) continue;
    if (body->drag_ > 0.0f) {
      // Drag 2 with a step of 0.02 keeps 0.96 of the velocity. Drag 60 would give -0.2, and the
      // clamp to 0 stops the body instead of reversing it.
      b.setLinearVelocity(b.getLinearVelocity() * std::max(0.0f, 1.0f - body->drag_ * step));
    }
    btVector3 spin = b.getAngularVelocity();
    if (body->angularDrag_ > 0.0f) spin *= std::max(0.0f, 1.0f - body->angularDrag_ * step);
    const float limit = body->maxAngularVelocity_;
    const float speed = spin.length();
    // The cap applies after drag and keeps the axis: a spin of 14 with a limit of 7 is halved.
    if (speed > limit) spin *= limit / speed;
    b.setAngularVelocity(spin);
  }
}

void PhysicsWorld::WriteBack() {
  for (Rigidbody* body : bodies_) {
    if (!body->inWorld_) continue;
    btRigidBody& b = *body->body_;
    const bool active = b.isActive();
    if (!body->kinematic_ && active && body->constraints_ != RigidbodyConstraints::None) {
      // The solver honours the factors; this removes what integration leaked into frozen axes.
      b.setLinearVelocity(b.getLinearVelocity() * b.getLinearFactor());
      b.setAngularVelocity(b.getAngularVelocity() * b.getAngularFactor());
    }
    // A dynamic body is also written in the step it falls asleep, since awake_ still holds the
    // previous step's state; that way its resting pose reaches the transform. Later steps skip it.
    const bool write = body->kinematic_ ? body->writeBack_ : (active || body->awake_);
    body->awake_ = !body->kinematic_ && active;
    body->writeBack_ = false;
    if (!write) continue;
    const btTransform pose = BodyPose(*body, b.getWorldTransform());
    Transform& t = body->transform();
    t.SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
    // Without a new stamp, the next SyncFromTransforms would take this write for a move made by
    // code.
    body->stamp_ = PoseStamp(t, nullptr);
  }
}

// Creates constraints for joints that have none yet. A joint whose body is not in the world is
// passed over, and RebuildBody raises jointsDirty_ again once that body is added.
void PhysicsWorld::BuildJoints() {
  if (!jointsDirty_) return;
  jointsDirty_ = false;
  for (Joint* joint : joints_) {
    if (joint->constraint_ || joint->broken_) continue;
    Rigidbody* a = joint->GetComponent<Rigidbody>();
    if (!a || !a->inWorld_) continue;
    // Null means the joint is tied to the world, for which Bullet's shared fixed body stands in
    // below.
    Rigidbody* b = joint->connected_.get();
    if (b == a || (b && !b->inWorld_)) continue;
    // The anchor is given from the object's origin, but Bullet measures from the centre of mass: a
    // centre at (0, 1, 0) and an anchor at (0, 3, 0) give (0, 2, 0).
    const btTransform frameInA =
        ComShift(*a).inverse() * ToBt(joint->anchor_, joint->frameRotation());
    const btTransform jointInWorld = a->body_->getWorldTransform() * frameInA;
    btRigidBody& other = b ? *b->body_ : btTypedConstraint::getFixedBody();
    // Both frames are derived from one world pose, so they coincide at the moment the joint is
    // made.
    const btTransform frameInB = other.getWorldTransform().inverse() * jointInWorld;
    joint->constraint_ = joint->CreateConstraint(*a->body_, other, frameInA, frameInB);
    if (!joint->constraint_) continue;
    *joint->feedback_ = btJointFeedback{};
    // Bullet keeps just the pointer, so feedback_ must live as long as the constraint.
    joint->constraint_->setJointFeedback(joint->feedback_.get());
    joint->constraint_->enableFeedback(true);
    // Bullet's flag asks whether to disable collisions between the linked bodies, hence the
    // negation.
    world_->addConstraint(joint->constraint_.get(), !joint->enableCollision_);
    joint->bodyA_ = a;
    joint->bodyB_ = b;
  }
}

// The constraint leaves the world before it is destroyed. Setting jointsDirty_ lets BuildJoints
// make it again when both ends are available.
void PhysicsWorld::ReleaseConstraint(Joint& joint) {
  if (joint.constraint_) {
    world_->removeConstraint(joint.constraint_.get());
    joint.constraint_.reset();
  }
  joint.bodyA_ = nullptr;
  joint.bodyB_ = nullptr;
  jointsDirty_ = true;
}

// Matches either end, using the bodies recorded when the constraint was built.
void PhysicsWorld::ReleaseJoints(const Rigidbody& body) {
  for (Joint* joint : joints_) {
    if (joint->bodyA_ == &body || joint->bodyB_ == &body) ReleaseConstraint(*joint);
  }
}

void PhysicsWorld::CheckJoints() {
  for (Joint* joint : joints_) {
    if (!joint->constraint_ || joint->broken_) continue;
    btJointFeedback& feedback = *joint->feedback_;
    const float force = feedback.m_appliedForceBodyA.length();
    const float torque = feedback.m_appliedTorqueBodyA.length();
    // Cleared after reading, so the next check does not see this load again.
    feedback = btJointFeedback{};
    joint->lastForce_ = std::max(joint->lastForce_, force);
    joint->lastTorque_ = std::max(joint->lastTorque_, torque);
    // A load exactly at the limit holds. Either limit breaks the joint, and the force is what gets
    // recorded even when torque was the cause.
    if (force > joint->breakForce_ || torque > joint->breakTorque_) {
      joint->broken_ = true;
      joint->breakingForce_ = force;
      // The constraint stops acting now but stays in the world until RemoveBrokenJoints takes it
      // out.
      joint->constraint_->setEnabled(false);
    }
  }
}

void PhysicsWorld::RemoveBrokenJoints() {
  for (Joint* joint : joints_) {
    // Resetting the constraint below makes this test fail next time, so a break is queued once.
    // broken_ stays set, which keeps BuildJoints from making the joint again.
    if (!joint->broken_ || !joint->constraint_) continue;
    world_->removeConstraint(joint->constraint_.get());
    joint->constraint_.reset();
    joint->bodyA_ = nullptr;
    joint->bodyB_ = nullptr;
    contacts_->QueueJointBreak(*joint, joint->breakingForce_);
  }
}

}  // namespace engine

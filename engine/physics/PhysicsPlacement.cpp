// Where each collider lives in Bullet: a child of its body's compound, a trigger object
// riding on a body, or a static object of its own.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// std::remove moves the kept pointers forward in their old order and erase cuts off the tail. A
// value that is not in the list leaves the list as it was.
template <typename T>
void EraseValue(std::vector<T*>& list, const T* value) {
  list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

// Signs are dropped, so mirroring an object from scale (2, 1, 1) to (-2, 1, 1) gives the same size
// and does not call for a new shape.
Vector3 AbsScale(const Transform& t) {
  const Vector3 s = t.lossyScale();
  return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

// The body's Bullet frame as its transform has it: the object's pose moved to the centre of mass.
btTransform FrameFromTransform(const Rigidbody& body) {
  // The centre of mass is multiplied on the right, so it turns with the object: an object at (5,
  // 0, 0) rolled half a turn about x, with its centre at (0, 1, 0), gets a frame at (5, -1, 0).
  const Transform& t = body.transform();
  return ToBt(t.position(), t.rotation()) *
         btTransform(btQuaternion::getIdentity(), ToBt(body.centerOfMass()));
}

// Solves frame * local = pose for local. With an unrotated body frame at x = 10 and a collider at
// x = 12, the offset is x = 2. Callers pass the inverse so that a loop over many colliders
// computes it once.
void SetOffset(Vector3& position, Quaternion& rotation, const btTransform& bodyFrameInverse,
               const btTransform& pose) {
  const btTransform local = bodyFrameInverse * pose;
  position = FromBt(local.getOrigin());
  rotation = FromBt(local.getRotation());
}

// Bullet's broadphase puts each new object into its tree beside the nearest one, and two steps
// later moves the static ones to its fixed tree, newest first. Objects added in track order (or
// its reverse) pile up into one long branch that every later insert, update and pair search
// walks: loading a large level became quadratic. A fixed shuffle balances both trees on average
// and stays the same from run to run.
void BalanceInsertionOrder(std::vector<Collider*>& colliders) {
  std::uint64_t state = 0x9E3779B97F4A7C15ull;
  for (std::size_t i = colliders.size(); i > 1; --i) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    std::swap(colliders[i - 1], colliders[static_cast<std::size_t>(state % i)]);
  }
}

}  // namespace

void PhysicsWorld::Flush() {
  std::vector<Collider*> work;
  if (rehomeAll_) {
    work = colliders_;
    pending_.clear();
    rehomeAll_ = false;
  } else {
    work.swap(pending_);
  }
  // Colliders of bodies keep their order (a compound's child index names its collider); objects
  // of their own go in the order that keeps the broadphase balanced.
  std::vector<Collider*> standalone;
  std::unordered_set<const Collider*> queued;  // a collider may wait twice (added, then replaced)
  for (Collider* collider : work) {
    if (collider->world_ != this) continue;
    Rigidbody* owner = collider->attachedRigidbody();
    if (!collider->isTrigger_ && !collider->canJoinBody()) owner = nullptr;
    using P = Collider::Placement;
    const P want = collider->isTrigger_ ? (owner ? P::BodyTrigger : P::StaticTrigger)
                                        : (owner ? P::Child : P::Static);
    if (collider->placement_ == want && collider->owner_ == owner && !collider->shapeDirty_) {
      continue;
    }
    Unplace(*collider);
    if (owner) {
      Place(*collider, owner);
    } else if (queued.insert(collider).second) {
      standalone.push_back(collider);
    }
  }
  BalanceInsertionOrder(standalone);
  for (Collider* collider : standalone) Place(*collider, nullptr);
  for (Rigidbody* body : bodies_) {
    if (body->dirty_) RebuildBody(*body);
  }
}

// Expects a collider that has been unplaced: it appends to the owner's or the world's list without
// looking for an earlier entry.
void PhysicsWorld::Place(Collider& collider, Rigidbody* owner) {
  using P = Collider::Placement;
  const Transform& t = collider.transform();
  const Vector3 scale = AbsScale(t);
  // The shape survives Unplace, so a change of owner alone reuses it. It is made anew when
  // missing, marked dirty or built for another scale.
  if (!collider.shape_ || collider.shapeDirty_ || scale != collider.shapeScale_) {
    collider.shape_.reset();
    collider.shape_ = collider.CreateShape(scale);
    collider.shapeScale_ = scale;
    collider.shapeDirty_ = false;
  }
  if (!collider.shape_) return;  // nothing to collide with (an empty or broken mesh)
  collider.shape_->setUserPointer(&collider);
  collider.owner_ = owner;
  collider.layer_ = collider.gameObject().layer();

  if (owner && !collider.isTrigger_) {
    collider.placement_ = P::Child;
    owner->colliders_.push_back(&collider);
    // The compound is not touched here; RebuildBody adds the child shape and computes its offset.
    owner->dirty_ = true;
    collider.stamp_ = PoseStamp(t, &owner->transform());
    return;
  }

  Vector3 position;
  Quaternion rotation;
  collider.ShapePose(position, rotation);
  const btTransform pose = ToBt(position, rotation);
  if (collider.isTrigger_) {
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(collider.shape_.get());
    // Bullet still finds overlaps with such an object but the solver does not push anything away
    // from it.
    object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                              btCollisionObject::CF_NO_CONTACT_RESPONSE);
    object->setWorldTransform(pose);
    object->setUserPointer(&collider);
    object->setUserIndex(static_cast<int>(PhysicsObjectKind::Collider));
    object->setUserIndex2(collider.layer_);
    // The owning body's id, the same value AddBody stores on the body itself; 0 stands for no
    // body.
    object->setUserIndex3(owner ? owner->id_ : 0);
    collider.object_ = std::move(object);
    if (owner) {
      collider.placement_ = P::BodyTrigger;
      // The trigger stays a separate Bullet object, so its place relative to the body is
      // remembered here and refreshed in RebuildBody when the body's frame changes.
      SetOffset(collider.offsetPosition_, collider.offsetRotation_,
                FrameFromTransform(*owner).inverse(), pose);
      collider.stamp_ = PoseStamp(t, &owner->transform());
      world_->addCollisionObject(collider.object_.get(), PhysicsGroups::kBodyTrigger,
                                 PhysicsGroups::kAll);
      riders_.push_back(&collider);
    } else {
      collider.placement_ = P::StaticTrigger;
      collider.stamp_ = PoseStamp(t, nullptr);
      // Static triggers only meet what moves: no static–static pairs.
      world_->addCollisionObject(
          collider.object_.get(), PhysicsGroups::kStaticTrigger,
          PhysicsGroups::kDynamic | PhysicsGroups::kKinematic | PhysicsGroups::kBodyTrigger);
      standalone_.push_back(&collider);
    }
    return;
  }

  // Mass 0 makes the rigid body static in Bullet. It has no motion state, so its pose comes from
  // m_startWorldTransform.
  btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, collider.shape_.get());
  info.m_startWorldTransform = pose;
  info.m_friction = kFriction;
  auto body = std::make_unique<btRigidBody>(info);
  body->setUserPointer(&collider);
  body->setUserIndex(static_cast<int>(PhysicsObjectKind::Collider));
  body->setUserIndex2(collider.layer_);
  body->setUserIndex3(0);
  collider.placement_ = P::Static;
  collider.stamp_ = PoseStamp(t, nullptr);
  // Plain addRigidBody: Bullet files a static body so that it never pairs with other statics.
  world_->addRigidBody(body.get());
  // The collider owns the Bullet object; the world holds a plain pointer, which is why Unplace
  // removes it from the world before resetting it.
  collider.object_ = std::move(body);
  standalone_.push_back(&collider);
}

// Undoes Place for whichever home the collider has, and does nothing for one that has none. The
// shape itself is kept for reuse.
void PhysicsWorld::Unplace(Collider& collider) {
  using P = Collider::Placement;
  switch (collider.placement_) {
    case P::None:
      return;
    case P::Child: {
      Rigidbody& owner = *collider.owner_;
      EraseValue(owner.colliders_, &collider);
      owner.compound_->removeChildShape(collider.shape_.get());
      if (owner.body_->getCollisionShape() == collider.shape_.get()) {
        // The body used this shape itself: it may not keep a shape that is about to go, and a
        // body in the world may not change shape (its pairs cache algorithms for it).
        RemoveBody(owner);
        owner.body_->setCollisionShape(&Rigidbody::EmptyShape());
      }
      // Bullet fills the gap with the last child, so compound indices may no longer match
      // colliders_ until the rebuild restores the order.
      owner.dirty_ = true;
      owner.body_->activate(true);
      break;
    }
    case P::BodyTrigger:
    case P::StaticTrigger:
      // Must come before the removal, which discards the contact manifolds that WakeTouching
      // searches.
      WakeTouching(*collider.object_);
      world_->removeCollisionObject(collider.object_.get());
      collider.object_.reset();
      // The list is chosen by placement_, so that field is cleared after the switch and not
      // before.
      EraseValue(collider.placement_ == P::BodyTrigger ? riders_ : standalone_, &collider);
      break;
    case P::Static:
      WakeTouching(*collider.object_);
      world_->removeRigidBody(static_cast<btRigidBody*>(collider.object_.get()));
      collider.object_.reset();
      EraseValue(standalone_, &collider);
      break;
  }
  collider.placement_ = P::None;
  collider.owner_ = nullptr;
}

void PhysicsWorld::RebuildBody(Rigidbody& body) {
  btCompoundShape& compound = *body.compound_;
  // Taking the last child each time avoids moving the others around.
  while (compound.getNumChildShapes() > 0) {
    compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
  }
  const btTransform frame = FrameFromTransform(body);
  const btTransform inverse = frame.inverse();
  // Children are added in the order of colliders_, so child i belongs to colliders_[i].
  // SyncFromTransforms relies on this to move a single child.
  for (Collider* collider : body.colliders_) {
    Vector3 position;
    Quaternion rotation;
    collider->ShapePose(position, rotation);
    const btTransform pose = ToBt(position, rotation);
    SetOffset(collider->offsetPosition_, collider->offsetRotation_, inverse, pose);
    compound.addChildShape(ToBt(collider->offsetPosition_, collider->offsetRotation_),
                           collider->shape_.get());
    collider->stamp_ = PoseStamp(collider->transform(), &body.transform());
  }
  // Rider offsets are relative to the body's frame, which shifts with the centre of mass, so they
  // are renewed with the children's.
  for (Collider* rider : riders_) {
    if (rider->owner_ != &body) continue;
    Vector3 position;
    Quaternion rotation;
    rider->ShapePose(position, rotation);
    SetOffset(rider->offsetPosition_, rider->offsetRotation_, inverse, ToBt(position, rotation));
  }
  // Taking the body out also lets AddBody below file it again with its current layer and kinematic
  // state; AddBody returns early for a body still in the world.
  RemoveBody(body);
  btCollisionShape* shape = &compound;
  if (body.colliders_.empty()) {
    shape = &Rigidbody::EmptyShape();
  } else if (body.colliders_.size() == 1 &&
             compound.getChildTransform(0).getOrigin().length2() < 1e-12f &&
             compound.getChildTransform(0).getRotation().getAngle() < 1e-5f) {
    // A lone collider at the body's frame needs no compound around it.
    shape = body.colliders_.front()->shape_.get();
  }
  body.body_->setCollisionShape(shape);
  body.ApplyMassProperties();
  body.body_->setWorldTransform(frame);
  // The world, interpolation and motion state poses are set together, so Bullet does not read the
  // rebuild as movement from an older pose.
  body.body_->setInterpolationWorldTransform(frame);
  body.motion_->setWorldTransform(frame);
  body.stamp_ = PoseStamp(body.transform(), nullptr);
  AddBody(body);
  body.dirty_ = false;
  // Joints that were passed over while this body was out of the world get another try in
  // BuildJoints.
  jointsDirty_ = true;
}

void PhysicsWorld::AddBody(Rigidbody& body) {
  if (body.inWorld_) return;
  btRigidBody& b = *body.body_;
  body.layer_ = body.gameObject().layer();
  b.setUserIndex2(body.layer_);
  b.setUserIndex3(body.id_);
  // A kinematic body is not paired with statics or other kinematics; a dynamic one may meet any
  // group.
  if (body.kinematic_) {
    world_->addRigidBody(
        &b, PhysicsGroups::kKinematic,
        PhysicsGroups::kAll & ~(PhysicsGroups::kStatic | PhysicsGroups::kKinematic));
  } else {
    world_->addRigidBody(&b, PhysicsGroups::kDynamic, PhysicsGroups::kAll);
  }
  body.inWorld_ = true;
  b.activate(true);
}

// The Bullet body is kept, so AddBody can put it back later. Calling this for a body already out
// does nothing.
void PhysicsWorld::RemoveBody(Rigidbody& body) {
  if (!body.inWorld_) return;
  WakeTouching(*body.body_);
  world_->removeRigidBody(body.body_.get());
  body.inWorld_ = false;
}

// Takes the collider's Bullet object out and in again so its pairs are filtered afresh. A child
// has no object of its own; its body is re-added instead.
void PhysicsWorld::ReAdd(Collider& collider) {
  using P = Collider::Placement;
  collider.layer_ = collider.gameObject().layer();
  switch (collider.placement_) {
    case P::None:
    case P::Child:
      return;
    case P::Static: {
      auto* body = static_cast<btRigidBody*>(collider.object_.get());
      world_->removeRigidBody(body);
      body->setUserIndex2(collider.layer_);
      world_->addRigidBody(body);
      return;
    }
    case P::BodyTrigger:
    case P::StaticTrigger: {
      btCollisionObject* object = collider.object_.get();
      // The removal destroys the proxy, so its group and mask are copied first and reused.
      btBroadphaseProxy* proxy = object->getBroadphaseHandle();
      const int group = proxy->m_collisionFilterGroup;
      const int mask = proxy->m_collisionFilterMask;
      world_->removeCollisionObject(object);
      object->setUserIndex2(collider.layer_);
      world_->addCollisionObject(object, group, mask);
      return;
    }
  }
}

// Goes through the dispatcher's manifolds, so the cost grows with their number. A manifold may
// exist without contact points, so close neighbours can be woken too.
void PhysicsWorld::WakeTouching(const btCollisionObject& object) {
  const int count = dispatcher_->getNumManifolds();
  for (int i = 0; i < count; ++i) {
    btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(i);
    const btCollisionObject* a = manifold->getBody0();
    const btCollisionObject* b = manifold->getBody1();
    if (a == &object) const_cast<btCollisionObject*>(b)->activate(true);
    if (b == &object) const_cast<btCollisionObject*>(a)->activate(true);
  }
}

}  // namespace engine

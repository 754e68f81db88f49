#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Joint.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Bullet's group test, then the layer matrix; a body never pairs with its own triggers.
// User index 2 carries the layer, user index 3 the owning body's id (0: no body).
struct PairFilter final : btOverlapFilterCallback {
  explicit PairFilter(const PhysicsWorld& world) : world(world) {}

  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    if ((a->m_collisionFilterGroup & b->m_collisionFilterMask) == 0 ||
        (b->m_collisionFilterGroup & a->m_collisionFilterMask) == 0) {
      return false;
    }
    const auto* objectA = static_cast<const btCollisionObject*>(a->m_clientObject);
    const auto* objectB = static_cast<const btCollisionObject*>(b->m_clientObject);
    // Colliders without a body all carry owner 0, so the test asks for an id above 0; otherwise
    // every two of them would count as one body's parts.
    const int ownerA = objectA->getUserIndex3();
    if (ownerA > 0 && ownerA == objectB->getUserIndex3()) return false;
    const int layerA = objectA->getUserIndex2();
    const int layerB = objectB->getUserIndex2();
    // A negative layer means the object was given none; it then passes, as LayersCollide also does
    // for numbers outside the matrix.
    return layerA < 0 || layerB < 0 || world.LayersCollide(layerA, layerB);
  }

  const PhysicsWorld& world;
};

// Removes every occurrence, keeps the order of the rest, and does nothing when the value is
// absent.
template <typename T>
void EraseValue(std::vector<T*>& list, const T* value) {
  list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

// Bullet's default pools hold 4096 contact manifolds and collision algorithms (4.2 MB, most of it
// never touched); a level keeps a few dozen in contact. Past the pool Bullet allocates singly.
btDefaultCollisionConstructionInfo PoolSizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 256;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return info;
}

}  // namespace

std::uint64_t PoseStamp(const Transform& transform, const Transform* stop) {
  constexpr std::uint64_t kPrime = 0x100000001b3ull;
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (const Transform* t = &transform; t && t != stop; t = t->parent()) {
    // The address goes in along with the version, so a move to another parent changes the stamp
    // even if both parents have equal versions. Multiplying after each xor makes the order of the
    // chain count too.
    h = (h ^ static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(t))) * kPrime;
    h = (h ^ t->version()) * kPrime;
  }
  return h;
}

PhysicsWorld::PhysicsWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>(PoolSizes())),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      filter_(std::make_unique<PairFilter>(*this)),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), configuration_.get())),
      contacts_(std::make_unique<ContactTracker>()) {
  layerMatrix_.fill(~0u);
  world_->setGravity(ToBt(gravity_));
  world_->getPairCache()->setOverlapFilterCallback(filter_.get());
  // Static objects keep their bounds until we move them (and say so with updateSingleAabb).
  world_->setForceUpdateAllAabbs(false);
  world_->setInternalTickCallback(&PhysicsWorld::PreTick, this, true);
  world_->setInternalTickCallback(&PhysicsWorld::PostTick, this, false);
  if (World* world = World::CurrentOrNull()) world->TrackMoves(true);
}

PhysicsWorld::~PhysicsWorld() {
  // Components may outlive the subsystem: take everything out of Bullet and leave them with
  // their own objects, which they free themselves.
  contacts_->Clear();
  // Constraints go before the bodies, because a Bullet constraint refers to the bodies it joins.
  for (Joint* joint : joints_) {
    ReleaseConstraint(*joint);
    joint->world_ = nullptr;
  }
  joints_.clear();
  const std::vector<Collider*> colliders = colliders_;
  for (Collider* collider : colliders) {
    Unplace(*collider);
    collider->world_ = nullptr;
  }
  colliders_.clear();
  collidersByObject_.clear();
  for (Rigidbody* body : bodies_) {
    RemoveBody(*body);
    body->colliders_.clear();
    body->world_ = nullptr;
  }
  bodies_.clear();
  // Members are destroyed in reverse order, so the broadphase and its pair cache outlive filter_;
  // this keeps the cache from holding a dangling callback.
  world_->getPairCache()->setOverlapFilterCallback(nullptr);
  if (World* world = World::CurrentOrNull()) world->TrackMoves(false);
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
  // A copy is kept because Rigidbody::ApplyMassProperties reads it to set each body's own gravity.
  gravity_ = gravity;
  world_->setGravity(ToBt(gravity));
}

void PhysicsWorld::SetSubsteps(int substeps) {
  if (substeps < 1 || substeps > 8) {
    Debug::LogWarning("PhysicsWorld: substeps must be 1..8, not " + std::to_string(substeps));
    return;
  }
  substeps_ = substeps;
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a >= LayerMask::kLayerCount || b < 0 || b >= LayerMask::kLayerCount) {
    Debug::LogWarning("Physics.IgnoreLayerCollision: layers must be 0..31, not " +
                      std::to_string(a) + " and " + std::to_string(b));
    return;
  }
  const auto ua = static_cast<std::size_t>(a);
  const auto ub = static_cast<std::size_t>(b);
  if (ignore) {
    // Both rows change so the matrix stays symmetric and LayersCollide can read just one of them.
    // Ignoring layers 3 and 5 clears bit 5 of row 3 and bit 3 of row 5.
    layerMatrix_[ua] &= ~(1u << b);
    layerMatrix_[ub] &= ~(1u << a);
  } else {
    layerMatrix_[ua] |= 1u << b;
    layerMatrix_[ub] |= 1u << a;
  }
  // Bullet asks the pair filter when a pair is added, so pairs that already overlap do not notice
  // a new matrix by themselves; the flag records that it changed.
  layerMatrixChanged_ = true;
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
  if (a < 0 || a >= LayerMask::kLayerCount || b < 0 || b >= LayerMask::kLayerCount) return true;
  return (layerMatrix_[static_cast<std::size_t>(a)] >> b) & 1u;
}

// For a body, the child index is used directly as an index into colliders_, so that list must stay
// in the same order as the compound's children. Objects whose user index is neither kind give
// null.
Collider* PhysicsWorld::ColliderOf(const btCollisionObject& object, int childIndex) {
  switch (object.getUserIndex()) {
    case static_cast<int>(PhysicsObjectKind::Collider):
      return static_cast<Collider*>(object.getUserPointer());
    case static_cast<int>(PhysicsObjectKind::Body): {
      const auto* body = static_cast<const Rigidbody*>(object.getUserPointer());
      if (childIndex < 0 || childIndex >= static_cast<int>(body->colliders_.size())) {
        // A single-collider body may report no child index.
        return body->colliders_.size() == 1 ? body->colliders_.front() : nullptr;
      }
      return body->colliders_[static_cast<std::size_t>(childIndex)];
    }
    default:
      return nullptr;
  }
}

void PhysicsWorld::Register(Rigidbody& body) {
  body.world_ = this;
  // Ids start at 1, leaving 0 to mean no body, and a body gets a fresh one each time it registers.
  body.id_ = nextBodyId_++;
  bodies_.push_back(&body);
  const Transform& t = body.transform();
  // Bullet places a body's origin at its centre of mass. With the transform at (0, 2, 0),
  // unrotated, and a centre of mass of (0, -0.5, 0), the frame lies at (0, 1.5, 0).
  const btTransform frame = ToBt(t.position(), t.rotation()) *
                            btTransform(btQuaternion::getIdentity(), ToBt(body.centerOfMass_));
  body.body_->setWorldTransform(frame);
  // The interpolation and motion-state poses are set as well, so nothing still refers to where the
  // body was before it was enabled.
  body.body_->setInterpolationWorldTransform(frame);
  body.motion_->setWorldTransform(frame);
  // Marks body and transform as agreeing, so Rigidbody::position() reads the body from here on.
  body.stamp_ = PoseStamp(t, nullptr);
  body.dirty_ = true;
  rehomeAll_ = true;
  jointsDirty_ = true;
}

void PhysicsWorld::Unregister(Rigidbody& body) {
  // Joints are released first, while the body they are attached to is still in the Bullet world.
  ReleaseJoints(body);
  for (Collider* collider : body.colliders_) {
    body.compound_->removeChildShape(collider->shape_.get());
    collider->placement_ = Collider::Placement::None;
    collider->owner_ = nullptr;
    // The colliders stay registered and wait in pending_ for the next flush to place them without
    // this body.
    pending_.push_back(collider);
  }
  body.colliders_.clear();
  RemoveBody(body);
  // The compound has just been emptied; the shared empty shape gives the body a valid shape while
  // it is out of the world.
  body.body_->setCollisionShape(&Rigidbody::EmptyShape());
  // Riders are in riders_, not in the body's own list, and are found by owner. The copy keeps the
  // loop valid should unplacing change riders_.
  const std::vector<Collider*> riders = riders_;
  for (Collider* rider : riders) {
    if (rider->owner_ != &body) continue;
    Unplace(*rider);
    pending_.push_back(rider);
  }
  EraseValue(bodies_, &body);
  body.world_ = nullptr;
  rehomeAll_ = true;
}

void PhysicsWorld::Register(Collider& collider) {
  collider.world_ = this;
  colliders_.push_back(&collider);
  // Nothing enters Bullet here: the collider only becomes visible to queries once Flush places it.
  pending_.push_back(&collider);
  collidersByObject_[&collider.gameObject()].push_back(&collider);
}

void PhysicsWorld::Unregister(Collider& collider) {
  Unplace(collider);
  EraseValue(colliders_, &collider);
  EraseValue(pending_, &collider);
  if (auto at = collidersByObject_.find(&collider.gameObject()); at != collidersByObject_.end()) {
    EraseValue(at->second, &collider);
    // Empty entries are dropped so the map does not keep the key of an object that may soon be
    // gone.
    if (at->second.empty()) collidersByObject_.erase(at);
  }
  collider.world_ = nullptr;
}

void PhysicsWorld::Replace(Collider& collider) {
  Unplace(collider);
  collider.shapeDirty_ = true;
  pending_.push_back(&collider);
}

void PhysicsWorld::BodyChanged(Rigidbody& body) {
  body.dirty_ = true;
}

void PhysicsWorld::EndTriggerPairs(const Collider& collider) {
  contacts_->EndPairsOf(collider);
}

void PhysicsWorld::EndTriggerPairs(const Rigidbody& body) {
  // Copies: exit hooks may switch more colliders off.
  std::vector<Collider*> leaving = body.colliders_;
  for (Collider* rider : riders_) {
    if (rider->owner_ == &body) leaving.push_back(rider);
  }
  for (Collider* collider : leaving) contacts_->EndPairsOf(*collider);
}

void PhysicsWorld::DestroyRequested(Object& target) {
  // A destroyed rigid body keeps its colliders until it goes at the frame's end; its OnDisable
  // ends their pairs then.
  std::vector<Handle<Collider>> leaving;
  // An object takes the colliders of its whole subtree with it; a target that is neither object
  // nor collider leaves the list empty.
  if (auto* object = dynamic_cast<GameObject*>(&target)) {
    const Transform& root = object->transform();
    for (Collider* collider : colliders_) {
      const Transform& t = collider->transform();
      if (&t == &root || t.IsChildOf(root)) leaving.emplace_back(collider);
    }
  } else if (auto* collider = dynamic_cast<Collider*>(&target)) {
    if (collider->world_ == this) leaving.emplace_back(collider);
  }
  // The list is complete before any pair ends, since exit hooks can change colliders_. Handles are
  // tested one by one because an earlier hook may have destroyed a later collider.
  for (const Handle<Collider>& collider : leaving) {
    if (collider) contacts_->EndPairsOf(*collider);
  }
}

void PhysicsWorld::Register(Joint& joint) {
  joint.world_ = this;
  joints_.push_back(&joint);
  jointsDirty_ = true;
}

void PhysicsWorld::Unregister(Joint& joint) {
  ReleaseConstraint(joint);
  EraseValue(joints_, &joint);
  joint.world_ = nullptr;
}

// The order matters: structure is settled before poses are copied, and joints are built only once
// bodies stand where code put them.
void PhysicsWorld::FixedStep(float step) {
  Flush();
  SyncFromTransforms();
  BuildJoints();
  ApplyDrag(step);
  // Cleared once per fixed step, outside the ticks, so the internal steps of one call share the
  // same starting values.
  for (Joint* joint : joints_) {
    joint->lastForce_ = 0.0f;
    joint->lastTorque_ = 0.0f;
  }
  // A hair under step / substeps, so float rounding never leaves a fixed step one internal
  // step short; the remainder this leaves behind is dropped by Bullet's substep clamp.
  const float internal = step / static_cast<float>(substeps_) * (1.0f - 1e-5f);
  // With step 0.02 and 3 substeps, internal is about 0.0066666, so 0.02 / internal is about
  // 3.00003 and truncates to 3 steps, leaving roughly 0.0000002 s over.
  world_->stepSimulation(step, substeps_, internal);
  WriteBack();
  RemoveBrokenJoints();
  contacts_->FinishStep();
  // Message handlers run last, outside Bullet's step and with transforms already written back, so
  // they see final poses and may change the scene.
  contacts_->Dispatch();
}

void PhysicsWorld::PreTick(btDynamicsWorld* world, float /*timeStep*/) {
  auto& self = *static_cast<PhysicsWorld*>(world->getWorldUserInfo());
  for (Rigidbody* body : self.bodies_) {
    // Taken before the solver runs, since contact response overwrites the velocity a body arrived
    // with.
    body->preStepVelocity_ = FromBt(body->body_->getLinearVelocity());
  }
  // A persistent manifold keeps old points that sank deep into a volume long after the body
  // left it. Trigger pairs have no response to warm-start, so they start every internal step
  // empty and hold only what this step's narrowphase finds: exact overlaps.
  const int manifolds = self.dispatcher_->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    btPersistentManifold* manifold = self.dispatcher_->getManifoldByIndexInternal(i);
    // One side without contact response is enough to make it a trigger pair.
    if (!manifold->getBody0()->hasContactResponse() ||
        !manifold->getBody1()->hasContactResponse()) {
      manifold->clearManifold();
    }
  }
  // Triggers riding on a body follow it through every internal step.
  for (Collider* rider : self.riders_) {
    const btTransform offset = ToBt(rider->offsetPosition_, rider->offsetRotation_);
    // The offset is relative to the body's Bullet frame. Every entry in riders_ must have an
    // owner, as it is dereferenced unchecked.
    rider->object_->setWorldTransform(rider->owner_->body_->getWorldTransform() * offset);
  }
}

void PhysicsWorld::PostTick(btDynamicsWorld* world, float /*timeStep*/) {
  auto& self = *static_cast<PhysicsWorld*>(world->getWorldUserInfo());
  // Contacts are scanned after each internal step, so a touch that lasts for just one of them is
  // still noticed.
  self.contacts_->Scan(*self.dispatcher_);
  self.CheckJoints();
}

}  // namespace engine

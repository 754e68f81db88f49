#include "engine/physics/ContactTracker.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Whether a component on the object may want OnCollisionEnter (one not yet seen to ignore it).
bool ListensToCollisions(const GameObject& object) {
  for (const auto& component : object.components()) {
    if (!component->ignoresCollisions()) return true;
  }
  return false;
}

// Whether a solid contact of this Bullet object can reach a listener: the body's object, or a
// static collider's own object and the body above it (a mesh that cannot join its body).
bool CollisionsHeard(const btCollisionObject& object) {
  if (object.getUserIndex() == static_cast<int>(PhysicsObjectKind::Body)) {
    return ListensToCollisions(
        static_cast<const Rigidbody*>(object.getUserPointer())->gameObject());
  }
  const auto* collider = static_cast<const Collider*>(object.getUserPointer());
  if (ListensToCollisions(collider->gameObject())) return true;
  if (!collider->transform().parent()) return false;
  const Rigidbody* body = collider->attachedRigidbody();
  return body && ListensToCollisions(body->gameObject());
}

// Handles of the object's components now, so hooks may add or remove components meanwhile.
std::vector<Handle<Component>> Snapshot(const GameObject& object) {
  std::vector<Handle<Component>> components;
  components.reserve(object.components().size());
  for (const auto& component : object.components()) components.emplace_back(component.get());
  return components;
}

}  // namespace

void ContactTracker::Scan(btDispatcher& dispatcher) {
  ++substep_;
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
    const int points = manifold->getNumContacts();
    if (points == 0) continue;
    const btCollisionObject& objectA = *manifold->getBody0();
    const btCollisionObject& objectB = *manifold->getBody1();
    if (objectA.getUserIndex() <= 0 || objectB.getUserIndex() <= 0) continue;
    // Solid contacts nobody listens to are not tracked (a crate resting on the track).
    const bool withTrigger = !objectA.hasContactResponse() || !objectB.hasContactResponse();
    if (!withTrigger && !CollisionsHeard(objectA) && !CollisionsHeard(objectB)) continue;
    // Most manifolds hold one collider pair: remember the last one's verdict.
    Collider* lastA = nullptr;
    Collider* lastB = nullptr;
    Pair* lastPair = nullptr;
    for (int j = 0; j < points; ++j) {
      const btManifoldPoint& point = manifold->getContactPoint(j);
      Collider* a = PhysicsWorld::ColliderOf(objectA, point.m_index0);
      Collider* b = PhysicsWorld::ColliderOf(objectB, point.m_index1);
      if (!a || !b || a == b) continue;
      const bool trigger = a->isTrigger_ || b->isTrigger_;
      // Triggers need a real overlap; solid contacts count from a small separation so that a
      // resting pair does not flicker in and out.
      if (point.getDistance() > (trigger ? 0.0f : PhysicsWorld::kContactOffset)) continue;
      Pair* pair = nullptr;
      if (a == lastA && b == lastB) {
        pair = lastPair;
      } else {
        pair = a->Participates() && b->Participates() ? Touch(*a, *b, trigger, objectA, objectB)
                                                      : nullptr;
        lastA = a;
        lastB = b;
        lastPair = pair;
      }
      if (!pair || trigger || !pair->isNew || pair->substep != substep_) continue;
      // A new solid contact: keep its points from the internal step it appeared in.
      const bool sameWay = pair->a.get() == a;
      const Vector3 normal = FromBt(point.m_normalWorldOnB);
      pair->points.push_back(
          {FromBt((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f),
           sameWay ? normal : -normal, point.getDistance()});
    }
  }
}

ContactTracker::Pair* ContactTracker::Touch(Collider& a, Collider& b, bool trigger,
                                            const btCollisionObject& objectA,
                                            const btCollisionObject& objectB) {
  const std::uint64_t idA = a.GetInstanceID();
  const std::uint64_t idB = b.GetInstanceID();
  const Key key{std::min(idA, idB), std::max(idA, idB), trigger};
  const auto [it, inserted] = currentIndex_.try_emplace(key, current_.size());
  if (!inserted) return &current_[it->second];
  Pair& pair = current_.emplace_back();
  pair.key = key;
  pair.a = &a;
  pair.b = &b;
  pair.substep = substep_;
  const auto before = previousIndex_.find(key);
  pair.isNew = before == previousIndex_.end() || previous_[before->second].ended;
  if (!trigger) pair.relativeVelocity = VelocityBeforeStep(objectB) - VelocityBeforeStep(objectA);
  return &pair;
}

ContactTracker::Event ContactTracker::PairEvent(Kind kind, const Pair& pair) {
  Event event;
  event.kind = kind;
  event.a = pair.a;
  event.b = pair.b;
  return event;
}

Vector3 ContactTracker::VelocityBeforeStep(const btCollisionObject& object) {
  if (object.getUserIndex() != static_cast<int>(PhysicsObjectKind::Body)) return Vector3::zero();
  return static_cast<const Rigidbody*>(object.getUserPointer())->preStepVelocity_;
}

void ContactTracker::FinishStep() {
  for (const Pair& pair : previous_) {
    if (!pair.key.trigger || pair.ended || currentIndex_.contains(pair.key)) continue;
    // A pair whose collider went without ending it (its world went) ends without an exit.
    const Collider* a = pair.a.get();
    const Collider* b = pair.b.get();
    if (a && b && a->Participates() && b->Participates()) {
      events_.push_back(PairEvent(Kind::TriggerExit, pair));
    }
  }
  for (Pair& pair : current_) {
    const bool known = !pair.isNew;
    if (pair.key.trigger) {
      events_.push_back(PairEvent(known ? Kind::TriggerStay : Kind::TriggerEnter, pair));
    } else if (!known) {
      Event collision = PairEvent(Kind::CollisionEnter, pair);
      collision.relativeVelocity = pair.relativeVelocity;
      collision.points = std::move(pair.points);
      events_.push_back(std::move(collision));
    }
    pair.points.clear();
  }
  std::stable_sort(events_.begin(), events_.end(),
                   [](const Event& x, const Event& y) { return x.kind < y.kind; });
  for (Event& event : jointEvents_) events_.push_back(std::move(event));
  jointEvents_.clear();
  previous_.swap(current_);
  previousIndex_.swap(currentIndex_);
  current_.clear();
  currentIndex_.clear();
  substep_ = 0;
}

void ContactTracker::QueueJointBreak(Joint& joint, float force) {
  Event event;
  event.kind = Kind::JointBreak;
  event.joint = &joint;
  event.force = force;
  jointEvents_.push_back(std::move(event));
}

void ContactTracker::Clear() {
  current_.clear();
  currentIndex_.clear();
  previous_.clear();
  previousIndex_.clear();
  events_.clear();
  jointEvents_.clear();
  endings_.clear();
}

void ContactTracker::EndPairsOf(const Collider& collider) {
  const std::uint64_t id = collider.GetInstanceID();
  std::vector<Event> exits;
  for (Pair& pair : previous_) {
    if (!pair.key.trigger || pair.ended || (pair.key.a != id && pair.key.b != id)) continue;
    pair.ended = true;
    Event exit = PairEvent(Kind::TriggerExit, pair);
    exit.ending = true;
    if (const Collider* a = pair.a.get()) exit.bodyA = a->attachedRigidbody();
    if (const Collider* b = pair.b.get()) exit.bodyB = b->attachedRigidbody();
    exits.push_back(std::move(exit));
  }
  if (dispatching_) {
    for (Event& exit : exits) endings_.push_back(std::move(exit));
    return;
  }
  // Hooks may end more pairs; those were marked above or deliver their own exits.
  for (const Event& exit : exits) DeliverTrigger(exit);
}

void ContactTracker::Dispatch() {
  std::vector<Event> events;
  events.swap(events_);
  dispatching_ = true;
  for (const Event& event : events) {
    switch (event.kind) {
      case Kind::TriggerEnter:
      case Kind::TriggerStay:
      case Kind::TriggerExit:
        DeliverTrigger(event);
        break;
      case Kind::CollisionEnter:
        DeliverCollision(event);
        break;
      case Kind::JointBreak:
        DeliverJointBreak(event);
        break;
    }
  }
  dispatching_ = false;
  // Exits of pairs that hooks ended, after the step's other messages (their hooks may end more).
  while (!endings_.empty()) {
    std::vector<Event> endings;
    endings.swap(endings_);
    for (const Event& exit : endings) DeliverTrigger(exit);
  }
}

void ContactTracker::DeliverTrigger(const Event& event) {
  // One side: the collider's own object when it is a trigger or has no body, and the object of
  // the body it belongs to; each gets the other side's collider.
  // An ended pair's exit goes out though either side may be off by now; the receivers' own
  // state decides who hears it.
  const auto live = [&event](const Collider* self, const Collider* other) {
    return self && other && (event.ending || (self->Alive() && other->Alive()));
  };
  auto deliver = [&event, &live](const Handle<Collider>& selfHandle,
                                 const Handle<Collider>& otherHandle,
                                 const Handle<Rigidbody>& endingBody) {
    Collider* self = selfHandle.get();
    Collider* other = otherHandle.get();
    if (!live(self, other)) return;
    Rigidbody* body = event.ending ? endingBody.get() : self->attachedRigidbody();
    std::vector<Handle<GameObject>> receivers;
    if (self->isTrigger() || !body) receivers.emplace_back(&self->gameObject());
    if (body && (receivers.empty() || receivers.front().get() != &body->gameObject())) {
      receivers.emplace_back(&body->gameObject());
    }
    for (const Handle<GameObject>& receiver : receivers) {
      if (!receiver) continue;
      for (const Handle<Component>& handle : Snapshot(*receiver)) {
        // Any earlier hook may have switched either side off.
        self = selfHandle.get();
        other = otherHandle.get();
        if (!live(self, other)) return;
        Component* component = handle.get();
        if (!component || !component->isActiveAndEnabled()) continue;
        switch (event.kind) {
          case Kind::TriggerEnter:
            component->OnTriggerEnter(*other);
            break;
          case Kind::TriggerStay:
            component->OnTriggerStay(*other);
            break;
          default:
            component->OnTriggerExit(*other);
            break;
        }
      }
    }
  };
  deliver(event.a, event.b, event.bodyA);
  deliver(event.b, event.a, event.bodyB);
}

void ContactTracker::DeliverCollision(const Event& event) {
  auto deliver = [&event](const Handle<Collider>& selfHandle, const Handle<Collider>& otherHandle,
                          float sign) {
    Collider* self = selfHandle.get();
    Collider* other = otherHandle.get();
    if (!self || !other || !self->Alive() || !other->Alive()) return;
    Rigidbody* body = self->attachedRigidbody();
    const Handle<GameObject> receiver(body ? &body->gameObject() : &self->gameObject());
    for (const Handle<Component>& handle : Snapshot(*receiver)) {
      self = selfHandle.get();
      other = otherHandle.get();
      if (!self || !other || !self->Alive() || !other->Alive()) return;
      Component* component = handle.get();
      if (!component || !component->isActiveAndEnabled()) continue;
      Collision collision;
      collision.collider = other;
      collision.rigidbody = other->attachedRigidbody();
      collision.gameObject =
          collision.rigidbody ? &collision.rigidbody->gameObject() : &other->gameObject();
      collision.relativeVelocity = event.relativeVelocity * sign;
      collision.contacts.reserve(event.points.size());
      for (const Point& point : event.points) {
        collision.contacts.push_back(
            {point.position, point.normalOnA * sign, point.separation, self, other});
      }
      component->OnCollisionEnter(collision);
    }
  };
  deliver(event.a, event.b, 1.0f);
  deliver(event.b, event.a, -1.0f);
}

void ContactTracker::DeliverJointBreak(const Event& event) {
  Joint* joint = event.joint.get();
  if (!joint) return;
  const Handle<GameObject> owner(&joint->gameObject());
  for (const Handle<Component>& handle : Snapshot(*owner)) {
    Component* component = handle.get();
    if (component && component->isActiveAndEnabled()) component->OnJointBreak(event.force);
  }
  if (Joint* still = event.joint.get()) Object::Destroy(*still);
}

}  // namespace engine

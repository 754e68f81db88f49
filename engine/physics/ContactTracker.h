#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

class btDispatcher;
class btCollisionObject;

namespace engine {

class Collider;
class Joint;
class PhysicsWorld;
class Rigidbody;

/// Turns Bullet's contact manifolds into the engine's messages, one per collider pair.
///
/// Each internal step adds its touching pairs to this fixed step's set (triggers: a real
/// overlap; solids: within PhysicsWorld::kContactOffset). Solid pairs are tracked only while a
/// component on a receiving object may listen (see Component::OnCollisionEnter); a listener
/// added to an object already resting on another hears that contact as new. After the step the set
/// is compared with the last step's: a new trigger pair enters, a kept one stays (not in the step
/// it entered), a lost one exits; a new solid pair sends OnCollisionEnter with the velocities from
/// before the internal step it appeared in. Exits go first, then enters, stays, collisions and
/// joint breaks.
///
/// Delivery is after the step. Before each hook the tracker re-checks that both colliders are
/// still enabled on active objects and that the receiving component is enabled.
///
/// A collider that stops taking part while inside a trigger (it or its rigid body disabled or
/// destroyed, its object deactivated or destroyed; Destroy counts at once, not at the frame's
/// end) ends its trigger pairs there and then: each gets one OnTriggerExit, delivered at once
/// (or, inside a message, once this step's messages are out) to the receivers on either side
/// that are still enabled on active objects. A deactivated side's components are off already
/// and hear nothing; a destroyed one runs until the frame's end and hears it. Its other
/// messages of the step still arrive while it is enabled; back on while still overlapping, the
/// pair enters afresh.
class ContactTracker {
 public:
  ContactTracker() = default;

  /// Gathers the pairs touching after one internal step.
  void Scan(btDispatcher& dispatcher);
  /// Compares this step's pairs with the last step's and queues the messages.
  void FinishStep();
  void QueueJointBreak(Joint& joint, float force);
  /// Delivers the queued messages.
  void Dispatch();
  /// Ends the trigger pairs of a collider that stops taking part, with their exits.
  void EndPairsOf(const Collider& collider);
  /// Forgets every pair (the world is going away).
  void Clear();

 private:
  struct Key {
    std::uint64_t a;
    std::uint64_t b;
    bool trigger;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      return static_cast<std::size_t>(k.a * 0x9E3779B97F4A7C15ull ^ (k.b << 1) ^ k.trigger);
    }
  };
  struct Point {
    Vector3 position;
    Vector3 normalOnA;  // from b towards a
    float separation;
  };
  struct Pair {
    Key key;
    Handle<Collider> a;
    Handle<Collider> b;
    Vector3 relativeVelocity;  // velocity of b relative to a just before the internal step
    std::vector<Point> points;
    int substep = 0;
    bool isNew = false;  // not touching in the last step
    bool ended = false;  // ended by EndPairsOf: no exit of its own, and a new touch enters
  };
  enum class Kind { TriggerExit, TriggerEnter, TriggerStay, CollisionEnter, JointBreak };
  struct Event {
    Kind kind = Kind::TriggerExit;
    Handle<Collider> a;
    Handle<Collider> b;
    Vector3 relativeVelocity;
    std::vector<Point> points;
    Handle<Joint> joint;
    float force = 0.0f;
    // Exits of ended pairs: the bodies each side belonged to when the pair ended (a body being
    // switched off no longer counts as attached by delivery time).
    bool ending = false;
    Handle<Rigidbody> bodyA;
    Handle<Rigidbody> bodyB;
  };

  Pair* Touch(Collider& a, Collider& b, bool trigger, const btCollisionObject& objectA,
              const btCollisionObject& objectB);
  static Vector3 VelocityBeforeStep(const btCollisionObject& object);
  static Event PairEvent(Kind kind, const Pair& pair);
  void DeliverTrigger(const Event& event);
  void DeliverCollision(const Event& event);
  void DeliverJointBreak(const Event& event);

  std::vector<Pair> current_;
  std::unordered_map<Key, std::size_t, KeyHash> currentIndex_;
  std::vector<Pair> previous_;
  std::unordered_map<Key, std::size_t, KeyHash> previousIndex_;
  std::vector<Event> events_;
  std::vector<Event> jointEvents_;
  std::vector<Event> endings_;  // exits of pairs ended during Dispatch, delivered after it
  bool dispatching_ = false;
  int substep_ = 0;
};

}  // namespace engine

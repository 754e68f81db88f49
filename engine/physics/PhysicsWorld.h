#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/math/Vector3.h"

class btBroadphaseInterface;
class btCollisionDispatcher;
class btCollisionObject;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btDynamicsWorld;
class btSequentialImpulseConstraintSolver;
struct btOverlapFilterCallback;

namespace engine {

class Collider;
class ContactTracker;
class GameObject;
class Joint;
class Rigidbody;
class Transform;

/// Bullet collision groups of the engine's objects. Triggers sit in their own groups so that
/// rays which must not stop at trigger volumes (vehicle wheel rays) can leave them out.
struct PhysicsGroups {
  static constexpr int kDynamic = 1;         // Bullet's DefaultFilter
  static constexpr int kStatic = 2;          // Bullet's StaticFilter: plain addRigidBody of mass 0
  static constexpr int kKinematic = 4;       // Bullet's KinematicFilter
  static constexpr int kBodyTrigger = 16;    // trigger volumes riding on a rigid body
  static constexpr int kStaticTrigger = 64;  // trigger volumes with no rigid body
  static constexpr int kTriggers = kBodyTrigger | kStaticTrigger;
  static constexpr int kAll = -1;
  /// The mask of everything solid: use it for rays that must pass through trigger volumes.
  static constexpr int kSolid = kAll & ~kTriggers;
};

/// What an engine-made Bullet collision object stands for; stored in its user index.
enum class PhysicsObjectKind : int { Body = 1, Collider = 2 };

/// The physics of one world: a Bullet dynamics world stepped once per fixed step, the bodies,
/// colliders and joints of the scene, and the trigger and collision messages of each step.
///
/// A fixed step: apply structural changes → copy poses that code changed (the transforms the
/// world noted as moved, and kinematic targets) into Bullet → apply drag → stepSimulation
/// (substeps() internal steps) → copy the dynamic bodies' poses back into their transforms →
/// deliver the buffered messages.
class PhysicsWorld final : public Subsystem {
 public:
  /// Solid contacts count from this separation on (triggers need a real overlap).
  static constexpr float kContactOffset = 0.01f;
  static constexpr int kDefaultSubsteps = 3;
  /// Friction of every engine-made object; Bullet multiplies the two, giving 0.6 per pair.
  static constexpr float kFriction = 0.7746f;

  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  int order() const override { return 20; }
  void FixedStep(float step) override;
  /// A destroyed object's colliders (or a destroyed collider) end their trigger pairs at once.
  void DestroyRequested(Object& target) override;

  btDiscreteDynamicsWorld& dynamicsWorld() { return *world_; }

  Vector3 gravity() const { return gravity_; }
  void SetGravity(const Vector3& gravity);

  /// Internal Bullet steps per fixed step (1..8; 3 by default, 150 Hz at 0.02 s).
  int substeps() const { return substeps_; }
  void SetSubsteps(int substeps);

  void IgnoreLayerCollision(int a, int b, bool ignore);
  bool LayersCollide(int a, int b) const;

  /// Applies pending structural changes (enabled or disabled colliders and bodies, changed
  /// shapes) so that queries see them. Steps call it themselves.
  void Flush();

  /// The collider an engine-made collision object (and compound child index) stands for.
  static Collider* ColliderOf(const btCollisionObject& object, int childIndex);

 private:
  friend class Rigidbody;
  friend class Collider;
  friend class Joint;
  friend class ContactTracker;

  // Registration, from the components' OnEnable/OnDisable.
  void Register(Rigidbody& body);
  void Unregister(Rigidbody& body);
  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void Register(Joint& joint);
  void Unregister(Joint& joint);
  /// A collider's shape or trigger flag changed: place it afresh.
  void Replace(Collider& collider);
  /// A body's mass properties, kind or frame changed: rebuild it at the next flush.
  void BodyChanged(Rigidbody& body);
  /// The collider stops taking part: its trigger pairs end, with their exits.
  void EndTriggerPairs(const Collider& collider);
  /// The colliders riding on or joined to the body stop taking part with it.
  void EndTriggerPairs(const Rigidbody& body);

  // Placement (PhysicsPlacement.cpp).
  void Place(Collider& collider, Rigidbody* owner);
  void Unplace(Collider& collider);
  void RebuildBody(Rigidbody& body);
  void AddBody(Rigidbody& body);
  void RemoveBody(Rigidbody& body);
  void ReAdd(Collider& collider);
  void WakeTouching(const btCollisionObject& object);

  // Per step (PhysicsSync.cpp).
  void SyncFromTransforms();
  /// The registered colliders on these transforms and below them, each once.
  std::vector<Collider*> CollidersUnder(const std::vector<Transform*>& roots) const;
  void ApplyDrag(float step);
  void WriteBack();
  void BuildJoints();
  void ReleaseJoints(const Rigidbody& body);
  void ReleaseConstraint(Joint& joint);
  void CheckJoints();
  void RemoveBrokenJoints();
  static void PreTick(btDynamicsWorld* world, float timeStep);
  static void PostTick(btDynamicsWorld* world, float timeStep);

  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btOverlapFilterCallback> filter_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::unique_ptr<ContactTracker> contacts_;

  std::vector<Rigidbody*> bodies_;
  std::vector<Collider*> colliders_;  // every registered collider
  std::unordered_map<const GameObject*, std::vector<Collider*>> collidersByObject_;
  std::vector<Collider*> pending_;     // registered, waiting to be placed
  std::vector<Collider*> standalone_;  // placed as their own static object or static trigger
  std::vector<Collider*> riders_;      // triggers riding on a body
  std::vector<Joint*> joints_;
  bool rehomeAll_ = false;  // a body came or went: every collider may change owner
  bool jointsDirty_ = false;

  Vector3 gravity_{0.0f, -9.81f, 0.0f};
  int substeps_ = kDefaultSubsteps;
  std::array<std::uint32_t, 32> layerMatrix_;  // bit j of row i: layers i and j collide
  bool layerMatrixChanged_ = false;
  int nextBodyId_ = 1;
};

/// A stamp that changes whenever the pose of `transform` relative to `stop` (or to the world
/// when stop is null) may have changed: it folds the version of every transform on the way up.
std::uint64_t PoseStamp(const Transform& transform, const Transform* stop);

}  // namespace engine

#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class PhysicsWorld;
class Rigidbody;

/// Base of the 3D colliders. A solid collider joins the compound shape of the nearest enabled
/// rigid body on its object or above it; with no such body it is static. A trigger collider
/// is a volume that reports what enters it and pushes nothing. Shapes scale with the object's
/// lossy scale. A disabled collider (or one on an inactive object) takes no part at all.
class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool isTrigger);
  /// The nearest enabled rigid body on this object or above it, or null.
  Rigidbody* attachedRigidbody() const;
  /// World-space box around the shape (a point at the object when it has no shape).
  Bounds bounds() const;
  int layer() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Collider();
  /// The shape at this lossy scale, centred on the collider's own centre; null when there is
  /// nothing to collide with.
  virtual std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) = 0;
  /// The shape's centre in the object's local frame.
  virtual Vector3 shapeCenter() const { return Vector3::zero(); }
  /// False for shapes Bullet cannot move (triangle meshes): they stay static objects.
  virtual bool canJoinBody() const { return true; }
  /// Rebuilds the shape after a parameter changed.
  void ShapeChanged();
  /// Leaves the physics world at once (destructors of derived colliders call it first, while
  /// the data their shape reads still exists).
  void ReleaseFromWorld();

 private:
  friend class PhysicsWorld;
  friend class ContactTracker;
  friend class Rigidbody;

  enum class Placement { None, Child, BodyTrigger, StaticTrigger, Static };

  /// World pose of the shape's centre, from the transforms.
  void ShapePose(Vector3& position, Quaternion& rotation) const;
  /// Registered, enabled and on an active object: messages about it may still be delivered.
  bool Alive() const;
  /// Alive and not in a hierarchy waiting for destruction: it still forms pairs.
  bool Participates() const;

  PhysicsWorld* world_ = nullptr;  // set while registered
  std::unique_ptr<btCollisionShape> shape_;
  std::unique_ptr<btCollisionObject> object_;  // own Bullet object unless a compound child
  Vector3 shapeScale_;
  Rigidbody* owner_ = nullptr;  // body holding the shape, or carrying the trigger
  Placement placement_ = Placement::None;
  // Pose of the shape in the owner body's frame (children and riding triggers).
  Vector3 offsetPosition_;
  Quaternion offsetRotation_;
  std::uint64_t stamp_ = 0;
  int layer_ = -1;
  bool isTrigger_ = false;
  bool shapeDirty_ = true;
};

}  // namespace engine

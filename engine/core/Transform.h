#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;

enum class Space { Self, World };

/// Pose and place in the hierarchy of one game object. Children keep a stable order.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }

  // Hierarchy.
  Transform* parent() const { return parent_; }
  /// Re-parents; with worldPositionStays the world pose is kept, otherwise the local pose.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  Transform& root();
  /// A direct child by name, or a path "a/b/c" of children.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& ancestor) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();

  // Local pose.
  const Vector3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& position);
  const Quaternion& localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& rotation);
  const Vector3& localScale() const { return localScale_; }
  void SetLocalScale(const Vector3& scale);
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(const Vector3& euler);

  // World pose, worked out once after this transform or a parent changes.
  Vector3 position() const;
  void SetPosition(const Vector3& position);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& rotation);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(const Vector3& euler);
  void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
  /// Product of the scales up the hierarchy (exact without rotated non-uniform parents).
  Vector3 lossyScale() const;
  /// TRS of the world position, rotation and lossy scale: how renderers place this object.
  const Matrix4x4& localToWorldMatrix() const;

  Vector3 forward() const;
  Vector3 right() const;
  Vector3 up() const;
  void SetForward(const Vector3& forward);

  // Motion.
  void Translate(const Vector3& translation, Space relativeTo = Space::Self);
  /// Euler angles applied z, x, y about own or world axes.
  void Rotate(const Vector3& eulerAngles, Space relativeTo = Space::Self);
  void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float angle);
  void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());
  void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up());

  // Conversions between this object's local space and world space.
  Vector3 TransformPoint(const Vector3& point) const;
  Vector3 InverseTransformPoint(const Vector3& point) const;
  Vector3 TransformDirection(const Vector3& direction) const;
  Vector3 InverseTransformDirection(const Vector3& direction) const;
  Vector3 TransformVector(const Vector3& vector) const;
  Vector3 InverseTransformVector(const Vector3& vector) const;

  /// Bumped whenever this transform's local pose or parent changes; lets systems that mirror
  /// poses (physics, rendering) notice when code moved an object.
  std::uint64_t version() const { return version_; }

 private:
  friend class GameObject;
  friend class World;
  void DetachFromParent();
  /// The local pose or the parent changed: a new version, a note to the world that this transform
  /// moved, and the world pose of this transform and everything under it is worked out again when
  /// next read.
  void Touch();
  void Invalidate();
  void UpdateWorld() const;

  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_ = Vector3::zero();
  Quaternion localRotation_ = Quaternion::identity();
  Vector3 localScale_ = Vector3::one();
  std::uint64_t version_ = 0;
  bool moveNoted_ = false;  // on the world's list of moved transforms

  // World pose cache; a dirty transform has only dirty transforms below it.
  mutable bool worldDirty_ = true;
  mutable bool matrixDirty_ = true;
  mutable Vector3 worldPosition_;
  mutable Quaternion worldRotation_;
  mutable Vector3 worldScale_;
  mutable Matrix4x4 localToWorld_;
};

}  // namespace engine

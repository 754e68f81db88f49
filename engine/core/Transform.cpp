/*
 * Stores local position, rotation and scale as the source of truth and derives world values
 * lazily. Local setters end in Touch, which marks the subtree dirty and notes the move with the
 * world; world setters convert into the parent's space and then use the local ones. World getters
 * go through UpdateWorld, which refreshes a dirty cache from the parent chain. Point and vector
 * conversions instead walk that chain through the local values.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {
Vector3 Divide(const Vector3& a, const Vector3& b) {
  // A zero divisor gives 0 instead of infinity or NaN, so (6, 4, 5) divided by (2, 0, 5) is (3, 0,
  // 1). An axis flattened by zero scale thus maps back to 0.
  auto safe = [](float n, float d) { return d == 0.0f ? 0.0f : n / d; };
  return {safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z)};
}
}  // namespace

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this) return;
  for (const Transform* p = parent; p; p = p->parent_) {
    if (p == this) return;  // would make a cycle
  }
  // The world pose must be read before detaching, because afterwards it would be computed without
  // the old parent.
  const Vector3 worldPosition = position();
  const Quaternion worldRotation = rotation();
  const Vector3 worldScale = lossyScale();
  DetachFromParent();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    if (parent_) {
      // For example, a world position of (5, 0, 0) under an unrotated, unscaled parent at (3, 0,
      // 0) becomes local (2, 0, 0).
      localPosition_ = parent_->InverseTransformPoint(worldPosition);
      localRotation_ = Quaternion::Inverse(parent_->rotation()) * worldRotation;
      localScale_ = Divide(worldScale, parent_->lossyScale());
    } else {
      localPosition_ = worldPosition;
      localRotation_ = worldRotation;
      localScale_ = worldScale;
    }
  }
  Touch();
  owner_->world_->RefreshActivation(*owner_);
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
  Invalidate();
}

void Transform::Touch() {
  // Only this transform's version rises; children moved along with it are marked dirty but keep
  // their own version_. While moveNoted_ is set, further changes are not reported again.
  ++version_;
  Invalidate();
  if (!moveNoted_ && owner_->world_) owner_->world_->NoteMoved(*this);
}

void Transform::Invalidate() {
  // Stopping early relies on a rule: a clean transform has clean ancestors. UpdateWorld keeps it,
  // since reading the parent's rotation refreshes the parent first.
  if (worldDirty_) return;  // everything below is dirty already
  worldDirty_ = true;
  matrixDirty_ = true;
  for (Transform* child : children_) child->Invalidate();
}

void Transform::UpdateWorld() const {
  if (!worldDirty_) return;
  if (parent_) {
    worldPosition_ = parent_->TransformPoint(localPosition_);
    worldRotation_ = parent_->rotation() * localRotation_;
    // This per-axis product ignores rotation between the levels, so it only approximates the scale
    // of a rotated child under an uneven parent scale.
    worldScale_ = Vector3::Scale(parent_->lossyScale(), localScale_);
  } else {
    worldPosition_ = localPosition_;
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
  }
  worldDirty_ = false;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

// Walks one name per level: "Arm/Hand" takes the first child named Arm, then looks for Hand
// beneath it. There is no backtracking, so a second Arm is not searched. An empty path gives null,
// and a trailing slash is ignored.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (const Transform* child : current->children_) {
      if (child->owner_->name() == part) {
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return current == this ? nullptr : const_cast<Transform*>(current);
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  // Clamped after the removal, so the index refers to the final order: moving A to 1 in A, B, C
  // gives B, A, C. An index past the end, such as the one SetAsLastSibling passes, lands last.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  SetSiblingIndex(parent_ ? parent_->childCount() : 0);
}
void Transform::SetAsFirstSibling() {
  SetSiblingIndex(0);
}

void Transform::SetLocalPosition(const Vector3& position) {
  localPosition_ = position;
  Touch();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
  // Normalizing here keeps rounding errors from building up over repeated Rotate calls.
  localRotation_ = rotation.normalized();
  Touch();
}

void Transform::SetLocalScale(const Vector3& scale) {
  localScale_ = scale;
  Touch();
}

void Transform::SetLocalEulerAngles(const Vector3& euler) {
  SetLocalRotation(Quaternion::Euler(euler));
}

Vector3 Transform::position() const {
  UpdateWorld();
  return worldPosition_;
}

void Transform::SetPosition(const Vector3& position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const {
  UpdateWorld();
  return worldRotation_;
}

void Transform::SetRotation(const Quaternion& rotation) {
  // World rotation is parent times local, so the parent's inverse goes on the left.
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * rotation : rotation);
}

void Transform::SetEulerAngles(const Vector3& euler) {
  SetRotation(Quaternion::Euler(euler));
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

Vector3 Transform::lossyScale() const {
  UpdateWorld();
  return worldScale_;
}

// The result refers to the cached matrix, which a later call overwrites after a move; copy it to
// keep an old value.
const Matrix4x4& Transform::localToWorldMatrix() const {
  UpdateWorld();
  if (matrixDirty_) {
    localToWorld_ = Matrix4x4::TRS(worldPosition_, worldRotation_, worldScale_);
    matrixDirty_ = false;
  }
  return localToWorld_;
}

Vector3 Transform::forward() const {
  return rotation() * Vector3::forward();
}
Vector3 Transform::right() const {
  return rotation() * Vector3::right();
}
Vector3 Transform::up() const {
  return rotation() * Vector3::up();
}

void Transform::SetForward(const Vector3& forward) {
  SetRotation(Quaternion::LookRotation(forward));
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
  // TransformDirection applies no scale, so a Self translation keeps its length in world units.
  SetPosition(position() +
              (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& eulerAngles, Space relativeTo) {
  const Quaternion delta = Quaternion::Euler(eulerAngles);
  if (relativeTo == Space::Self) {
    // Multiplying on the right turns about the transform's own axes; the world case below puts the
    // delta on the left.
    SetLocalRotation(localRotation_ * delta);
  } else {
    SetRotation(delta * rotation());
  }
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
  if (relativeTo == Space::Self) {
    SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
  } else {
    SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
  }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
  const Quaternion delta = Quaternion::AngleAxis(angle, axis);
  // Swings the offset from the pivot: half a turn about the y axis through the origin takes (1, 0,
  // 0) to (-1, 0, 0). The same delta then turns the transform, so its facing follows the orbit.
  SetPosition(point + delta * (position() - point));
  SetRotation(delta * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
  const Vector3 direction = worldPosition - position();
  // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it is.
  if (direction.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform& target, const Vector3& worldUp) {
  LookAt(target.position(), worldUp);
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
  // Scale, then rotate, then move: with scale 2, no rotation and position (1, 0, 0), the point (3,
  // 0, 0) becomes (7, 0, 0) in the parent's space.
  const Vector3 local = localRotation_ * Vector3::Scale(localScale_, point) + localPosition_;
  return parent_ ? parent_->TransformPoint(local) : local;
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
  // Undoes the outermost ancestor first, then this level in reverse order: 7 minus 1, divided by
  // 2, gives back 3.
  const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(point) : point;
  return Divide(Quaternion::Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

Vector3 Transform::TransformDirection(const Vector3& direction) const {
  return rotation() * direction;
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
  return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
  // Like TransformPoint but without the position, so an offset between two points converts
  // correctly, scale included.
  const Vector3 local = localRotation_ * Vector3::Scale(localScale_, vector);
  return parent_ ? parent_->TransformVector(local) : local;
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
  const Vector3 inParent = parent_ ? parent_->InverseTransformVector(vector) : vector;
  return Divide(Quaternion::Inverse(localRotation_) * inParent, localScale_);
}

}  // namespace engine

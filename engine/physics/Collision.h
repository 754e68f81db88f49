#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

/// One point of contact, seen from the component receiving the message.
struct ContactPoint {
  Vector3 point;
  /// Unit normal pointing from the other collider towards this one.
  Vector3 normal;
  /// Signed distance between the surfaces; negative while they penetrate.
  float separation = 0.0f;
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

/// What OnCollisionEnter reports about the other side of a new contact. Pointers are valid for
/// the duration of the message.
struct Collision {
  /// The other rigid body's object, or the other collider's object when it has no body.
  GameObject* gameObject = nullptr;
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
  /// Velocity of the other side relative to this one just before the impact (m/s).
  Vector3 relativeVelocity;
  std::vector<ContactPoint> contacts;

  /// The other rigid body's transform, or the other collider's when it has no body.
  Transform& transform() const;
};

}  // namespace engine

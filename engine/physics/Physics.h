#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/ForceMode.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

/// The nearest (or one) hit of a ray.
struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0.0f;
  Collider* collider = nullptr;
  /// The body owning the collider, if any.
  Rigidbody* rigidbody = nullptr;
  /// The body's transform, or the collider's when it has no body.
  Transform* transform = nullptr;
};

/// Queries and settings of the current world's physics.
///
/// Trigger messages: OnTriggerEnter when a pair starts overlapping, OnTriggerStay every later
/// fixed step, OnTriggerExit once when it ends. A pair also ends when one of its colliders stops
/// taking part while inside: the collider or its rigid body disabled or destroyed, or its object
/// deactivated or destroyed (Destroy counts at once). Its exit goes out at once, or after the
/// step's other messages when this happens inside one, to every receiver still enabled on an
/// active object, on both sides; a deactivated side's components are off and hear nothing. Back
/// on while still overlapping, the pair enters afresh. Queries and contacts leave an object out
/// from its Destroy on.
class Physics {
 public:
  static constexpr int kAllLayers = ~0;
  /// Every layer but "Ignore Raycast" (2): what ray casts test unless given a mask.
  static constexpr int kDefaultRaycastLayers = ~(1 << 2);

  static Vector3 gravity();
  static void SetGravity(const Vector3& gravity);

  /// Whether colliders on layers a and b ignore each other (contacts and triggers).
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);

  /// Nearest hit within maxDistance along direction (normalised here); false for a zero
  /// direction or a non-positive distance. Colliders count when their object's layer is in
  /// layerMask; trigger volumes only with QueryTriggerInteraction::Collide.
  static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      RaycastHit& hit, int layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
  static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      int layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
  /// Every hit, nearest first, one per collider.
  static std::vector<RaycastHit> RaycastAll(
      const Vector3& origin, const Vector3& direction, float maxDistance,
      int layerMask = kDefaultRaycastLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
  /// Colliders touching or inside the sphere, each once.
  static std::vector<Collider*> OverlapSphere(
      const Vector3& center, float radius, int layerMask = kAllLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
};

}  // namespace engine

/*
 * On start, finds the colliders within `radius` of its own position and pushes the rigid bodies
 * they belong to away from it; colliders without a body are passed over.
 */
#include "vehicles/ExplosionForce.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace game {

namespace {
constexpr float kUpwardsModifier = 3.0f;
}  // namespace

void ExplosionForce::Start() {
  const engine::Vector3 centre = transform().position();
  for (engine::Collider* collider : engine::Physics::OverlapSphere(centre, radius)) {
    if (engine::Rigidbody* body = collider->attachedRigidbody()) {
      body->AddExplosionForce(power, centre, radius, kUpwardsModifier, mode);
    }
  }
}

}  // namespace game

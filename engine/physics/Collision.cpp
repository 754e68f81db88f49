/*
 * Picks the transform standing for a contact's other side.
 */
#include "engine/physics/Collision.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Transform& Collision::transform() const {
  // A null rigidbody requires a non-null collider.
  return rigidbody ? rigidbody->transform() : collider->transform();
}

}  // namespace engine

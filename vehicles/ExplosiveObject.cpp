/*
 * Waits for a hard hit by the player, then hides the object, stops it colliding, shows its
 * explosion and schedules removal. `exploded_` makes this happen once.
 */
#include "vehicles/ExplosiveObject.h"

#include "common/LevelState.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

namespace game {

namespace {
constexpr float kRamSpeed = 10.0f;  // m/s
constexpr float kRemoveDelay = 5.0f;
}  // namespace

ExplosiveObject::ExplosiveObject() {
  // Registers the name that Invoke in Explode uses.
  BindMethod("Remove", &ExplosiveObject::Remove);
}

void ExplosiveObject::OnCollisionEnter(const engine::Collision& collision) {
  if (exploded_ || !collision.gameObject || !collision.gameObject->CompareTag("Player")) return;
  if (type != ExplosionType::Barrel && type != ExplosionType::Wood) return;
  const LevelState* gm = LevelState::current;
  const engine::Rigidbody* player = gm ? gm->playerRig.get() : nullptr;
  // Speed is read from the player's rig, not the collision, and exactly 10 m/s isn't enough.
  if (!player || player->velocity().magnitude() <= kRamSpeed) return;
  Explode();
}

void ExplosiveObject::Explode() {
  exploded_ = true;
  // Only the renderer is switched off; deactivating the whole object would also hide an explosion
  // parented to it.
  if (auto* renderer = GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(false);
  // Gone means gone: no invisible obstacle is left for the 5 s before removal.
  for (engine::Collider* collider : gameObject().GetComponentsInChildren<engine::Collider>()) {
    collider->SetEnabled(false);
  }
  if (engine::GameObject* explosion = explosionObject.get()) explosion->SetActive(true);
  Invoke("Remove", kRemoveDelay);
}

void ExplosiveObject::Remove() {
  engine::Object::Destroy(gameObject());
}

}  // namespace game

/*
 * Spawns a prefab once when the player enters, with its own box collider marking that it has yet
 * to fire.
 */
#include "race/newpath.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"

namespace game {

void newpath::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().tag() != "Player") return;
  auto* box = GetComponent<engine::BoxCollider>();
  if (!box) return;  // it has fired already
  if (perfeb && pos) {
    engine::GameObject::Instantiate(perfeb, pos->transform().position(),
                                    engine::Quaternion::identity());
  }
  // Goes even when the prefab or position is empty, so the trigger is used up.
  engine::Object::Destroy(*box);
}

}  // namespace game

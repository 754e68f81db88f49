/*
 * Queues a delayed call on enable that destroys the whole game object, not merely this component.
 */
#include "levelplay/destroyAfter.h"

#include "engine/core/GameObject.h"

namespace game {

destroyAfter::destroyAfter() {
  BindMethod("DestroyObject", &destroyAfter::DestroyObject);
}

void destroyAfter::OnEnable() {
  Invoke("DestroyObject", destroyTime);
}

void destroyAfter::DestroyObject() {
  engine::Object::Destroy(gameObject());
}

}  // namespace game

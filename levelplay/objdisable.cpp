/*
 * Queues a delayed deactivation on each enable rather than once, so showing it again queues
 * another.
 */
#include "levelplay/objdisable.h"

#include "engine/core/GameObject.h"

namespace game {

objdisable::objdisable() {
  BindMethod("wait", &objdisable::wait);
}

void objdisable::OnEnable() {
  Invoke("wait", static_cast<float>(time));
}

void objdisable::wait() {
  gameObject().SetActive(false);
}

}  // namespace game

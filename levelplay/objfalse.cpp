/*
 * Start queues one delayed call that deactivates the object; showing it again later starts no new
 * timer.
 */
#include "levelplay/objfalse.h"

#include "engine/core/GameObject.h"

namespace game {

objfalse::objfalse() {
  BindMethod("Time", &objfalse::Time);
}

void objfalse::Start() {
  Invoke("Time", static_cast<float>(time));
}

void objfalse::Time() {
  gameObject().SetActive(false);
}

}  // namespace game

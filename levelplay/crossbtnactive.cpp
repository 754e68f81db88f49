/*
 * Start queues the bound callback once, so the button appears a single time and nothing here hides
 * it again.
 */
#include "levelplay/crossbtnactive.h"

#include "engine/core/GameObject.h"

namespace game {

crossbtnactive::crossbtnactive() {
  BindMethod("wait", &crossbtnactive::wait);
}

void crossbtnactive::Start() {
  Invoke("wait", static_cast<float>(time));
}

void crossbtnactive::wait() {
  if (cross) cross->SetActive(true);
}

}  // namespace game

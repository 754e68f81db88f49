/*
 * Start picks one of two delayed callbacks by mode: Set gives the held object back and hides the
 * barrier, while Set1 hides the barrier without touching that object.
 */
#include "levelplay/coldisable.h"

#include "engine/core/GameObject.h"
#include "levelplay/SceneHelpers.h"

namespace game {

coldisable::coldisable() {
  BindMethod("Set", &coldisable::Set);
  BindMethod("Set1", &coldisable::Set1);
}

void coldisable::Start() {
  if (IsKidsMode()) {
    Invoke("Set1", time);
    return;
  }
  if (Player) Player->SetActive(false);
  Invoke("Set", time);
}

void coldisable::Set() {
  if (Player) Player->SetActive(true);
  gameObject().SetActive(false);
}

void coldisable::Set1() {
  gameObject().SetActive(false);
}

}  // namespace game

/*
 * One timer queued in Start deactivates the panel; a later showing does not queue it again.
 */
#include "levelplay/panelfalse.h"

#include "engine/core/GameObject.h"

namespace game {

panelfalse::panelfalse() {
  BindMethod("wait", &panelfalse::wait);
}

void panelfalse::Start() {
  Invoke("wait", static_cast<float>(time));
}

void panelfalse::wait() {
  gameObject().SetActive(false);
}

}  // namespace game

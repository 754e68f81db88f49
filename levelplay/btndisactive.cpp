/*
 * Waits for the first press of button 0, hides the hand if set, then ignores later presses.
 */
#include "levelplay/btndisactive.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace game {

void btndisactive::Start() {
  once = false;
}

void btndisactive::Update() {
  if (once || !engine::Input::GetMouseButtonDown(0)) return;
  if (hand) hand->SetActive(false);
  once = true;
}

}  // namespace game

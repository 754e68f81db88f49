/*
 * Hands one flag to the scene's touch pads, with those on inactive objects included.
 */
#include "vehicles/UICompatibility.h"

#include "engine/core/GameObject.h"
#include "engine/ui/TouchPad.h"

namespace game {

void UICompatibility::SetCompatibility(bool value) {
  for (engine::TouchPad* pad : engine::GameObject::FindObjectsOfType<engine::TouchPad>(true)) {
    pad->SetUiCompatibility(value);
  }
}

}  // namespace game

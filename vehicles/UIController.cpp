/*
 * Switches to one fixed scene, which must be loadable under exactly this name.
 */
#include "vehicles/UIController.h"

#include "engine/core/SceneManager.h"

namespace game {

void UIController::Play() {
  engine::SceneManager::LoadScene("SampleScene");
}

}  // namespace game

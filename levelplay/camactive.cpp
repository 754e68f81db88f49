/*
 * Copies its camera handle to the level controller at Start, if one exists.
 */
#include "levelplay/camactive.h"

#include "levelplay/GameManager.h"

namespace game {

void camactive::Start() {
  if (GameManager* gm = GameManager::instance) gm->camerroate = cam;
}

}  // namespace game

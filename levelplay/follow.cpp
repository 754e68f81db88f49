/*
 * Re-aims the object each frame and leaves its rotation alone while controller or target is
 * missing.
 */
#include "levelplay/follow.h"

#include "levelplay/GameManager.h"

namespace game {

void follow::Update() {
  const GameManager* gm = GameManager::instance;
  if (gm && gm->followcheckpoint) transform().LookAt(gm->followcheckpoint->transform());
}

}  // namespace game

/*
 * Checks the level state each frame and shows the celebration once, after a win without a failure.
 */
#include "levelplay/WinCelebration.h"

#include "levelplay/GameManager.h"
#include "levelplay/SceneHelpers.h"

namespace game {

void WinCelebration::Update() {
  const GameManager* gm = GameManager::instance;
  if (shown_ || !gm || !gm->win || gm->HasFailed()) return;
  shown_ = true;
  SetActive(celebration, true);
}

}  // namespace game

/*
 * Ends a mode 1 run as failed when the vehicle touches "EndPoint", calling MissionFail before
 * gameover is set; other modes ignore it.
 */
#include "levelplay/ending.h"

#include "common/PrefKeys.h"
#include "common/StoredIndex.h"
#include "levelplay/GameManager.h"
#include "levelplay/SceneHelpers.h"

namespace game {

void ending::OnTriggerEnter(engine::Collider& other) {
  GameManager* gm = GameManager::instance;
  if (!gm || !HasTag(other, "EndPoint") || StoredMode() != 1) {
    return;
  }
  gm->MissionFail(GameManager::FailCause::FreeRideEnd);
  gm->gameover = true;
}

}  // namespace game

/*
 * Fails the mission on contact with the end trigger, provided a level controller exists and the
 * stored mode is 1; other contacts are ignored.
 */
#include "levelplay/ending.h"

#include "common/PrefKeys.h"
#include "engine/storage/PlayerPrefs.h"
#include "levelplay/GameManager.h"
#include "levelplay/SceneHelpers.h"

namespace game {

void ending::OnTriggerEnter(engine::Collider& other) {
  GameManager* gm = GameManager::instance;
  if (!gm || !HasTag(other, "EndPoint") || engine::PlayerPrefs::GetInt(PrefKeys::Mode) != 1) {
    return;
  }
  gm->MissionFail();
  gm->gameover = true;
}

}  // namespace game

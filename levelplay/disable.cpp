/*
 * Deactivates its object during Awake, before its Start can run, if both stored settings match.
 */
#include "levelplay/disable.h"

#include "common/PrefKeys.h"
#include "common/StoredIndex.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"

namespace game {

void disable::Awake() {
  if (engine::PlayerPrefs::GetInt(PrefKeys::CoinsMode) == 1 && StoredMode() == 2) {
    gameObject().SetActive(false);
  }
}

}  // namespace game

/*
 * Reads two stored settings in Awake and deactivates the object only if both match; nothing here
 * reactivates it.
 */
#include "levelplay/disable.h"

#include "common/PrefKeys.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"

namespace game {

void disable::Awake() {
  if (engine::PlayerPrefs::GetInt(PrefKeys::CoinsMode) == 1 &&
      engine::PlayerPrefs::GetInt(PrefKeys::Mode) == 2) {
    gameObject().SetActive(false);
  }
}

}  // namespace game

/*
 * Reads the unlocked-level count of the stored mode once in Start, then hides the object at once
 * or through a delayed Time call: 3 unlocked levels wait, 4 do not.
 */
#include "levelplay/objfalse1.h"

#include "common/PrefKeys.h"
#include "common/StoredIndex.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"

namespace game {

objfalse1::objfalse1() {
  BindMethod("Time", &objfalse1::Time);
}

void objfalse1::Start() {
  const int mode = StoredMode();
  if (engine::PlayerPrefs::GetInt(PrefKeys::ModeLevelsUnlocked(mode)) < kBeginnerLevels) {
    Invoke("Time", static_cast<float>(time));
  } else {
    gameObject().SetActive(false);
  }
}

void objfalse1::Time() {
  gameObject().SetActive(false);
}

}  // namespace game

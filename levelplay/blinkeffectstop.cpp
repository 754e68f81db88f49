/*
 * On each enable, reads the stored mode's unlocked-level count and starts the blink and glow up to
 * kLastBeginnerLevel: 4 still blinks, 5 returns with both untouched.
 */
#include "levelplay/blinkeffectstop.h"

#include "common/PrefKeys.h"
#include "common/StoredIndex.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"

namespace game {

void blinkeffectstop::OnEnable() {
  const int mode = StoredMode();
  if (engine::PlayerPrefs::GetInt(PrefKeys::ModeLevelsUnlocked(mode)) > kLastBeginnerLevel) return;
  if (auto* animator = GetComponent<engine::Animator>()) animator->SetBool("Blink", true);
  if (glow) glow->SetActive(true);
}

}  // namespace game

/*
 * Shows the achievements list from two stored flags per entry, claimed and available, and pays out
 * claims. OnEnable sets up every entry and counts the waiting ones in achievementavailable;
 * ClaimAchievement then uses that count to decide whether the badge stays.
 */
#include "menus/AchievementsManager.h"

#include "common/DatabaseManager.h"
#include "common/PrefKeys.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/SoundManager.h"

namespace game {
namespace {

using engine::PlayerPrefs;

}  // namespace

void AchievementsManager::OnEnable() {
  achievementavailable = 0;
  canNotify = false;
  for (int i = 0; i < static_cast<int>(achievements.size()); ++i) {
    const Achievements& a = achievements[i];
    // The claimed flag wins over the available one, so a claimed entry is never counted as
    // waiting.
    if (PlayerPrefs::GetInt(PrefKeys::AchievementClaimed(i)) != 0) {
      SetActive(a.tick, true);
      SetActive(a.claimedImage, true);
      SetActive(a.claimButton, false);
      continue;
    }
    SetActive(a.claimedImage, false);
    const bool waiting = PlayerPrefs::GetInt(PrefKeys::AchievementAvailable(i)) == 1;
    if (waiting) {
      ++achievementavailable;
      canNotify = true;
    }
    SetActive(a.tick, false);
    SetActive(a.claimButton, waiting);
  }
  SetActive(notification, canNotify);
  canNotify = false;
}

void AchievementsManager::ClaimAchievement(int i) {
  // The hidden button is the only guard of the original; a claimed entry never pays twice.
  if (i < 0 || i >= static_cast<int>(achievements.size()) ||
      PlayerPrefs::GetInt(PrefKeys::AchievementClaimed(i)) != 0) {
    return;
  }
  // Both flags are stored before the coins are granted, so a repeated call for the same entry
  // stops at the check above.
  PlayerPrefs::SetInt(PrefKeys::AchievementClaimed(i), 1);
  PlayerPrefs::SetInt(PrefKeys::AchievementAvailable(i), 0);
  const Achievements& a = achievements[i];
  SetActive(a.claimButton, false);
  SetActive(a.tick, true);
  SetActive(a.claimedImage, true);
  GrantCoins(a.reward);
  // With 2 waiting, this claim leaves 1 and the badge stays; with 1 waiting, it was the last and
  // the badge goes.
  if (achievementavailable > 1) {
    SetActive(notification, true);
    --achievementavailable;
  } else {
    SetActive(notification, false);
  }
  SoundManager::Click();
}

}  // namespace game

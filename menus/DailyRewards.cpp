/*
 * Runs a seven-day reward cycle from two stored values, the last day claimed and the time of that
 * claim. The wait and the next day are worked out afresh from them on every call, so the state
 * survives a restart. Claim checks the wait, stores the new state, redraws and then tells the
 * listeners. Update asks for the remaining seconds each frame but redraws only when they differ
 * from the ones shown.
 */
#include "menus/DailyRewards.h"

#include <cstdio>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPalette.h"
#include "services/SoundManager.h"

namespace game {
namespace {

using engine::PlayerPrefs;

long long NowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(engine::Time::UtcNow().time_since_epoch())
      .count();
}

std::string Clock(long long seconds) {
  char text[32];
  // Hours are not wrapped at a day: 86399 seconds give 23:59:59, and 86400 would give 24:00:00.
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60,
                seconds % 60);
  return text;
}

}  // namespace

int DailyRewards::NextDay() {
  const int last = PlayerPrefs::GetInt(kDayKey);
  // A stored 3 gives 4. After day 7, or with a value outside 1 to 7, the cycle starts again at day
  // 1.
  return last >= 1 && last < kDays ? last + 1 : 1;
}

long long DailyRewards::SecondsUntilNextClaim() {
  if (!PlayerPrefs::HasKey(kLastClaimKey)) return 0;
  long long last = PlayerPrefs::GetInt(kLastClaimKey);
  const long long now = NowSeconds();
  // A claim stamped after now means the clock was set back (or was ahead when it was claimed).
  // Opening the day would pay for every set-back, waiting for the stamp could take years:
  // count the day from now instead.
  if (last > now) {
    engine::Debug::LogWarning(
        "Daily reward: the clock is earlier than the last claim; the next day opens 24 hours from "
        "now");
    last = now;
    // The moved stamp must be stored: otherwise each call would start the 24 hours anew until the
    // clock caught up with the old stamp.
    PlayerPrefs::SetInt(kLastClaimKey, static_cast<std::int32_t>(now));
  }
  // An hour after a claim this is 86400 - 3600 = 82800 seconds, shown as 23:00:00.
  const long long wait = last + kPeriod.count() * 3600 - now;
  return wait > 0 ? wait : 0;
}

bool DailyRewards::CanClaim() {
  return SecondsUntilNextClaim() == 0;
}

bool DailyRewards::Claim() {
  if (!CanClaim()) return false;
  // Taken before the new day is stored, since NextDay is derived from that same key.
  const int day = NextDay();
  PlayerPrefs::SetInt(kDayKey, day);
  PlayerPrefs::SetInt(kLastClaimKey, static_cast<std::int32_t>(NowSeconds()));
  engine::Debug::Log("Daily reward: day " + std::to_string(day) + " claimed");
  SoundManager::Click();
  Refresh();
  // Raised last, so a listener already finds the claim stored and a second Claim from inside it is
  // refused.
  onClaimPrize.Invoke(day);
  return true;
}

void DailyRewards::OnEnable() {
  shownSeconds_ = -1;
  Refresh();
}

void DailyRewards::Update() {
  if (SecondsUntilNextClaim() != shownSeconds_) Refresh();
}

void DailyRewards::Refresh() {
  shownSeconds_ = SecondsUntilNextClaim();
  const bool open = shownSeconds_ == 0;
  // The next day is 1 both at the very start and after day 7, so the last day tells them apart.
  // After day 7 all tiles stay green until the wait is over; then day 1 turns gold and the rest
  // plain.
  const int last = PlayerPrefs::GetInt(kDayKey);
  const int next = NextDay();
  for (int i = 0; i < static_cast<int>(dayTiles.size()); ++i) {
    if (!dayTiles[i]) continue;
    const int day = i + 1;
    auto* tile = dayTiles[i]->GetComponent<engine::Image>();
    if (!tile) continue;
    // Claimed days of this week are green, the one to claim gold, the rest plain.
    const bool claimed = next != 1 ? day < next : (!open && last == kDays);
    if (claimed) {
      tile->SetColor(engine::UiPalette::kPositive);
    } else if (day == next) {
      tile->SetColor(open ? engine::UiPalette::kAccent : engine::UiPalette::kPrimary);
    } else {
      tile->SetColor(engine::UiPalette::kPanelLight);
    }
  }
  if (claimButton) claimButton->SetInteractable(open);
  if (timerText) {
    timerText->SetText(open ? "Day " + std::to_string(next) + " is ready!"
                            : "Next reward in " + Clock(shownSeconds_));
  }
}

}  // namespace game

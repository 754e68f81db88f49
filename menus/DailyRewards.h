#pragma once

#include <chrono>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

/// The daily-reward kit: days 1–7 in turn, one claim per 24 hours of the UTC clock, its own
/// stored state ("DailyRewardDay", "DailyRewardLastClaim"). It reports a claimed day through
/// `onClaimPrize`; what a day grants is the menu's business.
class DailyRewards : public engine::Component {
 public:
  static constexpr int kDays = 7;
  static constexpr std::chrono::hours kPeriod{24};
  static constexpr std::string_view kDayKey = "DailyRewardDay";
  static constexpr std::string_view kLastClaimKey = "DailyRewardLastClaim";

  /// Raised with the day (1–7) just claimed.
  engine::UiEvent<int> onClaimPrize;

  /// Day tiles 1–7 (index 0 = day 1): each shows claimed, today or waiting.
  std::vector<engine::Handle<engine::GameObject>> dayTiles;
  engine::Handle<engine::Button> claimButton;
  /// "Next reward in hh:mm:ss" while waiting.
  engine::Handle<engine::Text> timerText;

  void OnEnable() override;
  void Update() override;

  /// The day a claim now would grant (1–7).
  static int NextDay();
  /// Whether a day may be claimed at the UTC clock's current time.
  static bool CanClaim();
  /// Seconds until the next claim (0 when one is possible now). A last claim later than the
  /// clock is moved to now first, so the next day opens 24 hours later.
  static long long SecondsUntilNextClaim();

  /// Claims the next day when allowed and raises `onClaimPrize`; false (nothing stored) when the
  /// 24 hours have not passed.
  bool Claim();

 private:
  void Refresh();
  long long shownSeconds_ = -1;
};

}  // namespace game

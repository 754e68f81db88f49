/*
 * Runs two timed revive offers, each with a clock, a draining bar and a request for a rewarded
 * video. The first ends in Fail, which reports the mission as failed and hides the panel a second
 * later. The second reports no failure: when its time is up it swaps the watch button for a note.
 * In both, OnEnable must run first, since it refills the clock and clears once.
 */
#include "levelplay/watchadtocontiou.h"

#include <cmath>

#include "ads/AdMob_Korvel.h"
#include "ads/PardoAdsManager.h"
#include "ads/RewardedAdCodes.h"
#include "ads/RewardedAdsController.h"
#include "common/GlobalConstant.h"
#include "common/PrefKeys.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/sdk/DeviceReachability.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/NavigationInput.h"
#include "engine/ui/Text.h"
#include "levelplay/GameManager.h"
#include "services/Data_Korvel.h"

namespace game {

namespace {

void ShowSeconds(const engine::Handle<engine::Text>& text, float seconds) {
  if (text) text->SetText(std::to_string(watchadtocontiou::ShownSeconds(seconds)));
}

void Drain(const engine::Handle<engine::Image>& bar, float amount) {
  if (bar) bar->SetFillAmount(bar->fillAmount() - amount);
}

}  // namespace

int watchadtocontiou::ShownSeconds(float seconds) {
  // Whole minutes drop out before rounding to the nearest second: 4.6 shows 5, 65 shows 5 and 59.7
  // shows 60.
  return engine::Mathf::RoundToInt(std::fmod(seconds, 60.0f));
}

watchadtocontiou::watchadtocontiou() {
  BindMethod("waittime", &watchadtocontiou::waittime);
}

void watchadtocontiou::OnEnable() {
  once = false;
  timeover = false;
  totalTime = 5.0f;
  if (fillingbar) fillingbar->SetFillAmount(1.0f);
  ShowSeconds(timerText, totalTime);
  if (engine::DeviceReachability::Reachable()) {
    AdMob_Korvel::DestroyBanner();
  } else {
    Fail();
  }
}

void watchadtocontiou::Update() {
  // Any tap, or a submit key or the pad's A where there is no finger.
  const bool tapped =
      engine::Input::GetMouseButtonDown(0) || engine::NavigationInput::SubmitPressed();
  // The tap is handled before the clock moves, so a tap in the very frame that uses up the time
  // still counts.
  if (tapped && totalTime > 0.0f && !once) WatchADtoContiou();
  // While Revive is set, clock and bar stand still and the offer cannot time out.
  if (GlobalConstant::Revive) return;
  totalTime -= engine::Time::deltaTime();
  TimerUpdate();
}

void watchadtocontiou::TimerUpdate() {
  ShowSeconds(timerText, totalTime);
  // A full bar losing 0.2 per second is empty after 5 seconds, the totalTime set in OnEnable;
  // change the two together.
  Drain(fillingbar, 0.2f * engine::Time::deltaTime());
  // Update keeps running until waittime hides the panel, so once keeps the timeout from failing
  // the mission again in each of those frames.
  if (totalTime < 0.0f && !once) {
    once = true;
    Fail();
  }
}

void watchadtocontiou::Fail() {
  if (GameManager* gm = GameManager::instance) {
    gm->gameover = true;
    gm->MissionFail(GameManager::FailCause::Hurdle);
  }
  Invoke("waittime", 1.0f);
}

void watchadtocontiou::waittime() {
  gameObject().SetActive(false);
}

void watchadtocontiou::WatchADtoContiou() {
  if (!engine::DeviceReachability::Reachable()) {
    GlobalConstant::Revive = false;
    return;
  }
  engine::PlayerPrefs::SetInt(PrefKeys::WatchAdToContinue, 1);
  GlobalConstant::Revivecount += 1;
  Data_Korvel::SendRevive(GlobalConstant::Revivecount, "Revive Panel");
  RewardedAdsController::Request(RewardedAdCode::kRevive);
}

void watchadtocontiou::ShowRewardedAd() {
  if (PardoAdsManager::instance) PardoAdsManager::instance->showRewardedVideoAd();
}

void watchadtocontiou1::OnEnable() {
  once = false;
  timeover = false;
  totalTime = 20.0f;
  if (fillingbar) fillingbar->SetFillAmount(1.0f);
}

void watchadtocontiou1::Update() {
  if (once) return;
  totalTime -= engine::Time::deltaTime();
  ShowSeconds(timerText, totalTime);
  // Matches the 20-second clock: 20 times 0.05 empties the full bar.
  Drain(fillingbar, 0.05f * engine::Time::deltaTime());
  if (totalTime < 0.0f) {
    if (rewardedbtn) rewardedbtn->SetActive(false);
    if (missit) missit->SetActive(true);
    once = true;
  }
}

void watchadtocontiou1::WatchADtoContiou() {
  RewardedAdsController::Request(RewardedAdCode::kRevive);
  // Stops the clock as well, because Update returns early from now on and the note is not shown
  // after a request.
  once = true;
}

}  // namespace game

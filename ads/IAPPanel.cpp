/*
 * Runs the three coin offers of the store. A buy button records the offer in currentReward and the
 * store's code in GlobalConstant::watchvideo, then asks RewardedAdsController for a video. The
 * grant registered in Awake calls RewardUser, which pays offer 1 at once and counts a video
 * towards offer 2 or 3. Those counts are loaded in Awake and saved after each counted video.
 */
#include "ads/IAPPanel.h"

#include <string>

#include "ads/PardoAdsManager.h"
#include "ads/RewardedAdCodes.h"
#include "ads/RewardedAdsController.h"
#include "common/DatabaseManager.h"
#include "common/GlobalConstant.h"
#include "common/PrefKeys.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "services/Data_Korvel.h"

namespace game {
namespace {
std::string Progress(int count, int videos) {
  return std::to_string(count) + " / " + std::to_string(videos);
}

// Only the panel writes these keys; a value outside the offer's range restarts its progress.
int ReadProgress(std::string_view key, int videos) {
  const int stored = engine::PlayerPrefs::GetInt(key);
  // The upper bound is excluded because CountVideo stores 0 once an offer is complete. For offer 2
  // the values 0 to 4 pass, and a stored 5 restarts at 0.
  if (stored >= 0 && stored < videos) return stored;
  engine::Debug::LogWarning("IAPPanel: stored " + std::string(key) + " " + std::to_string(stored) +
                            " is out of range; starting at 0");
  return 0;
}
}  // namespace

void IAPPanel::Awake() {
  v2Count = ReadProgress(PrefKeys::Video2Count, kOffer2Videos);
  v3Count = ReadProgress(PrefKeys::Video3Count, kOffer3Videos);
  rewardRegistration_ =
      Data_Korvel::RegisterReward(RewardedAdCode::kStoreOffer, *this, [this] { RewardUser(); });
}

// The registered grant captures this, so it has to be withdrawn before the panel is gone.
void IAPPanel::OnDestroy() {
  Data_Korvel::UnregisterReward(rewardRegistration_);
  rewardRegistration_ = 0;
}

void IAPPanel::OnEnable() {
  SetText(reward1Text, "0 / 1");
  // The balance and the stored progress of offers 2 and 3 too, so a reopened panel never shows
  // stale numbers.
  ShowCoins(engine::PlayerPrefs::GetInt(PrefKeys::Coins));
  ShowProgress();
}

void IAPPanel::BuyCoinPack1() {
  Request(1);
}

void IAPPanel::BuyCoinPack2() {
  Request(2);
}

void IAPPanel::BuyCoinPack3() {
  Request(3);
}

// Both values are set before the video is requested, because the later grant depends on them.
void IAPPanel::Request(int offer) {
  GlobalConstant::watchvideo = RewardedAdCode::kStoreOffer;
  currentReward = offer;
  if (RewardedAdsController::Instance) RewardedAdsController::Instance->ShowRewardedAd();
}

void IAPPanel::ShowRewardedAd() {
  if (PardoAdsManager::instance) PardoAdsManager::instance->showRewardedVideoAd();
}

void IAPPanel::Back() {
  gameObject().SetActive(false);
}

void IAPPanel::RewardUser() {
  engine::Debug::Log("reward is given");
  switch (currentReward) {
    case 1:
      engine::Debug::Log("reward is given 500 coins");
      ShowCoins(GrantCoins(kOffer1Coins));
      break;
    case 2:
      CountVideo(v2Count, kOffer2Videos, kOffer2Coins, reward2Text, PrefKeys::Video2Count);
      break;
    case 3:
      CountVideo(v3Count, kOffer3Videos, kOffer3Coins, reward3Text, PrefKeys::Video3Count);
      break;
    default:
      break;
  }
  // Runs after every case, also when currentReward matches no offer. A sound setting of 1 gives
  // half volume; any other value mutes.
  engine::AudioListener::SetVolume(engine::PlayerPrefs::GetInt(PrefKeys::Sound) == 1 ? 0.5f : 0.0f);
}

// count refers to the panel's own field. With offer 2 at 4, it becomes 5 and is reset to 0, 4000
// coins are granted, the text reads "0 / 5" and 0 is stored; from 2 it becomes 3 and no coins are
// granted.
void IAPPanel::CountVideo(int& count, int videos, int coins,
                          const engine::Handle<engine::Text>& text, std::string_view key) {
  count += 1;
  if (count == videos) {
    count = 0;
    ShowCoins(GrantCoins(coins));
  }
  SetText(text, Progress(count, videos));
  engine::PlayerPrefs::SetInt(key, count);
}

void IAPPanel::ShowCoins(int total) {
  SetText(coinsText, std::to_string(total));
}

void IAPPanel::ShowProgress() {
  SetText(reward2Text, Progress(v2Count, kOffer2Videos));
  SetText(reward3Text, Progress(v3Count, kOffer3Videos));
}

}  // namespace game

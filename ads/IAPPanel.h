#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

namespace game {

/// The coin store panel and its three rewarded coin offers: 500 coins for one video, 4000 for
/// five and 20000 for ten. Progress of offers 2 and 3 survives restarts ("Video2Count",
/// "Video3Count"). Its grant is plugged into the reward dispatch under the store's code.
class IAPPanel : public engine::Component {
 public:
  static constexpr int kOffer1Coins = 500;
  static constexpr int kOffer2Coins = 4000;
  static constexpr int kOffer2Videos = 5;
  static constexpr int kOffer3Coins = 20000;
  static constexpr int kOffer3Videos = 10;

  engine::Handle<engine::Text> coinsText;
  engine::Handle<engine::Text> reward1Text;
  engine::Handle<engine::Text> reward2Text;
  engine::Handle<engine::Text> reward3Text;
  /// Not used.
  int v1Count = 0;
  /// Videos watched towards offer 2, 0–4.
  int v2Count = 0;
  /// Videos watched towards offer 3, 0–9.
  int v3Count = 0;
  /// Which offer the pending video is for: 1, 2 or 3.
  int currentReward = 0;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  void BuyCoinPack1();
  void BuyCoinPack2();
  void BuyCoinPack3();
  /// A video without a reward code, through the mediation manager.
  void ShowRewardedAd();
  /// Closes the panel.
  void Back();
  /// The grant of the store's rewarded-ad code; called by the dispatch only.
  void RewardUser();

 private:
  void Request(int offer);
  /// One more video towards a multi-video offer; the last one grants its coins and restarts it.
  void CountVideo(int& count, int videos, int coins, const engine::Handle<engine::Text>& text,
                  std::string_view key);
  void ShowCoins(int total);
  void ShowProgress();

  int rewardRegistration_ = 0;
};

}  // namespace game

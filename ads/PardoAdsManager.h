#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/StaticResets.h"
#include "engine/sdk/SdkEvent.h"

namespace engine {
class MediationSdk;
}

namespace game {

/// The game's one live connection to the mediation SDK: initialises it, keeps a banner and the
/// next interstitial loading, shows interstitials and rewarded videos on request and turns the
/// SDK's callbacks into log lines, the reward dispatch and `OnRewardedDone`.
class PardoAdsManager : public engine::Component {
 public:
  /// The single live instance; a copy created later destroys its own object.
  static inline PardoAdsManager* instance = nullptr;

  /// The mediation SDK's application key (a setting; never logged).
  std::string AdsKey;
  /// Copy of `AdsKey` used for initialisation (the latest created manager's).
  static inline std::string appKey;
  /// Last availability the SDK reported for rewarded videos; informational.
  bool _isRewardedAvailable = false;
  /// True once a banner has loaded, false after destroyBannerAd().
  bool _isBannerAvailable = false;

  /// The rewarded-done notification: parameterless listeners raised after each earned reward.
  /// Listeners given an owner are dropped once the owner is destroyed. Grants never listen here:
  /// they go through the dispatch.
  static inline engine::SdkEvent<> OnRewardedDone;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  /// Shows a ready interstitial, or starts loading one and shows nothing now.
  void showInterstitialAd();
  /// Shows a rewarded video if the SDK has one; otherwise one log line.
  void showRewardedVideoAd();
  void showBannerAd();
  void hideBannerAd();
  void destroyBannerAd();

  /// Clears the instance, the notification and the key; tests only.
  static void ResetForTests();
  static inline const bool staticsReset_ =
      engine::StaticResets::Add(&PardoAdsManager::ResetForTests);

 private:
  void RegisterCallbacks(engine::MediationSdk& sdk);
  void RequestSmartBannerAtTop();
  /// Tells the app-open component that a full-screen ad of the game covers it now.
  static void MarkFullScreenAd();
};

}  // namespace game

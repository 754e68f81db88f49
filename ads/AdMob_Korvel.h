#pragma once

#include <string>
#include <string_view>

#include "ads/BannerTypes.h"
#include "engine/core/Component.h"
#include "engine/core/StaticResets.h"

namespace game {

/// The façade the game uses for banners, interstitials and rewarded videos. Its show and hide
/// operations forward to the mediation manager; its own network requests are empty, so this
/// network's banners, interstitials and rewarded ads are never requested. All state is static;
/// the component only keeps its object alive.
class AdMob_Korvel : public engine::Component {
 public:
  static inline std::string outputMessage;
  static inline std::string bannerID;
  static inline std::string interstitialID;
  static inline std::string appId;
  static inline std::string rewardedAdID;
  static inline BannerSize bannerSize = BannerSize::Banner;
  static inline BannerPosition bannerPosition = BannerPosition::Bottom;
  static inline int count = 0;

  /// The diagnostic text's property.
  static const std::string& OutputMessage() { return outputMessage; }
  static void SetOutputMessage(std::string_view message) { outputMessage = message; }

  void Start() override;

  static void RequestBanner() {}
  static void RequestInterstitial() {}
  static void CreateAndLoadRewardedAd() {}
  /// The mediation manager's interstitial, if the manager exists.
  static void ShowInterstitial();
  /// Hides the mediation banner.
  static void HideBanner();
  /// Hides (does not destroy) the mediation banner.
  static void DestroyBanner();
  /// A rewarded video through the mediation manager; sets no code and skips the connection
  /// check.
  static void ShowRewardedAdmob();
  /// The network's earned-reward event: the reward dispatch, then a log line.
  static void HandleUserEarnedReward();

  // The network's banner and interstitial events, which only log.
  static void HandleAdLoaded();
  static void HandleAdOpened();
  static void HandleAdClosing();
  static void HandleAdClosed();
  static void HandleAdLeftApplication();
  static void HandleInterstitialLoaded();
  static void HandleInterstitialOpened();
  static void HandleInterstitialClosing();
  static void HandleInterstitialClosed();
  static void HandleInterstitialLeftApplication();

  /// Back to the process-start values; tests only.
  static void ResetForTests();
  static inline const bool staticsReset_ = engine::StaticResets::Add(&AdMob_Korvel::ResetForTests);
};

}  // namespace game

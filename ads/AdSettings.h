#pragma once

#include <string>

#include "ads/BannerTypes.h"

namespace game {

/// The advertising identifiers and switches of the build, from the "ads" section of the
/// settings. Identifiers are never compiled in and never logged.
struct AdSettings {
  std::string mediationAppKey;  ///< "ads.mediation.appKey"

  // "ads.ids": handed to the wrappers by AdsIds_Korvel.
  std::string appId;
  std::string bannerUnit;
  std::string interstitialUnit;
  std::string rewardedUnit;
  std::string nativeUnit;
  std::string extraNetworkSdkKey;
  std::string videoNetworkId;
  BannerPosition bannerPosition = BannerPosition::Top;
  BannerSize bannerSize = BannerSize::SmartBanner;

  // "ads.appOpen".
  std::string appOpenStartupUnit;
  std::string appOpenBackgroundUnit;
  bool appOpenEnabled = true;  ///< AdmobAppOpen.sameinit
  bool appOpenUseRemoteConfig = true;
  bool appOpenTesting = false;

  /// Reads the settings; a bad enumeration name is logged and keeps its default.
  static AdSettings FromBuildSettings();
};

/// False in the edition without advertisements ("ads.enabled" false, or --no-ads for one run):
/// no banners, interstitials or app-open ads, and no rewarded offers on screen.
bool AdsEnabled();

}  // namespace game

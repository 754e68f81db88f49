/*
 * Turns the "ads" section of the build settings into one AdSettings value. The enumeration and
 * switch reads pass the struct's own initial values as fallbacks, so those defaults are kept in
 * the header alone.
 */
#include "ads/AdSettings.h"

#include "engine/core/BuildSettings.h"
#include "engine/core/Debug.h"

namespace game {
namespace {

using engine::BuildSettings;

// A path that is absent gives the fallback silently, while a name that parse rejects also logs a
// warning. With "Middle" for the banner position, ParseBannerPosition returns nothing and Top
// stays. The warning prints the raw text, so identifiers must not be read through here.
template <typename Enum, typename Parse>
Enum ReadEnum(std::string_view path, Enum fallback, Parse parse) {
  if (!BuildSettings::Find(path)) return fallback;
  const std::string text = BuildSettings::GetString(path, "");
  if (const auto parsed = parse(text)) return *parsed;
  engine::Debug::LogWarning("Settings: " + std::string(path) + " \"" + text +
                            "\" is not a known value; using the default");
  return fallback;
}

}  // namespace

// Ads count as enabled when the setting is absent.
bool AdsEnabled() {
  return engine::BuildSettings::GetBool("ads.enabled", true);
}

AdSettings AdSettings::FromBuildSettings() {
  AdSettings s;
  s.mediationAppKey = BuildSettings::GetString("ads.mediation.appKey");

  s.appId = BuildSettings::GetString("ads.ids.appId");
  s.bannerUnit = BuildSettings::GetString("ads.ids.banner");
  s.interstitialUnit = BuildSettings::GetString("ads.ids.interstitial");
  s.rewardedUnit = BuildSettings::GetString("ads.ids.rewarded");
  s.nativeUnit = BuildSettings::GetString("ads.ids.native");
  s.extraNetworkSdkKey = BuildSettings::GetString("ads.ids.extraNetworkSdkKey");
  s.videoNetworkId = BuildSettings::GetString("ads.ids.videoNetworkId");
  s.bannerPosition = ReadEnum("ads.ids.bannerPosition", s.bannerPosition, ParseBannerPosition);
  s.bannerSize = ReadEnum("ads.ids.bannerSize", s.bannerSize, ParseBannerSize);

  s.appOpenStartupUnit = BuildSettings::GetString("ads.appOpen.startupUnit");
  s.appOpenBackgroundUnit = BuildSettings::GetString("ads.appOpen.backgroundUnit");
  s.appOpenEnabled = BuildSettings::GetBool("ads.appOpen.enabled", s.appOpenEnabled);
  s.appOpenUseRemoteConfig =
      BuildSettings::GetBool("ads.appOpen.useRemoteConfig", s.appOpenUseRemoteConfig);
  s.appOpenTesting = BuildSettings::GetBool("ads.appOpen.testing", s.appOpenTesting);
  return s;
}

}  // namespace game

/*
 * Reads the remote switches into static fields and hands the build's identifiers to the ad
 * wrappers, both in Awake. The identifiers come from the component's own fields, so the hand-over
 * takes place with or without a connection.
 */
#include "ads/AdsIds_Korvel.h"

#include "ads/AdMob_Korvel.h"
#include "ads/Lovin_Korvel.h"
#include "ads/Native_AdsController.h"
#include "engine/sdk/DeviceReachability.h"
#include "engine/sdk/RemoteSettings.h"

namespace game {

void AdsIds_Korvel::Awake() {
  using engine::RemoteSettings;
  if (engine::DeviceReachability::Reachable()) {
    AdPriority0 = RemoteSettings::GetInt("AdPriority0", 0);
    AdPriority1 = RemoteSettings::GetInt("AdPriority1", 1);
    AdPriority2 = RemoteSettings::GetInt("AdPriority2", 2);
    AdPriority3 = RemoteSettings::GetInt("AdPriority3", 3);
    AdPriority4 = RemoteSettings::GetInt("AdPriority4", 4);
    CB_Promotion = RemoteSettings::GetBool("CB_promotion", false);
    AdsOn = RemoteSettings::GetBool("AdsOn", true);
    StaticAds = RemoteSettings::GetBool("StaticAds", true);
    BannerView = RemoteSettings::GetBool("BannerView", true);
  } else {
    // Offline, only the priorities and CB_Promotion are reset. AdsOn, StaticAds and BannerView
    // keep the values they already hold in this process.
    ResetPriorities();
    CB_Promotion = false;
  }
  CopyToWrappers();
}

// A one-time copy: changing a field of this component afterwards does not affect the wrappers.
// Position and size replace the defaults AdMob_Korvel declares for itself.
void AdsIds_Korvel::CopyToWrappers() const {
  AdMob_Korvel::bannerPosition = bannerPosition;
  AdMob_Korvel::bannerSize = bannerSize;
  AdMob_Korvel::rewardedAdID = adMobRewarded;
  Native_AdsController::nativeAdsID = adMobNative;
  AdMob_Korvel::bannerID = adMobBanner;
  AdMob_Korvel::interstitialID = adMobInterstitial;
  AdMob_Korvel::appId = adAppId;
  Lovin_Korvel::sdkKey = extraNetworkSdkKey;
}

// Unlike Awake, this reads without testing reachability and leaves the other switches alone.
void AdsIds_Korvel::isAdsOn() {
  AdsOn = engine::RemoteSettings::GetBool("AdsOn", true);
  StaticAds = engine::RemoteSettings::GetBool("StaticAds", true);
}

void AdsIds_Korvel::ResetPriorities() {
  AdPriority0 = 0;
  AdPriority1 = 1;
  AdPriority2 = 2;
  AdPriority3 = 3;
  AdPriority4 = 4;
}

// Covers this class's static state only; identifiers already copied to the wrappers remain there.
void AdsIds_Korvel::ResetForTests() {
  AdsOn = true;
  StaticAds = true;
  BannerView = true;
  CB_Promotion = false;
  startAd = false;
  adsCount = 0;
  ResetPriorities();
}

}  // namespace game

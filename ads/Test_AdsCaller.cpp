/*
 * Passes three panel actions on to the ad code: one through the controller handle, skipped when
 * unset, two through static calls.
 */
#include "ads/Test_AdsCaller.h"

#include "ads/AdMob_Korvel.h"
#include "ads/Native_AdsController.h"

namespace game {

void Test_AdsCaller::NativeAdsCall() {
  if (native_AdsController) native_AdsController->RequestNativeAd();
}

void Test_AdsCaller::BannerRequest() {
  AdMob_Korvel::RequestBanner();
}

void Test_AdsCaller::AdmobRewardedVideo() {
  AdMob_Korvel::ShowRewardedAdmob();
}

}  // namespace game

/*
 * Passes show and hide calls on to PardoAdsManager and turns ad-network events into log lines. The
 * forwarding methods look up the manager's static instance at the moment of the call and do
 * nothing while it is null, so callers need no check of their own. The earned-reward handler is
 * the one event that reaches the game's data.
 */
#include "ads/AdMob_Korvel.h"

#include "ads/PardoAdsManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "services/Data_Korvel.h"

namespace game {

void AdMob_Korvel::Start() {
  // The two requests below have empty bodies, so keeping the object across scene loads is the
  // lasting effect of Start.
  engine::GameObject::DontDestroyOnLoad(gameObject());
  RequestInterstitial();
  CreateAndLoadRewardedAd();
}

void AdMob_Korvel::ShowInterstitial() {
  if (PardoAdsManager::instance) PardoAdsManager::instance->showInterstitialAd();
}

void AdMob_Korvel::HideBanner() {
  if (PardoAdsManager::instance) PardoAdsManager::instance->hideBannerAd();
}

void AdMob_Korvel::DestroyBanner() {
  // Hidden, not destroyed: showBannerAd() brings the same banner back without a new load.
  HideBanner();
}

void AdMob_Korvel::ShowRewardedAdmob() {
  if (PardoAdsManager::instance) PardoAdsManager::instance->showRewardedVideoAd();
}

void AdMob_Korvel::HandleUserEarnedReward() {
  // No reward is named here: the call carries no argument, and ShowRewardedAdmob records none
  // either.
  Data_Korvel::RewardedAdWatched();
  engine::Debug::Log("Admob Rewarded");
}

void AdMob_Korvel::HandleAdLoaded() {
  engine::Debug::Log("HandleAdLoaded event received.");
}
void AdMob_Korvel::HandleAdOpened() {
  engine::Debug::Log("HandleAdOpened event received");
}
void AdMob_Korvel::HandleAdClosing() {
  engine::Debug::Log("HandleAdClosing event received");
}
void AdMob_Korvel::HandleAdClosed() {
  engine::Debug::Log("HandleAdClosed event received");
}
void AdMob_Korvel::HandleAdLeftApplication() {
  engine::Debug::Log("HandleAdLeftApplication event received");
}
void AdMob_Korvel::HandleInterstitialLoaded() {
  engine::Debug::Log("HandleInterstitialLoaded event received.");
}
void AdMob_Korvel::HandleInterstitialOpened() {
  engine::Debug::Log("HandleInterstitialOpened event received");
}
void AdMob_Korvel::HandleInterstitialClosing() {
  engine::Debug::Log("HandleInterstitialClosing event received");
}
void AdMob_Korvel::HandleInterstitialClosed() {
  RequestInterstitial();
  engine::Debug::Log("HandleInterstitialClosed event received");
}
void AdMob_Korvel::HandleInterstitialLeftApplication() {
  engine::Debug::Log("HandleInterstitialLeftApplication event received");
}

void AdMob_Korvel::ResetForTests() {
  outputMessage.clear();
  bannerID.clear();
  interstitialID.clear();
  appId.clear();
  rewardedAdID.clear();
  // Static values outlive the component and would leak from one test into the next. Size and
  // position return to this class's own defaults, not to the Top and SmartBanner that
  // AdsIds_Korvel copies in unless configured otherwise.
  bannerSize = BannerSize::Banner;
  bannerPosition = BannerPosition::Bottom;
  count = 0;
}

}  // namespace game

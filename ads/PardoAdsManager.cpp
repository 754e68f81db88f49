/*
 * Connects one surviving object to the mediation SDK. Awake settles which manager is the live one,
 * Start initialises the SDK and asks for the first banner and interstitial, and the show, hide and
 * destroy methods then pass requests on. Banner requests follow _isBannerAvailable, while the
 * full-screen kinds ask the SDK whether an ad is ready.
 */
#include "ads/PardoAdsManager.h"

#include "ads/AdmobAppOpen.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/sdk/MediationSdk.h"

namespace game {

void PardoAdsManager::Awake() {
  // Copied before the duplicate check, so a second manager's key replaces the first one's even
  // though that manager is then destroyed.
  appKey = AdsKey;
  if (instance && instance != this) {
    engine::Object::Destroy(gameObject());
    return;
  }
  instance = this;
  engine::GameObject::DontDestroyOnLoad(gameObject());
}

void PardoAdsManager::Start() {
  if (instance != this) return;  // a copy waiting for its destruction at the frame's end
  engine::MediationSdk& sdk = engine::MediationSdk::Current();
  sdk.Init(appKey, {engine::MediationAdUnit::Banner, engine::MediationAdUnit::Interstitial,
                    engine::MediationAdUnit::RewardedVideo});
  RegisterCallbacks(sdk);
  RequestSmartBannerAtTop();
  sdk.LoadInterstitial();
}

void PardoAdsManager::OnDestroy() {
  // A duplicate is destroyed too, and must not clear the pointer to the live manager.
  if (instance == this) instance = nullptr;
}

void PardoAdsManager::OnApplicationPause(bool paused) {
  // Never creates the SDK: this runs while the world walks its components and subsystems.
  if (auto* sdk = engine::World::Current().Find<engine::MediationSdk>()) {
    sdk->OnApplicationPause(paused);
  }
}

void PardoAdsManager::MarkFullScreenAd() {
  if (AdmobAppOpen::instance) AdmobAppOpen::instance->isshowingad = true;
}

void PardoAdsManager::showInterstitialAd() {
  engine::MediationSdk& sdk = engine::MediationSdk::Current();
  if (!sdk.IsInterstitialReady()) {
    sdk.LoadInterstitial();
    return;
  }
  // Reached once an ad is known to be ready; the early return above leaves the app-open flag
  // untouched.
  MarkFullScreenAd();
  sdk.ShowInterstitial();
}

void PardoAdsManager::showRewardedVideoAd() {
  engine::MediationSdk& sdk = engine::MediationSdk::Current();
  if (!sdk.IsRewardedVideoAvailable()) {
    engine::Debug::Log("PardoAdsManager --> showRewardedVideoAdVelmor() no rewarded available");
    return;
  }
  MarkFullScreenAd();
  sdk.ShowRewardedVideo();
}

void PardoAdsManager::showBannerAd() {
  // Hiding keeps the flag, so a hidden banner is displayed again; after destroyBannerAd a new one
  // is loaded.
  if (_isBannerAvailable) {
    engine::MediationSdk::Current().DisplayBanner();
  } else {
    RequestSmartBannerAtTop();
  }
}

void PardoAdsManager::hideBannerAd() {
  engine::MediationSdk::Current().HideBanner();
}

void PardoAdsManager::destroyBannerAd() {
  engine::MediationSdk::Current().DestroyBanner();
  _isBannerAvailable = false;
}

void PardoAdsManager::RequestSmartBannerAtTop() {
  engine::MediationSdk::Current().LoadBanner(engine::MediationBannerSize::Smart,
                                             engine::MediationBannerPosition::Top);
}

void PardoAdsManager::ResetForTests() {
  instance = nullptr;
  OnRewardedDone.Clear();
  appKey.clear();
}

}  // namespace game

/*
 * Connects the mediation SDK's events to the manager and the reward dispatch. Four handlers do
 * more than log: a loaded banner sets the flag that showBannerAd reads, a closed interstitial
 * starts the next load, an availability change is recorded, and an earned reward enters the
 * dispatch and then raises OnRewardedDone. The rest leave the game's state alone.
 */
#include <string>

#include "ads/AdLogText.h"
#include "ads/PardoAdsManager.h"
#include "engine/core/Debug.h"
#include "engine/sdk/MediationSdk.h"
#include "services/Data_Korvel.h"

// The twenty callbacks of the mediation SDK. Each listener is owned by the manager, so a
// callback that arrives after the manager is gone reaches nothing.

namespace game {
namespace {

void Log(std::string_view text) {
  engine::Debug::Log(text);
}

void LogWithError(std::string_view text, const engine::MediationError& error) {
  engine::Debug::Log(std::string(text) + error.ToString());
}

}  // namespace

// Two handlers capture this because they write the manager's fields, so they depend on the owner
// passed to Add. The others use only statics and free functions and need no capture.
void PardoAdsManager::RegisterCallbacks(engine::MediationSdk& sdk) {
  const engine::Component& owner = *this;

  // Banners.
  sdk.BannerAdLoadedEvent.Add(owner, [this] {
    // Lets showBannerAd display this banner instead of requesting another, until destroyBannerAd
    // clears the flag. A later load failure leaves it as it was.
    _isBannerAvailable = true;
    Log("PardoAdsManager --> Callback: BannerAdLoadedEvent()");
  });
  sdk.BannerAdLoadFailedEvent.Add(owner, [](const engine::MediationError& error) {
    LogWithError("VelmorAdsManager --> Callback: BannerAdLoadFailedEvent() error: ", error);
  });
  sdk.BannerAdClickedEvent.Add(
      owner, [] { Log("VelmorAdsManager --> Callback: BannerAdClickedEvent()"); });
  sdk.BannerAdScreenPresentedEvent.Add(
      owner, [] { Log("VelmorAdsManager --> Callback: BannerAdScreenPresentedEvent()"); });
  sdk.BannerAdScreenDismissedEvent.Add(
      owner, [] { Log("VelmorAdsManager --> Callback: BannerAdScreenDismissedEvent()"); });
  sdk.BannerAdLeftApplicationEvent.Add(
      owner, [] { Log("VelmorAdsManager --> Callback: BannerAdLeftApplicationEvent()"); });

  // Interstitials.
  sdk.InterstitialAdReadyEvent.Add(
      owner, [] { Log("PardoAdsManager --> Callback: InterstitialAdReadyEvent()"); });
  // The load error is deliberately not logged: a failed load is routine and nothing retries it.
  sdk.InterstitialAdLoadFailedEvent.Add(owner, [](const engine::MediationError&) {
    Log("PardoAdsManager --> Callback: InterstitialAdLoadFailedEvent()");
  });
  sdk.InterstitialAdShowSucceededEvent.Add(
      owner, [] { Log("PardoAdsManager --> Callback: InterstitialAdShowSucceededEvent()"); });
  // A failed show starts no new load here; the next showInterstitialAd call does that if none is
  // ready.
  sdk.InterstitialAdShowFailedEvent.Add(owner, [](const engine::MediationError& error) {
    LogWithError("PardoAdsManager --> Callback: InterstitialAdShowFailedEvent() error: ", error);
  });
  sdk.InterstitialAdClickedEvent.Add(
      owner, [] { Log("PardoAdsManager --> Callback: InterstitialAdClickedEvent()"); });
  sdk.InterstitialAdOpenedEvent.Add(
      owner, [] { Log("PardoAdsManager --> Callback: InterstitialAdOpenedEvent()"); });
  sdk.InterstitialAdClosedEvent.Add(owner, [] {
    Log("PardoAdsManager --> Callback: InterstitialAdClosedEvent()");
    // A shown interstitial is used up, so the next load starts as soon as this one closes, giving
    // showInterstitialAd a chance to find one ready. The SDK is looked up again through Current(),
    // so the handler holds no reference to the sdk parameter.
    engine::MediationSdk::Current().LoadInterstitial();
  });

  // Rewarded videos.
  sdk.RewardedVideoAdOpenedEvent.Add(
      owner, [] { Log("PardoAdsManager --> Callback: RewardedVideoAdOpenedEvent()"); });
  sdk.RewardedVideoAdClosedEvent.Add(
      owner, [] { Log("PardoAdsManager --> Callback: RewardedVideoAdClosedEvent()"); });
  sdk.RewardedVideoAvailabilityChangedEvent.Add(owner, [this](bool available) {
    // showRewardedVideoAd asks the SDK directly, so this copy does not decide whether a video is
    // shown.
    _isRewardedAvailable = available;
    Log(std::string("PardoAdsManager --> Callback: RewardedVideoAvailabilityChangedEvent() "
                    "available:") +
        std::string(BoolText(available)));
  });
  sdk.RewardedVideoAdStartedEvent.Add(
      owner, [] { Log("PardoAdsManager --> Callback: RewardedVideoAdStartedEvent()"); });
  sdk.RewardedVideoAdEndedEvent.Add(
      owner, [] { Log("PardoAdsManager --> Callback: RewardedVideoAdEndedEvent()"); });
  sdk.RewardedVideoAdRewardedEvent.Add(owner, [](const engine::MediationPlacement& placement) {
    // The grant hangs on the rewarded event, not on the ended or closed one, which only log. The
    // dispatch runs before OnRewardedDone, so its listeners are called after the reward has been
    // handed over. The placement is only logged and does not select the reward here.
    Data_Korvel::RewardedAdWatched();
    OnRewardedDone.Invoke();
    Log("PardoAdsManager --> Callback: RewardedVideoAdRewardedEvent() placement: " +
        placement.ToString());
  });
  sdk.RewardedVideoAdShowFailedEvent.Add(owner, [](const engine::MediationError& error) {
    LogWithError("PardoAdsManager --> Callback: RewardedVideoAdShowFailedEvent() error: ", error);
  });
}

}  // namespace game

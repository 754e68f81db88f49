#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/sdk/AdFormatBehaviour.h"
#include "engine/sdk/MediationTypes.h"
#include "engine/sdk/SdkEvent.h"
#include "engine/sdk/SdkScheduler.h"

namespace engine {

class FullScreenAdCard;
class MediationBanner;

/// Stand-in for the ad mediation SDK: banners, interstitials and rewarded videos, simulated per
/// format from the settings ("sdk.ads.banner", "sdk.ads.interstitial", "sdk.ads.rewarded").
/// Every callback is delivered on the main thread on a later frame than the call that caused it,
/// and never while the application is paused. Showing a full-screen ad pauses the application
/// until it closes; its callbacks arrive after the resume. Rewarded videos load by themselves
/// after Init and again after each show.
class MediationSdk final : public Subsystem {
 public:
  MediationSdk();
  ~MediationSdk() override;

  /// The current world's SDK, created on first use.
  static MediationSdk& Current();
  /// The current world's SDK if it exists (never creates it; for teardown paths).
  static MediationSdk* Find();

  int order() const override { return 8; }
  void BeginFrame() override;

  /// Starts the SDK for the given formats. The key is never logged; a second call is ignored.
  void Init(std::string_view appKey, const std::vector<MediationAdUnit>& adUnits);
  bool initialised() const { return initialised_; }

  // Banners.
  /// Loads a banner; it is displayed as soon as it has loaded (BannerAdLoadedEvent).
  void LoadBanner(MediationBannerSize size, MediationBannerPosition position);
  void DisplayBanner();
  void HideBanner();
  void DestroyBanner();
  bool bannerLoaded() const;
  /// Loaded and not hidden.
  bool bannerVisible() const;

  // Interstitials.
  bool IsInterstitialReady() const { return interstitialReady_; }
  void LoadInterstitial();
  void ShowInterstitial();

  // Rewarded videos.
  bool IsRewardedVideoAvailable() const { return rewardedAvailable_; }
  /// Shows the video for `placementName` (empty: the default placement of the settings).
  void ShowRewardedVideo(std::string_view placementName = {});

  /// The application's pause state, as the game forwards it.
  void OnApplicationPause(bool paused) { applicationPaused_ = paused; }
  bool applicationPausedFlag() const { return applicationPaused_; }

  // The twenty callbacks.
  SdkEvent<> BannerAdLoadedEvent;
  SdkEvent<const MediationError&> BannerAdLoadFailedEvent;
  SdkEvent<> BannerAdClickedEvent;
  SdkEvent<> BannerAdScreenPresentedEvent;
  SdkEvent<> BannerAdScreenDismissedEvent;
  SdkEvent<> BannerAdLeftApplicationEvent;
  SdkEvent<> InterstitialAdReadyEvent;
  SdkEvent<const MediationError&> InterstitialAdLoadFailedEvent;
  SdkEvent<> InterstitialAdShowSucceededEvent;
  SdkEvent<const MediationError&> InterstitialAdShowFailedEvent;
  SdkEvent<> InterstitialAdClickedEvent;
  SdkEvent<> InterstitialAdOpenedEvent;
  SdkEvent<> InterstitialAdClosedEvent;
  SdkEvent<> RewardedVideoAdOpenedEvent;
  SdkEvent<> RewardedVideoAdClosedEvent;
  SdkEvent<bool> RewardedVideoAvailabilityChangedEvent;
  SdkEvent<> RewardedVideoAdStartedEvent;
  SdkEvent<> RewardedVideoAdEndedEvent;
  SdkEvent<const MediationPlacement&> RewardedVideoAdRewardedEvent;
  SdkEvent<const MediationError&> RewardedVideoAdShowFailedEvent;

  // Controllable test mode.
  AdFormatBehaviour& behaviour(MediationAdUnit unit);
  /// A full-screen ad was shown and has not closed yet (it covers the screen from the frame
  /// after the show call).
  bool showing() const;
  /// The ad on screen plays to its end and closes now (no effect without one).
  void CompleteShowingAd();
  /// The player closes the ad on screen now, before its end.
  void CloseShowingAd();
  /// A click on the ad on screen (InterstitialAdClickedEvent for interstitials).
  void ClickShowingAd();
  /// A click on the banner: it opens a landing screen, or leaves the application.
  void ClickBanner(bool leavesApplication = false);
  /// Load requests made by the game, per format (also those ignored because one was running).
  int loadRequests(MediationAdUnit unit) const;

 private:
  enum class Showing { None, Interstitial, Rewarded };

  bool Enabled(MediationAdUnit unit) const;
  /// Decides a load's outcome from the behaviour; nothing means it fills.
  static std::optional<MediationError> LoadOutcome(AdFormatBehaviour& behaviour);
  void PostError(SdkEvent<const MediationError&>& event, MediationError error);
  void StartInterstitialLoad();
  void StartRewardedLoad();
  void SetRewardedAvailable(bool available);
  void BeginShow(Showing kind, MediationPlacement placement);
  void StartPendingShow();
  void AdvanceShow();
  void FinishShow();

  SdkScheduler scheduler_;
  bool initialised_ = false;
  std::vector<MediationAdUnit> units_;
  bool applicationPaused_ = false;
  AdFormatBehaviour banner_;
  AdFormatBehaviour interstitial_;
  AdFormatBehaviour rewarded_;
  float rewardedRetrySeconds_ = 5.0f;
  float windowedAutoClose_ = 3.0f;
  std::string defaultPlacement_;
  int loadRequests_[3] = {0, 0, 0};

  std::unique_ptr<MediationBanner> bannerView_;
  int bannerGeneration_ = 0;
  bool interstitialLoading_ = false;
  bool interstitialReady_ = false;
  bool rewardedLoading_ = false;
  bool rewardedAvailable_ = false;

  Showing pendingShow_ = Showing::None;  // show requested, starts next frame
  Showing showing_ = Showing::None;
  MediationPlacement placement_;
  std::unique_ptr<FullScreenAdCard> card_;
};

}  // namespace engine

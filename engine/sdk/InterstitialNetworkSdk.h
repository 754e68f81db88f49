#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Subsystem.h"
#include "engine/sdk/AdFormatBehaviour.h"
#include "engine/sdk/SdkEvent.h"
#include "engine/sdk/SdkScheduler.h"

namespace engine {

class FullScreenAdCard;

/// Stand-in for the further interstitial network, which reports everything to one receiver as an
/// event string (the receiver is a method the game names; here a listener list):
/// "LOADEDINTER" / "LOADFAILED" after a load; "DISPLAYEDINTER" as an interstitial appears (before
/// the game pauses) and "HIDDENINTER" after the resume; "VIDEOBEGAN" as a rewarded video appears,
/// "VIDEOSTOPPED" and, when it played to the end, "REWARDAPPROVEDINFO" after the resume. A show
/// that cannot be made reports only "HIDDENINTER" / "VIDEOSTOPPED". Behaviour from
/// "sdk.ads.network".
class InterstitialNetworkSdk final : public Subsystem {
 public:
  static constexpr std::string_view kLoaded = "LOADEDINTER";
  static constexpr std::string_view kLoadFailed = "LOADFAILED";
  static constexpr std::string_view kDisplayed = "DISPLAYEDINTER";
  static constexpr std::string_view kHidden = "HIDDENINTER";
  static constexpr std::string_view kVideoBegan = "VIDEOBEGAN";
  static constexpr std::string_view kVideoStopped = "VIDEOSTOPPED";
  static constexpr std::string_view kRewardApproved = "REWARDAPPROVEDINFO";

  InterstitialNetworkSdk();
  ~InterstitialNetworkSdk() override;

  static InterstitialNetworkSdk& Current();
  /// The current world's SDK if it exists (never creates it; for teardown paths).
  static InterstitialNetworkSdk* Find();

  int order() const override { return 8; }
  void BeginFrame() override;

  /// Starts the network with its SDK key (never logged).
  void Initialize(std::string_view sdkKey);
  bool initialised() const { return initialised_; }

  void LoadInterstitial();
  bool HasInterstitial() const { return interstitialReady_; }
  void ShowInterstitial();
  void LoadRewarded();
  bool HasRewarded() const { return rewardedReady_; }
  void ShowRewarded();

  /// Where the network sends its event strings, on the main thread, on later frames.
  SdkEvent<const std::string&> onNetworkEventReceived;

  // Controllable test mode.
  AdFormatBehaviour& behaviour() { return behaviour_; }
  bool showing() const;
  void CompleteShowingAd();
  void CloseShowingAd();
  /// Sends an event string to the receiver on the next frame, as the network would.
  void SendEvent(std::string_view event);

 private:
  void Load(bool rewarded);
  void Show(bool rewarded);
  void StartPendingShow();
  void FinishShow();

  SdkScheduler scheduler_;
  bool initialised_ = false;
  AdFormatBehaviour behaviour_;
  float windowedAutoClose_ = 3.0f;
  bool interstitialLoading_ = false;
  bool interstitialReady_ = false;
  bool rewardedLoading_ = false;
  bool rewardedReady_ = false;
  int pendingShow_ = 0;  // 0 none, 1 interstitial, 2 rewarded
  int showing_ = 0;
  std::unique_ptr<FullScreenAdCard> card_;
};

}  // namespace engine

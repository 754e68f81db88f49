/*
 * Simulates an ad mediation service with banners, interstitials and rewarded videos, whose results
 * come from one behaviour object per format. Init must come first, since requests for a unit it
 * did not list are refused with an error event. Banners and interstitials load on request, while
 * rewarded videos load by themselves and retry after a failure. Delayed work and error events go
 * through scheduler_, which BeginFrame ticks after it has dealt with the current or pending show.
 * A full-screen show blocks any other until it is over.
 */
#include "engine/sdk/MediationSdk.h"

#include <string>

#include "engine/core/BuildSettings.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/sdk/AdScreen.h"
#include "engine/sdk/FullScreenAdCard.h"
#include "engine/sdk/MediationBanner.h"
#include "engine/sdk/SdkSettings.h"

namespace engine {
namespace {
// The enum value is the slot in loadRequests_, so a new unit needs a matching slot there.
int Index(MediationAdUnit unit) {
  return static_cast<int>(unit);
}
}  // namespace

MediationSdk::MediationSdk()
    : banner_(AdFormatBehaviour::FromSettings("sdk.ads.banner")),
      interstitial_(AdFormatBehaviour::FromSettings("sdk.ads.interstitial")),
      rewarded_(AdFormatBehaviour::FromSettings("sdk.ads.rewarded")) {
  // Made now so that no subsystem is ever created while the world walks them.
  if (World* world = World::CurrentOrNull()) world->Get<AdScreen>();
  rewardedRetrySeconds_ = sdk_detail::ReadSeconds("sdk.ads.rewarded.retrySeconds", 5.0f);
  windowedAutoClose_ = BuildSettings::GetFloat("sdk.ads.windowedAutoClose", 3.0f);
  defaultPlacement_ =
      BuildSettings::GetString("sdk.ads.rewarded.placement", "DefaultRewardedVideo");
}

MediationSdk::~MediationSdk() = default;

MediationSdk& MediationSdk::Current() {
  return World::Current().Get<MediationSdk>();
}

MediationSdk* MediationSdk::Find() {
  World* world = World::CurrentOrNull();
  return world ? world->Find<MediationSdk>() : nullptr;
}

void MediationSdk::BeginFrame() {
  const World* world = World::CurrentOrNull();
  if (showing_ != Showing::None) {
    AdvanceShow();
  } else if (pendingShow_ != Showing::None && world && !world->applicationPaused()) {
    // A backgrounded game cannot present an ad; it waits for the resume.
    StartPendingShow();
  }
  scheduler_.TickCurrentWorld();
}

void MediationSdk::Init(std::string_view appKey, const std::vector<MediationAdUnit>& adUnits) {
  if (initialised_) {
    Debug::LogWarning("MediationSdk: already initialised; the second Init is ignored");
    return;
  }
  initialised_ = true;
  units_ = adUnits;
  if (appKey.empty()) Debug::LogWarning("MediationSdk: no application key configured");
  Debug::Write(LogLevel::Debug,
               "MediationSdk: initialised with " + std::to_string(units_.size()) + " ad units");
  // Must follow the two assignments above, because Enabled reads both. The other formats wait for
  // an explicit load call.
  if (Enabled(MediationAdUnit::RewardedVideo)) StartRewardedLoad();
}

bool MediationSdk::Enabled(MediationAdUnit unit) const {
  if (!initialised_) return false;
  for (const MediationAdUnit u : units_) {
    if (u == unit) return true;
  }
  return false;
}

std::optional<MediationError> MediationSdk::LoadOutcome(AdFormatBehaviour& behaviour) {
  // Both patterns advance on every load, so each follows its own sequence.
  const bool fault = behaviour.loadFailure.Next();
  const bool fills = behaviour.fill.Next();
  // A fault wins over a missing fill when both patterns strike on the same load; an empty result
  // means success.
  if (fault) return MediationError{MediationError::kNetwork, "Load failed: network error"};
  if (!fills) return MediationError{MediationError::kNoFill, "No ads to show"};
  return std::nullopt;
}

void MediationSdk::PostError(SdkEvent<const MediationError&>& event, MediationError error) {
  // The event is held by reference, so it must be a member that outlives the queued call. Posting
  // lets the caller's own call return before listeners run.
  scheduler_.Post([&event, error = std::move(error)] { event.Invoke(error); });
}

AdFormatBehaviour& MediationSdk::behaviour(MediationAdUnit unit) {
  switch (unit) {
    case MediationAdUnit::Banner:
      return banner_;
    case MediationAdUnit::Interstitial:
      return interstitial_;
    case MediationAdUnit::RewardedVideo:
      break;
  }
  return rewarded_;
}

int MediationSdk::loadRequests(MediationAdUnit unit) const {
  return loadRequests_[Index(unit)];
}

// Banners -------------------------------------------------------------------------------------

void MediationSdk::LoadBanner(MediationBannerSize size, MediationBannerPosition position) {
  // Counted before the check, so refused requests are included.
  ++loadRequests_[Index(MediationAdUnit::Banner)];
  if (!Enabled(MediationAdUnit::Banner)) {
    PostError(BannerAdLoadFailedEvent,
              {MediationError::kNotInitialised, "Banner ad unit not initialised"});
    return;
  }
  // One banner at a time: a new request replaces the old one.
  DestroyBanner();
  bannerView_ = std::make_unique<MediationBanner>(size, position);
  // Taken after DestroyBanner has raised it. If one load holds 4 and a second request raises the
  // count to 5, the first callback finds 4 against 5 and leaves the new banner alone; testing
  // bannerView_ by itself would not tell them apart.
  const int generation = bannerGeneration_;
  // Drawn at request time, so later changes to the patterns do not affect this load, and a
  // replaced load still uses up its turn.
  const std::optional<MediationError> outcome = LoadOutcome(banner_);
  scheduler_.After(banner_.latencySeconds, [this, generation, outcome] {
    if (!bannerView_ || generation != bannerGeneration_) return;  // destroyed meanwhile
    if (outcome) {
      // A banner that failed was not yet added to AdScreen, so dropping the view is enough.
      bannerView_.reset();
      BannerAdLoadFailedEvent.Invoke(*outcome);
      return;
    }
    bannerView_->loaded = true;
    // The hidden flag is left alone, so a banner hidden while loading stays out of sight when it
    // arrives.
    World::Current().Get<AdScreen>().Add(*bannerView_);
    BannerAdLoadedEvent.Invoke();
  });
}

void MediationSdk::DisplayBanner() {
  if (bannerView_) bannerView_->hidden = false;
}

void MediationSdk::HideBanner() {
  if (bannerView_) bannerView_->hidden = true;
}

void MediationSdk::DestroyBanner() {
  // Voids the load in flight, whose callback compares this number with its own.
  ++bannerGeneration_;
  if (!bannerView_) return;
  if (World* world = World::CurrentOrNull()) world->Get<AdScreen>().Remove(*bannerView_);
  bannerView_.reset();
}

bool MediationSdk::bannerLoaded() const {
  return bannerView_ && bannerView_->loaded;
}

bool MediationSdk::bannerVisible() const {
  return bannerLoaded() && !bannerView_->hidden;
}

void MediationSdk::ClickBanner(bool leavesApplication) {
  // Visibility counts at the moment of the click. The queued events do not touch the view, so they
  // still arrive if the banner is destroyed in between.
  if (!bannerVisible()) return;
  scheduler_.Post([this, leavesApplication] {
    BannerAdClickedEvent.Invoke();
    if (leavesApplication) {
      BannerAdLeftApplicationEvent.Invoke();
    } else {
      BannerAdScreenPresentedEvent.Invoke();
      BannerAdScreenDismissedEvent.Invoke();
    }
  });
}

// Interstitials -------------------------------------------------------------------------------

void MediationSdk::LoadInterstitial() {
  ++loadRequests_[Index(MediationAdUnit::Interstitial)];
  if (!Enabled(MediationAdUnit::Interstitial)) {
    PostError(InterstitialAdLoadFailedEvent,
              {MediationError::kNotInitialised, "Interstitial ad unit not initialised"});
    return;
  }
  if (interstitialReady_) {
    // Posted rather than invoked, so the caller hears back after this call returns, just as with a
    // fresh load.
    scheduler_.Post([this] { InterstitialAdReadyEvent.Invoke(); });
    return;
  }
  if (interstitialLoading_) return;  // the running load answers this request too
  StartInterstitialLoad();
}

void MediationSdk::StartInterstitialLoad() {
  interstitialLoading_ = true;
  const std::optional<MediationError> outcome = LoadOutcome(interstitial_);
  scheduler_.After(interstitial_.latencySeconds, [this, outcome] {
    // Cleared before either event, so a listener told of a failure can ask for a new load at once.
    interstitialLoading_ = false;
    if (outcome) {
      InterstitialAdLoadFailedEvent.Invoke(*outcome);
      return;
    }
    // Set ahead of the event, so a listener may show the ad directly from it.
    interstitialReady_ = true;
    InterstitialAdReadyEvent.Invoke();
  });
}

void MediationSdk::ShowInterstitial() {
  // The order of the checks picks the error: with an ad on screen and none loaded, the report is
  // kAlreadyShowing. These refusals leave a loaded ad ready for a later attempt.
  if (!Enabled(MediationAdUnit::Interstitial)) {
    PostError(InterstitialAdShowFailedEvent,
              {MediationError::kNotInitialised, "Interstitial ad unit not initialised"});
  } else if (showing()) {
    PostError(InterstitialAdShowFailedEvent,
              {MediationError::kAlreadyShowing, "An ad is already showing"});
  } else if (!interstitialReady_) {
    PostError(InterstitialAdShowFailedEvent, {MediationError::kNoFill, "No ads to show"});
  } else {
    interstitialReady_ = false;  // an ad is shown once
    // The pattern advances only for shows that get this far. A failed show has already used up the
    // ad, so LoadInterstitial is needed again.
    if (interstitial_.showFailure.Next()) {
      PostError(InterstitialAdShowFailedEvent,
                {MediationError::kShowFailed, "Show failed: the ad could not be presented"});
      return;
    }
    BeginShow(Showing::Interstitial, {});
  }
}

// Rewarded videos -----------------------------------------------------------------------------

void MediationSdk::StartRewardedLoad() {
  // These guards let Init, the retry timer and a failed show all call this without two loads
  // overlapping or replacing a video that is already there.
  if (rewardedLoading_ || rewardedAvailable_ || !Enabled(MediationAdUnit::RewardedVideo)) return;
  ++loadRequests_[Index(MediationAdUnit::RewardedVideo)];
  rewardedLoading_ = true;
  const std::optional<MediationError> outcome = LoadOutcome(rewarded_);
  scheduler_.After(rewarded_.latencySeconds, [this, outcome] {
    rewardedLoading_ = false;
    if (!outcome) {
      // Goes through the setter so that listeners learn of the new video.
      SetRewardedAvailable(true);
      return;
    }
    Debug::Write(LogLevel::Debug, "MediationSdk: rewarded video load failed, " +
                                      outcome->ToString() + "; retrying later");
    // The wait starts when the failure is known, so with a latency of 1 second and a retry of 5,
    // attempts begin about 6 seconds apart. Retries go on at that pace until a load succeeds; no
    // failure event is sent.
    scheduler_.After(rewardedRetrySeconds_, [this] { StartRewardedLoad(); });
  });
}

void MediationSdk::SetRewardedAvailable(bool available) {
  // Only a real change is reported, and the flag is stored first so that listeners read the new
  // value.
  if (rewardedAvailable_ == available) return;
  rewardedAvailable_ = available;
  RewardedVideoAvailabilityChangedEvent.Invoke(available);
}

void MediationSdk::ShowRewardedVideo(std::string_view placementName) {
  if (!Enabled(MediationAdUnit::RewardedVideo)) {
    PostError(RewardedVideoAdShowFailedEvent,
              {MediationError::kNotInitialised, "Rewarded video ad unit not initialised"});
    return;
  }
  if (showing()) {
    PostError(RewardedVideoAdShowFailedEvent,
              {MediationError::kAlreadyShowing, "An ad is already showing"});
    return;
  }
  if (!rewardedAvailable_) {
    PostError(RewardedVideoAdShowFailedEvent, {MediationError::kNoFill, "No ads to show"});
    return;
  }
  rewardedAvailable_ = false;  // consumed; the change is reported with the show's callbacks
  MediationPlacement placement;
  // An empty name stands for the placement from the settings. The copy is needed because the view
  // may not outlive this call.
  placement.name = placementName.empty() ? defaultPlacement_ : std::string(placementName);
  if (rewarded_.showFailure.Next()) {
    // Failure and lost availability go out in one callback, in that order. The event is invoked
    // directly because the flag is already false, so SetRewardedAvailable would see no change and
    // stay silent.
    scheduler_.Post([this] {
      RewardedVideoAdShowFailedEvent.Invoke(
          {MediationError::kShowFailed, "Show failed: the ad could not be presented"});
      RewardedVideoAvailabilityChangedEvent.Invoke(false);
    });
    // Relies on rewardedAvailable_ having been cleared above; otherwise the guard would return and
    // no replacement would load.
    StartRewardedLoad();
    return;
  }
  BeginShow(Showing::Rewarded, std::move(placement));
}

}  // namespace engine

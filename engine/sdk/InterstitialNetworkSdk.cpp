/*
 * Plays an ad network whose loads and shows succeed or fail by the patterns in behaviour_, and
 * reports the outcomes as event strings. A load sets its format's ready flag after the latency; a
 * show spends that flag and only notes a pending show. BeginFrame later turns the pending show
 * into a card, advances it and finishes it once it has closed. Interstitial and rewarded ads load
 * independently but share one card, so one show at a time is possible.
 */
#include "engine/sdk/InterstitialNetworkSdk.h"

#include <string>

#include "engine/core/BuildSettings.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/sdk/AdScreen.h"
#include "engine/sdk/FullScreenAdCard.h"

namespace engine {
namespace {
constexpr int kNone = 0;
constexpr int kInterstitial = 1;
constexpr int kRewarded = 2;
}  // namespace

InterstitialNetworkSdk::InterstitialNetworkSdk()
    : behaviour_(AdFormatBehaviour::FromSettings("sdk.ads.network")) {
  // Fetched early so that StartPendingShow does not have to create AdScreen in the middle of a
  // frame.
  if (World* world = World::CurrentOrNull()) world->Get<AdScreen>();
  windowedAutoClose_ = BuildSettings::GetFloat("sdk.ads.windowedAutoClose", 3.0f);
}

InterstitialNetworkSdk::~InterstitialNetworkSdk() = default;

InterstitialNetworkSdk& InterstitialNetworkSdk::Current() {
  return World::Current().Get<InterstitialNetworkSdk>();
}

InterstitialNetworkSdk* InterstitialNetworkSdk::Find() {
  World* world = World::CurrentOrNull();
  return world ? world->Find<InterstitialNetworkSdk>() : nullptr;
}

void InterstitialNetworkSdk::BeginFrame() {
  const World* world = World::CurrentOrNull();
  if (showing_ != kNone) {
    // Runs without a pause check, because the game is paused under the ad and the card's clock
    // must go on.
    card_->Advance(world ? world->realDeltaTime() : 0.0f, AdScreen::Windowed());
    if (card_->closed()) FinishShow();
  } else if (pendingShow_ != kNone && world && !world->applicationPaused()) {
    StartPendingShow();
  }
  scheduler_.TickCurrentWorld();
}

void InterstitialNetworkSdk::Initialize(std::string_view sdkKey) {
  if (initialised_) return;
  initialised_ = true;
  if (sdkKey.empty()) Debug::LogWarning("InterstitialNetworkSdk: no SDK key configured");
}

void InterstitialNetworkSdk::SendEvent(std::string_view event) {
  // The text is copied because the callback runs after the caller's view may have ended.
  scheduler_.Post([this, text = std::string(event)] { onNetworkEventReceived.Invoke(text); });
}

void InterstitialNetworkSdk::LoadInterstitial() {
  Load(false);
}

void InterstitialNetworkSdk::LoadRewarded() {
  Load(true);
}

void InterstitialNetworkSdk::Load(bool rewarded) {
  // Both references name members, so the delayed callback can still use them after this call
  // returns.
  bool& loading = rewarded ? rewardedLoading_ : interstitialLoading_;
  bool& ready = rewarded ? rewardedReady_ : interstitialReady_;
  if (!initialised_) {
    SendEvent(kLoadFailed);
    return;
  }
  if (ready) {
    SendEvent(kLoaded);
    return;
  }
  // No event is sent here; the one from the running load answers both requests.
  if (loading) return;
  loading = true;
  // Both patterns are drawn even after a fault, so a fault does not shift the fill sequence.
  const bool fault = behaviour_.loadFailure.Next();
  const bool fills = behaviour_.fill.Next();
  const bool ok = !fault && fills;
  scheduler_.After(behaviour_.latencySeconds, [this, &loading, &ready, ok] {
    loading = false;
    // Set before the event, so a listener can show the ad from within its callback.
    ready = ok;
    onNetworkEventReceived.Invoke(std::string(ok ? kLoaded : kLoadFailed));
  });
}

void InterstitialNetworkSdk::ShowInterstitial() {
  Show(false);
}

void InterstitialNetworkSdk::ShowRewarded() {
  Show(true);
}

void InterstitialNetworkSdk::Show(bool rewarded) {
  bool& ready = rewarded ? rewardedReady_ : interstitialReady_;
  // The network reports a show it cannot make as a hidden ad that was never displayed.
  if (!ready || showing()) {
    SendEvent(rewarded ? kVideoStopped : kHidden);
    return;
  }
  // Spent before the failure check, so a failed show also needs a new load.
  ready = false;
  if (behaviour_.showFailure.Next()) {
    SendEvent(rewarded ? kVideoStopped : kHidden);
    return;
  }
  pendingShow_ = rewarded ? kRewarded : kInterstitial;
}

bool InterstitialNetworkSdk::showing() const {
  return pendingShow_ != kNone || showing_ != kNone;
}

void InterstitialNetworkSdk::StartPendingShow() {
  FullScreenAdCard::Options options;
  options.rewarded = pendingShow_ == kRewarded;
  options.title = options.rewarded ? "Rewarded video" : "Advertisement";
  options.videoSeconds = behaviour_.videoSeconds;
  options.holdOpen = behaviour_.holdOpen;
  options.windowedAutoCloseSeconds = windowedAutoClose_;
  card_ = std::make_unique<FullScreenAdCard>(std::move(options));
  // Moved before the event goes out, so showing() stays true and a show requested by a listener is
  // refused.
  showing_ = pendingShow_;
  pendingShow_ = kNone;
  // Sent as the ad appears, before the game pauses (the game turns its volume down on these).
  onNetworkEventReceived.Invoke(std::string(showing_ == kRewarded ? kVideoBegan : kDisplayed));
  AdScreen& screen = World::Current().Get<AdScreen>();
  screen.Add(*card_);
  screen.Cover();
}

void InterstitialNetworkSdk::FinishShow() {
  // Read first, because the card is destroyed below. It must also leave AdScreen before that, as
  // the screen was given the object itself.
  const bool completed = card_->playedToEnd();
  const int kind = showing_;
  AdScreen& screen = World::Current().Get<AdScreen>();
  screen.Remove(*card_);
  card_.reset();
  showing_ = kNone;
  screen.Uncover();
  if (kind == kRewarded) {
    // Stopped is queued ahead of the reward, and a video closed early sends stopped alone.
    SendEvent(kVideoStopped);
    if (completed) SendEvent(kRewardApproved);
  } else {
    SendEvent(kHidden);
  }
}

void InterstitialNetworkSdk::CompleteShowingAd() {
  // Starts a waiting show at once, without the pause check. The card only closes here; the next
  // BeginFrame sees that and runs FinishShow.
  if (showing_ == kNone && pendingShow_ != kNone) StartPendingShow();
  if (card_) card_->Complete();
}

void InterstitialNetworkSdk::CloseShowingAd() {
  if (showing_ == kNone && pendingShow_ != kNone) StartPendingShow();
  if (card_) card_->CloseEarly();
}

}  // namespace engine

/*
 * Takes a full-screen ad from request to callbacks. BeginShow only records what to show;
 * StartPendingShow turns that into a card over the covered screen, AdvanceShow moves the card on,
 * and FinishShow removes it and posts what happened as one batch of callbacks. pendingShow_ and
 * showing_ mark the two stages, and card_ exists only during the second. The test calls act on the
 * same card, so a simulated close ends through the same path as a real one.
 */
#include "engine/core/World.h"
#include "engine/sdk/AdScreen.h"
#include "engine/sdk/FullScreenAdCard.h"
#include "engine/sdk/MediationSdk.h"

// The full-screen part of the mediation SDK: an interstitial or rewarded video covers the game
// from the frame after the show call until it closes.

namespace engine {

bool MediationSdk::showing() const {
  return pendingShow_ != Showing::None || showing_ != Showing::None;
}

void MediationSdk::BeginShow(Showing kind, MediationPlacement placement) {
  pendingShow_ = kind;
  placement_ = std::move(placement);
}

void MediationSdk::StartPendingShow() {
  const bool rewarded = pendingShow_ == Showing::Rewarded;
  const AdFormatBehaviour& b = rewarded ? rewarded_ : interstitial_;
  FullScreenAdCard::Options options;
  options.title = rewarded ? "Rewarded video" : "Advertisement";
  options.rewarded = rewarded;
  options.videoSeconds = b.videoSeconds;
  options.holdOpen = b.holdOpen;
  options.windowedAutoCloseSeconds = windowedAutoClose_;
  card_ = std::make_unique<FullScreenAdCard>(std::move(options));
  showing_ = pendingShow_;
  pendingShow_ = Showing::None;
  AdScreen& screen = World::Current().Get<AdScreen>();
  screen.Add(*card_);
  screen.Cover();
}

// Needs a live card_, which it uses unchecked. Without a current world the card is advanced by
// zero seconds.
void MediationSdk::AdvanceShow() {
  const World* world = World::CurrentOrNull();
  card_->Advance(world ? world->realDeltaTime() : 0.0f, AdScreen::Windowed());
  if (card_->closed()) FinishShow();
}

void MediationSdk::FinishShow() {
  // The results are read first because the card is destroyed a few lines below.
  const bool completed = card_->playedToEnd();
  const int clicks = card_->TakeClicks();
  const Showing kind = showing_;
  AdScreen& screen = World::Current().Get<AdScreen>();
  // The screen was given a reference to the card, so it must let go before the reset.
  screen.Remove(*card_);
  card_.reset();
  showing_ = Showing::None;
  // The game resumes first; everything the ad reported arrives on the next frame.
  screen.Uncover();

  if (kind == Showing::Interstitial) {
    scheduler_.Post([this, clicks] {
      InterstitialAdOpenedEvent.Invoke();
      InterstitialAdShowSucceededEvent.Invoke();
      // With two clicks the listeners see opened, show succeeded, clicked, clicked, closed.
      for (int i = 0; i < clicks; ++i) InterstitialAdClickedEvent.Invoke();
      InterstitialAdClosedEvent.Invoke();
    });
    return;
  }
  // The placement is copied into the callback, since another BeginShow may overwrite placement_
  // before it runs.
  scheduler_.Post([this, completed, placement = placement_] {
    RewardedVideoAdOpenedEvent.Invoke();
    RewardedVideoAvailabilityChangedEvent.Invoke(false);
    RewardedVideoAdStartedEvent.Invoke();
    if (completed) {
      RewardedVideoAdEndedEvent.Invoke();
      RewardedVideoAdRewardedEvent.Invoke(placement);
    }
    RewardedVideoAdClosedEvent.Invoke();
  });
  // Like the real SDKs, the next video loads by itself.
  StartRewardedLoad();
}

void MediationSdk::CompleteShowingAd() {
  // A show requested in this same frame is started at once, so there is a card to act on.
  if (showing_ == Showing::None && pendingShow_ != Showing::None) StartPendingShow();
  if (card_) card_->Complete();
}

void MediationSdk::CloseShowingAd() {
  if (showing_ == Showing::None && pendingShow_ != Showing::None) StartPendingShow();
  if (card_) card_->CloseEarly();
}

void MediationSdk::ClickShowingAd() {
  // A show that is still pending has no card yet, so a click on it is dropped.
  if (card_) card_->Click();
}

}  // namespace engine

/*
 * Simulates app-open ads, from initialisation through loading to showing, with answers sent
 * through a scheduler that BeginFrame ticks. Show leads to RequestShow, which either posts a
 * failure or parks the ad in pending_. BeginFrame later turns it into a card, advances the card
 * until it closes, then releases the screen and posts the closing events. At most one ad is
 * pending or shown, and card_ exists only while shown_ is set.
 */
#include "engine/sdk/AppOpenAdSdk.h"

#include <optional>
#include <utility>

#include "engine/core/BuildSettings.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/sdk/AdScreen.h"
#include "engine/sdk/FullScreenAdCard.h"

namespace engine {

AppOpenAd::AppOpenAd(std::string adUnitId, ScreenOrientation orientation)
    : adUnitId_(std::move(adUnitId)), orientation_(orientation) {}

void AppOpenAd::Show() {
  World* world = World::CurrentOrNull();
  if (!world) {
    Debug::LogWarning("AppOpenAd: Show without a running game; ignored");
    return;
  }
  // The ad must be owned by a shared_ptr, as those from Load are. The SDK then shares ownership,
  // so the game may drop its reference during the show.
  world->Get<AppOpenAdSdk>().RequestShow(shared_from_this());
}

AppOpenAdSdk::AppOpenAdSdk() : behaviour_(AdFormatBehaviour::FromSettings("sdk.ads.appOpen")) {
  if (World* world = World::CurrentOrNull()) world->Get<AdScreen>();
  paidMicros_ = BuildSettings::GetInt("sdk.ads.appOpen.paidMicros", 0);
  windowedAutoClose_ = BuildSettings::GetFloat("sdk.ads.windowedAutoClose", 3.0f);
}

AppOpenAdSdk::~AppOpenAdSdk() = default;

AppOpenAdSdk& AppOpenAdSdk::Current() {
  return World::Current().Get<AppOpenAdSdk>();
}

AppOpenAdSdk* AppOpenAdSdk::Find() {
  World* world = World::CurrentOrNull();
  return world ? world->Find<AppOpenAdSdk>() : nullptr;
}

void AppOpenAdSdk::BeginFrame() {
  const World* world = World::CurrentOrNull();
  // Each frame either advances the shown ad or starts a waiting one, so a new card gets its first
  // time step on a later frame. A request made while the application is paused waits here until it
  // runs again.
  if (shown_) {
    card_->Advance(world ? world->realDeltaTime() : 0.0f, AdScreen::Windowed());
    if (card_->closed()) FinishShow();
  } else if (pending_ && world && !world->applicationPaused()) {
    StartPendingShow();
  }
  scheduler_.TickCurrentWorld();
}

void AppOpenAdSdk::Initialize(InitCallback onComplete) {
  if (initialised_) {
    if (onComplete) scheduler_.Post(std::move(onComplete));
    return;
  }
  initialising_ = true;
  scheduler_.Post([this, onComplete = std::move(onComplete)] {
    // The flag is set before the callback so that the callback can already call Load. A second
    // Initialize before this point posts its own completion, and both callbacks run.
    initialised_ = true;
    initialising_ = false;
    if (onComplete) onComplete();
  });
}

void AppOpenAdSdk::Load(std::string_view adUnitId, ScreenOrientation orientation,
                        const AdRequest& /*request*/, LoadCallback callback) {
  ++loadRequests_;
  lastUnit_ = std::string(adUnitId);
  std::optional<AdError> error;
  float latency = behaviour_.latencySeconds;
  if (!initialised_) {
    error = AdError{AdError::kInternal, "The ad SDK has not been initialised."};
    // Mistakes by the caller skip the simulated latency but still answer through the scheduler,
    // like other loads.
    latency = 0.0f;
  } else if (adUnitId.empty()) {
    error = AdError{AdError::kInvalidRequest, "Invalid request: the ad unit id is empty."};
    latency = 0.0f;
  } else {
    // Both patterns advance on every valid load, even when the network fault hides the fill
    // result, so each stays in step with the number of such loads. Refused loads advance neither.
    const bool fault = behaviour_.loadFailure.Next();
    const bool fills = behaviour_.fill.Next();
    if (fault) {
      error = AdError{AdError::kNetwork, "Network error."};
    } else if (!fills) {
      error = AdError{AdError::kNoFill, "No fill."};
    }
  }
  // The unit id is copied because the caller's view may be gone by the time this runs. The
  // callback gets either an ad or an error; the error pointer refers to this lambda's copy and
  // must not be kept after the call.
  scheduler_.After(latency, [unit = lastUnit_, orientation, error, callback = std::move(callback)] {
    if (!callback) return;
    if (error) {
      callback(nullptr, &*error);
    } else {
      callback(std::make_shared<AppOpenAd>(unit, orientation), nullptr);
    }
  });
}

void AppOpenAdSdk::RequestShow(std::shared_ptr<AppOpenAd> ad) {
  std::optional<AdError> error;
  if (ad->used_) {
    error = AdError{AdError::kAlreadyUsed, "The ad has already been shown."};
  } else if (showing()) {
    error = AdError{AdError::kNotReady, "Another app-open ad is showing."};
  } else if (const AdScreen* screen = World::Current().Find<AdScreen>();
             screen && screen->covered()) {
    // Never on top of an interstitial or a rewarded video; the ad stays unused for later.
    error = AdError{AdError::kNotReady, "Another full-screen ad is showing."};
  } else {
    // Marked before the failure check, so an ad that fails to present is spent. One refused
    // because the screen is busy can be shown later.
    ad->used_ = true;
    if (behaviour_.showFailure.Next()) {
      error = AdError{AdError::kInternal, "The ad could not be presented."};
    }
  }
  if (error) {
    // Capturing the ad keeps it alive until its failure handler has run.
    scheduler_.Post([ad, error] { ad->OnAdFullScreenContentFailed.Invoke(*error); });
    return;
  }
  pending_ = std::move(ad);
}

bool AppOpenAdSdk::showing() const {
  return pending_ || shown_;
}

void AppOpenAdSdk::StartPendingShow() {
  shown_ = std::move(pending_);
  pending_.reset();
  // These arrive as the ad appears, before the game is paused: the game learns from them that
  // the ad covers it.
  const std::shared_ptr<AppOpenAd> ad = shown_;
  // The local reference keeps the ad alive while its handlers run. showing() is already true, so a
  // handler that tries to show another unused ad gets kNotReady.
  ad->OnAdFullScreenContentOpened.Invoke();
  ad->OnAdImpressionRecorded.Invoke();
  ad->OnAdPaid.Invoke(AdValue{"USD", paidMicros_});

  FullScreenAdCard::Options options;
  options.title = "App-open ad";
  options.videoSeconds = behaviour_.videoSeconds;
  options.holdOpen = behaviour_.holdOpen;
  options.windowedAutoCloseSeconds = windowedAutoClose_;
  card_ = std::make_unique<FullScreenAdCard>(std::move(options));
  AdScreen& screen = World::Current().Get<AdScreen>();
  screen.Add(*card_);
  screen.Cover();
}

void AppOpenAdSdk::FinishShow() {
  // Clicks must be read before the card is destroyed, and the card must leave the screen's list
  // first because that list holds a plain pointer to it.
  const int clicks = card_->TakeClicks();
  AdScreen& screen = World::Current().Get<AdScreen>();
  screen.Remove(*card_);
  card_.reset();
  std::shared_ptr<AppOpenAd> ad = std::move(shown_);
  shown_.reset();
  screen.Uncover();
  // The show state is already cleared when these run, so a closed handler can request the next ad.
  // Two clicks arrive as clicked, clicked, closed.
  scheduler_.Post([ad, clicks] {
    for (int i = 0; i < clicks; ++i) ad->OnAdClicked.Invoke();
    ad->OnAdFullScreenContentClosed.Invoke();
  });
}

void AppOpenAdSdk::CompleteShowingAd() {
  // A waiting ad is started at once, without the pause check in BeginFrame. The closing events
  // still wait for a BeginFrame that finds the card closed.
  if (!shown_ && pending_) StartPendingShow();
  if (card_) card_->Complete();
}

void AppOpenAdSdk::CloseShowingAd() {
  if (!shown_ && pending_) StartPendingShow();
  if (card_) card_->CloseEarly();
}

void AppOpenAdSdk::ClickShowingAd() {
  // Unlike the two calls above, this does not start a waiting ad, so a click before the card
  // exists is dropped.
  if (card_) card_->Click();
}

}  // namespace engine

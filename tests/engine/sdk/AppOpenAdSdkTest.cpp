/*
 * Drives the app-open ad SDK through initialising, loading and showing, and checks its callbacks,
 * their order and their effect on the game's pause. Answers arrive on later frames, so the tests
 * step an SdkWorld between calls. Ad events and the pause messages of PauseProbe go into one
 * Timeline, which lets their order be compared directly. The behaviour() settings choose latency,
 * video length and failures, and are set before the calls they influence.
 */
#include "engine/sdk/AppOpenAdSdk.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/sdk/AdScreen.h"
#include "engine/sdk/MediationSdk.h"
#include "tests/engine/sdk/SdkTestSupport.h"

namespace engine::test {
namespace {

using Strings = std::vector<std::string>;

class AppOpenAdSdkTest : public ::testing::Test {
 protected:
  AppOpenAdSdk& StartFast() {
    AppOpenAdSdk& sdk = AppOpenAdSdk::Current();
    // With no latency, one frame is enough for an answer, and a one-second video lets a shown ad
    // run out quickly.
    sdk.behaviour().latencySeconds = 0.0f;
    sdk.behaviour().videoSeconds = 1.0f;
    sdk.Initialize({});
    // Initialisation completes on a later frame, and a load made before that would be answered
    // with an error.
    w.Frames(1);
    return sdk;
  }

  /// Loads an ad and waits for the answer.
  std::shared_ptr<AppOpenAd> LoadAd(AppOpenAdSdk& sdk, const std::string& unit,
                                    std::string* error = nullptr) {
    std::shared_ptr<AppOpenAd> loaded;
    // Tells a refused load from one that never called back, since both leave `loaded` null.
    bool answered = false;
    // The callback refers to local variables, so its answer has to arrive within the single frame
    // run below.
    sdk.Load(unit, ScreenOrientation::Landscape, AdRequest{},
             [&](std::shared_ptr<AppOpenAd> ad, const AdError* e) {
               answered = true;
               loaded = std::move(ad);
               // `e` is null when the load succeeds, and `error` then keeps its old value.
               if (e && error) *error = e->GetMessage();
             });
    w.Frames(1);
    EXPECT_TRUE(answered);
    return loaded;
  }

  // Entries carry part of the payload, such as "paid:USD" or "failed:5", so a comparison of names
  // also checks currency and error code.
  void Listen(AppOpenAd& ad) {
    ad.OnAdFullScreenContentOpened.Add([this] { timeline.Add("opened"); });
    ad.OnAdImpressionRecorded.Add([this] { timeline.Add("impression"); });
    ad.OnAdPaid.Add([this](const AdValue& v) { timeline.Add("paid:" + v.currencyCode); });
    ad.OnAdClicked.Add([this] { timeline.Add("clicked"); });
    ad.OnAdFullScreenContentClosed.Add([this] { timeline.Add("closed"); });
    ad.OnAdFullScreenContentFailed.Add(
        [this](const AdError& e) { timeline.Add("failed:" + std::to_string(e.code)); });
  }

  SdkWorld w;
  Timeline timeline;
};

TEST_F(AppOpenAdSdkTest, InitialisationCompletesOnALaterFrame) {
  AppOpenAdSdk& sdk = AppOpenAdSdk::Current();
  int completions = 0;
  sdk.Initialize([&completions] { ++completions; });
  // The callback must not run inside Initialize itself, so the caller can finish its own setup
  // first.
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(sdk.initialised());
  w.Frames(1);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(sdk.initialised());
}

TEST_F(AppOpenAdSdkTest, LoadsForTheAdUnitInLandscape) {
  AppOpenAdSdk& sdk = StartFast();
  const auto ad = LoadAd(sdk, "startup-unit");
  ASSERT_NE(ad, nullptr);
  EXPECT_EQ(ad->adUnitId(), "startup-unit");
  EXPECT_EQ(ad->orientation(), ScreenOrientation::Landscape);
  EXPECT_TRUE(ad->CanShowAd());
  EXPECT_EQ(sdk.lastLoadedUnit(), "startup-unit");
}

TEST_F(AppOpenAdSdkTest, NeverShowsOverAnotherFullScreenAd) {
  AppOpenAdSdk& sdk = StartFast();
  const auto ad = LoadAd(sdk, "unit");
  ASSERT_NE(ad, nullptr);
  Listen(*ad);
  AdScreen& screen = w.world().Get<AdScreen>();
  screen.Cover();  // an interstitial is on screen
  ad->Show();
  // Several covered frames, so that a show merely delayed would be noticed.
  w.Frames(3);
  EXPECT_FALSE(sdk.showing());
  screen.Uncover();
  w.Frames(2);  // the SDK's callbacks arrive after the resume
  EXPECT_FALSE(sdk.showing());
  EXPECT_EQ(timeline.names(), (Strings{"failed:5"}));
  // A refused show does not use the ad up: the same object can be shown once the screen is free,
  // as the next lines do.
  EXPECT_TRUE(ad->CanShowAd());

  ad->Show();
  w.Frames(2);
  EXPECT_TRUE(sdk.showing());
}

TEST(AppOpenAdLoadTest, LoadErrorsCarryAMessage) {
  struct Case {
    const char* name;
    bool initialise;
    std::string unit;
    OutcomePattern fill;
    OutcomePattern fault;
    std::string message;
  };
  // Each row upsets one condition and leaves the others favourable, so the message tells which
  // check answered. In the last row fill and fault are both Always, and the fault wins.
  const Case cases[] = {
      {"not initialised", false, "unit", OutcomePattern::Always(), OutcomePattern::Never(),
       "The ad SDK has not been initialised."},
      {"empty unit", true, "", OutcomePattern::Always(), OutcomePattern::Never(),
       "Invalid request: the ad unit id is empty."},
      {"no fill", true, "unit", OutcomePattern::Never(), OutcomePattern::Never(), "No fill."},
      {"network", true, "unit", OutcomePattern::Always(), OutcomePattern::Always(),
       "Network error."},
  };
  for (const Case& c : cases) {
    // Made inside the loop, so each row's world is torn down before the next row begins.
    SdkWorld world;
    AppOpenAdSdk& sdk = AppOpenAdSdk::Current();
    sdk.behaviour().latencySeconds = 0.0f;
    sdk.behaviour().fill = c.fill;
    sdk.behaviour().loadFailure = c.fault;
    if (c.initialise) sdk.Initialize({});
    world.Frames(1);
    std::string message;
    bool answered = false;
    sdk.Load(c.unit, ScreenOrientation::Landscape, {},
             [&](std::shared_ptr<AppOpenAd> ad, const AdError* e) {
               answered = true;
               EXPECT_EQ(ad, nullptr);
               if (e) message = e->GetMessage();
             });
    world.Frames(1);
    EXPECT_TRUE(answered) << c.name;
    EXPECT_EQ(message, c.message) << c.name;
  }
}

TEST_F(AppOpenAdSdkTest, OpenedArrivesBeforeThePauseAndClosedAfterTheResume) {
  AppOpenAdSdk& sdk = StartFast();
  // Keeps the ad up until the test closes it, so the five frames below cannot end it.
  sdk.behaviour().holdOpen = true;
  GameObject::Create("probe").AddComponent<PauseProbe>(timeline);
  const auto ad = LoadAd(sdk, "unit");
  ASSERT_NE(ad, nullptr);
  Listen(*ad);
  ad->Show();
  // Show claims the ad at once, although none of its events has been reported yet.
  EXPECT_FALSE(ad->CanShowAd());
  EXPECT_TRUE(timeline.names().empty());
  w.Frames(5);
  // These three are delivered before the pause, so their handlers run while the game is still
  // going.
  EXPECT_EQ(timeline.names(), (Strings{"opened", "impression", "paid:USD", "pause"}));
  sdk.ClickShowingAd();
  sdk.CloseShowingAd();
  w.Frames(2);
  // The click happens while the ad covers the game, but its event is held back until after the
  // resume.
  EXPECT_EQ(timeline.names(),
            (Strings{"opened", "impression", "paid:USD", "pause", "resume", "clicked", "closed"}));
  // The order in the list is not enough: the close has to fall on a later frame than the resume.
  EXPECT_GT(timeline.FrameOf("closed"), timeline.FrameOf("resume"));
  EXPECT_FALSE(w.world().applicationPaused());
}

TEST_F(AppOpenAdSdkTest, AnAdShowsOnceAndShowFaultsNeverCoverTheGame) {
  AppOpenAdSdk& sdk = StartFast();
  GameObject::Create("probe").AddComponent<PauseProbe>(timeline);
  const auto ad = LoadAd(sdk, "unit");
  Listen(*ad);
  ad->Show();
  ad->Show();  // already used
  // 1.2 seconds outlast the one-second video, so the first show ends by itself. The second call
  // gets its error without disturbing it, hence a single "closed".
  w.Seconds(1.2f);
  EXPECT_EQ(timeline.Count(std::string("failed:") + std::to_string(AdError::kAlreadyUsed)), 1);
  EXPECT_EQ(timeline.Count("closed"), 1);

  timeline.Clear();
  // Affects showing alone, so the load that follows still delivers an ad.
  sdk.behaviour().showFailure = OutcomePattern::Always();
  const auto second = LoadAd(sdk, "unit");
  Listen(*second);
  second->Show();
  w.Frames(2);
  // The probe is still listening, so a list without "pause" proves that the failed show never
  // covered the game.
  EXPECT_EQ(timeline.names(), Strings{"failed:" + std::to_string(AdError::kInternal)});
}

TEST_F(AppOpenAdSdkTest, TwoFullScreenAdsResumeTheGameOnlyWhenBothHaveClosed) {
  AppOpenAdSdk& appOpen = StartFast();
  // Both ads are held open, so the test decides which one ends first.
  appOpen.behaviour().holdOpen = true;
  MediationSdk& mediation = MediationSdk::Current();
  mediation.behaviour(MediationAdUnit::Interstitial).latencySeconds = 0.0f;
  mediation.behaviour(MediationAdUnit::Interstitial).holdOpen = true;
  mediation.Init("key", {MediationAdUnit::Interstitial});
  mediation.LoadInterstitial();
  const auto ad = LoadAd(appOpen, "unit");
  w.Frames(1);
  ASSERT_TRUE(mediation.IsInterstitialReady());

  // Both shows are requested with no frame between them. Had the interstitial already covered the
  // screen, the app-open ad would be refused, as in NeverShowsOverAnotherFullScreenAd.
  mediation.ShowInterstitial();
  ad->Show();
  w.Frames(2);
  EXPECT_TRUE(w.world().applicationPaused());
  // Ends one ad while the other still covers the game, so the pause has to last until the second
  // one is completed too.
  appOpen.CompleteShowingAd();
  w.Frames(2);
  EXPECT_TRUE(w.world().applicationPaused());
  mediation.CompleteShowingAd();
  w.Frames(2);
  EXPECT_FALSE(w.world().applicationPaused());
}

}  // namespace
}  // namespace engine::test

/*
 * Drives the ad SDK through banners, interstitials and rewarded videos and checks which callbacks
 * arrive, in what order and on which frame. Listeners turn the callbacks into named timeline
 * entries, and a probe component adds the game's pause and resume to the same timeline, so one
 * list comparison covers both. A test sets how a unit behaves, calls Init, loads or shows an ad
 * and then steps frames, because callbacks arrive on later frames. Sixty frames make one second.
 */
#include "engine/sdk/MediationSdk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/engine/sdk/SdkTestSupport.h"

namespace engine::test {
namespace {

using Strings = std::vector<std::string>;

// Passed to Init to enable these units. A unit left out of that list answers its loads with error
// 508.
const std::vector<MediationAdUnit> kAllUnits = {
    MediationAdUnit::Banner, MediationAdUnit::Interstitial, MediationAdUnit::RewardedVideo};

/// Writes every callback of the SDK into the timeline, errors with their code.
void Listen(MediationSdk& sdk, Timeline& t) {
  // The name is copied because the parameter is gone by the time an event fires, while the
  // timeline is shared by reference so that the test sees the entries.
  const auto plain = [&t](SdkEvent<>& event, std::string name) {
    event.Add([&t, name] { t.Add(name); });
  };
  // Appends the code to the name, so a show refused with code 509 reads
  // InterstitialShowFailed:509.
  const auto error = [&t](SdkEvent<const MediationError&>& event, std::string name) {
    event.Add([&t, name](const MediationError& e) { t.Add(name + ":" + std::to_string(e.code)); });
  };
  plain(sdk.BannerAdLoadedEvent, "BannerLoaded");
  error(sdk.BannerAdLoadFailedEvent, "BannerLoadFailed");
  plain(sdk.BannerAdClickedEvent, "BannerClicked");
  plain(sdk.BannerAdScreenPresentedEvent, "BannerPresented");
  plain(sdk.BannerAdScreenDismissedEvent, "BannerDismissed");
  plain(sdk.BannerAdLeftApplicationEvent, "BannerLeftApplication");
  plain(sdk.InterstitialAdReadyEvent, "InterstitialReady");
  error(sdk.InterstitialAdLoadFailedEvent, "InterstitialLoadFailed");
  plain(sdk.InterstitialAdShowSucceededEvent, "InterstitialShowSucceeded");
  error(sdk.InterstitialAdShowFailedEvent, "InterstitialShowFailed");
  plain(sdk.InterstitialAdClickedEvent, "InterstitialClicked");
  plain(sdk.InterstitialAdOpenedEvent, "InterstitialOpened");
  plain(sdk.InterstitialAdClosedEvent, "InterstitialClosed");
  plain(sdk.RewardedVideoAdOpenedEvent, "RewardedOpened");
  plain(sdk.RewardedVideoAdClosedEvent, "RewardedClosed");
  // This event carries its new state, so gaining and losing a video become two names that can be
  // counted apart.
  sdk.RewardedVideoAvailabilityChangedEvent.Add(
      [&t](bool available) { t.Add(available ? "Available:true" : "Available:false"); });
  plain(sdk.RewardedVideoAdStartedEvent, "RewardedStarted");
  plain(sdk.RewardedVideoAdEndedEvent, "RewardedEnded");
  sdk.RewardedVideoAdRewardedEvent.Add(
      [&t](const MediationPlacement& p) { t.Add("Rewarded:" + p.name); });
  error(sdk.RewardedVideoAdShowFailedEvent, "RewardedShowFailed");
}

class MediationSdkTest : public ::testing::Test {
 protected:
  /// An initialised SDK whose loads answer on the next frame and whose videos last 1 s.
  MediationSdk& StartFast() {
    // Latency is set before Init because rewarded videos start loading by themselves after it, and
    // that first load should already be fast. Listeners are added before Init too, so its
    // callbacks are not missed.
    MediationSdk& sdk = MediationSdk::Current();
    for (const MediationAdUnit unit : kAllUnits) {
      sdk.behaviour(unit).latencySeconds = 0.0f;
      sdk.behaviour(unit).videoSeconds = 1.0f;
    }
    Listen(sdk, timeline);
    sdk.Init("test-app-key", kAllUnits);
    return sdk;
  }

  // Needed where a test looks at pausing or at game updates. Without it the timeline holds SDK
  // callbacks alone.
  PauseProbe& Probe() { return GameObject::Create("probe").AddComponent<PauseProbe>(timeline); }

  SdkWorld w;
  Timeline timeline;
};

TEST_F(MediationSdkTest, CallbacksArriveOnLaterFramesAfterTheLoadLatency) {
  MediationSdk& sdk = MediationSdk::Current();
  Listen(sdk, timeline);
  sdk.Init("test-app-key", kAllUnits);  // default latency 0.5 s
  w.Frames(1);
  const std::uint64_t requested = Time::frameCount();
  sdk.LoadInterstitial();
  EXPECT_TRUE(timeline.names().empty());

  // Twenty frames are a third of a second, short of the 0.5 s latency; the half second that
  // follows takes the total past it.
  w.Frames(20);
  EXPECT_EQ(timeline.Count("InterstitialReady"), 0);
  EXPECT_FALSE(sdk.IsInterstitialReady());
  w.Seconds(0.5f);
  EXPECT_EQ(timeline.Count("InterstitialReady"), 1);
  // FrameOf gives 0 for a name that never occurred, so this comparison also fails when the
  // callback is missing.
  EXPECT_GT(timeline.FrameOf("InterstitialReady"), requested);
  EXPECT_TRUE(sdk.IsInterstitialReady());
  // Rewarded videos loaded by themselves after Init.
  EXPECT_EQ(timeline.Count("Available:true"), 1);
  EXPECT_TRUE(sdk.IsRewardedVideoAvailable());
}

TEST_F(MediationSdkTest, InterstitialPausesTheGameAndReportsAfterTheResume) {
  MediationSdk& sdk = StartFast();
  PauseProbe& probe = Probe();
  sdk.LoadInterstitial();
  w.Frames(2);
  ASSERT_TRUE(sdk.IsInterstitialReady());
  // Drops the entries of the loads, so the list compared below starts with the show.
  timeline.Clear();

  sdk.ShowInterstitial();
  EXPECT_FALSE(sdk.IsInterstitialReady());
  EXPECT_TRUE(sdk.showing());
  w.Frames(1);
  EXPECT_TRUE(w.world().applicationPaused());
  // Both baselines are read once the pause is in force, since the frame that begins it may still
  // count as game time.
  const float gameTime = Time::time();
  const int updates = probe.updates;
  w.Frames(30);  // half the video: the game stands still, nothing is reported
  EXPECT_EQ(Time::time(), gameTime);
  EXPECT_EQ(probe.updates, updates);
  EXPECT_EQ(timeline.names(), Strings{"pause"});

  // Together with the earlier 31 frames this makes 71, past the 60 of the video, with room for the
  // resume and the callbacks after it.
  w.Frames(40);
  EXPECT_FALSE(w.world().applicationPaused());
  EXPECT_FALSE(sdk.showing());
  // Even the callback for the ad opening waits until the game has resumed. Game code can therefore
  // not use it to act before the pause.
  EXPECT_EQ(timeline.names(), (Strings{"pause", "resume", "InterstitialOpened",
                                       "InterstitialShowSucceeded", "InterstitialClosed"}));
  EXPECT_GT(timeline.FrameOf("InterstitialOpened"), timeline.FrameOf("resume"));
  EXPECT_GT(probe.updates, updates);
}

// One way for a rewarded ad to end, with the complete timeline it must leave. PlayOut lets the
// video run its full second; the other two end it by a call part way through.
struct RewardCase {
  const char* name;
  enum Action { PlayOut, CompleteNow, CloseEarly } action;
  Strings expected;
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages in place of
// the struct's raw bytes. It must stay in the same namespace as the type.
void PrintTo(const RewardCase& c, std::ostream* os) {
  *os << c.name;
}

// Adds only the parameter interface to the fixture. TestWithParam would bring in a second
// ::testing::Test base.
class MediationRewardTest : public MediationSdkTest,
                            public ::testing::WithParamInterface<RewardCase> {};

TEST_P(MediationRewardTest, RewardOnlyWhenTheVideoPlaysToItsEnd) {
  const RewardCase& c = GetParam();
  MediationSdk& sdk = StartFast();
  Probe();
  w.Frames(2);
  ASSERT_TRUE(sdk.IsRewardedVideoAvailable());
  timeline.Clear();

  sdk.ShowRewardedVideo();
  EXPECT_FALSE(sdk.IsRewardedVideoAvailable());
  // Ten of the video's 60 frames, so the ad is still running when the case ends it.
  w.Frames(10);
  ASSERT_TRUE(sdk.showing());
  if (c.action == RewardCase::CompleteNow) sdk.CompleteShowingAd();
  if (c.action == RewardCase::CloseEarly) sdk.CloseShowingAd();
  // Playing out needs 10 + 60 = 70 frames to pass the end of the video. The other cases end at
  // once and need frames only for the resume, the callbacks and the next load.
  w.Frames(c.action == RewardCase::PlayOut ? 60 : 3);

  EXPECT_FALSE(sdk.showing());
  EXPECT_EQ(timeline.names(), c.expected);
  // The next video loads by itself.
  EXPECT_TRUE(sdk.IsRewardedVideoAvailable());
}

// The reward comes before the close, so a listener on the close can already know whether it was
// earned. DefaultRewardedVideo is the placement reported when the show call names none, and the
// last entry comes from the next video loading by itself.
const Strings kRewardedEvents = {"pause",
                                 "resume",
                                 "RewardedOpened",
                                 "Available:false",
                                 "RewardedStarted",
                                 "RewardedEnded",
                                 "Rewarded:DefaultRewardedVideo",
                                 "RewardedClosed",
                                 "Available:true"};
// The same sequence without the end of the video and without the reward. Availability still drops
// and returns, because a video closed early is used up as well.
const Strings kClosedEarlyEvents = {"pause",           "resume",          "RewardedOpened",
                                    "Available:false", "RewardedStarted", "RewardedClosed",
                                    "Available:true"};

// The last argument names each test after its case. GoogleTest requires these names to be unique
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, MediationRewardTest,
    ::testing::Values(RewardCase{"PlayedOut", RewardCase::PlayOut, kRewardedEvents},
                      RewardCase{"CompletedNow", RewardCase::CompleteNow, kRewardedEvents},
                      RewardCase{"ClosedEarly", RewardCase::CloseEarly, kClosedEarlyEvents}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MediationSdkTest, HoldOpenKeepsTheAdOnScreenUntilTheTestEndsIt) {
  MediationSdk& sdk = StartFast();
  sdk.behaviour(MediationAdUnit::RewardedVideo).holdOpen = true;
  w.Frames(2);
  sdk.ShowRewardedVideo("Revive");
  // Five times the length of the video, so nothing but holdOpen can be keeping the ad on screen.
  w.Seconds(5.0f);
  EXPECT_TRUE(sdk.showing());
  EXPECT_TRUE(w.world().applicationPaused());
  sdk.CompleteShowingAd();
  w.Frames(2);
  EXPECT_FALSE(w.world().applicationPaused());
  // The reward carries the placement given to the show call, which lets the game tell what the
  // player earned.
  EXPECT_EQ(timeline.Count("Rewarded:Revive"), 1);
}

TEST_F(MediationSdkTest, ClicksOnTheAdArriveWithTheOtherCallbacks) {
  MediationSdk& sdk = StartFast();
  sdk.LoadInterstitial();
  w.Frames(2);
  sdk.ShowInterstitial();
  w.Frames(2);
  sdk.ClickShowingAd();
  w.Frames(70);
  // Kept in one local because names() builds a new vector on each call, and the iterators compared
  // below must come from the same one.
  const Strings names = timeline.names();
  const auto at = [&names](const std::string& s) {
    return std::find(names.begin(), names.end(), s);
  };
  ASSERT_NE(at("InterstitialClicked"), names.end());
  EXPECT_LT(at("InterstitialShowSucceeded"), at("InterstitialClicked"));
  EXPECT_LT(at("InterstitialClicked"), at("InterstitialClosed"));
}

TEST_F(MediationSdkTest, LoadAndShowFailuresAreReportedWithTheirErrors) {
  MediationSdk& sdk = StartFast();
  // Without the probe nothing would record a pause, and the later check that none happened would
  // prove nothing.
  Probe();
  w.Frames(2);
  timeline.Clear();

  sdk.ShowInterstitial();  // nothing loaded
  // A forced load failure gives code 520, while a load that merely finds no ad gives 509, as the
  // banner fill cases show.
  sdk.behaviour(MediationAdUnit::Interstitial).loadFailure = OutcomePattern::Always();
  sdk.LoadInterstitial();
  w.Frames(2);
  EXPECT_EQ(timeline.names(),
            (Strings{"InterstitialShowFailed:509", "InterstitialLoadFailed:520"}));

  timeline.Clear();
  // Loads must succeed again here, so that the error seen is that of the show.
  sdk.behaviour(MediationAdUnit::Interstitial).loadFailure = OutcomePattern::Never();
  sdk.behaviour(MediationAdUnit::Interstitial).showFailure = OutcomePattern::Always();
  sdk.behaviour(MediationAdUnit::RewardedVideo).showFailure = OutcomePattern::Always();
  sdk.LoadInterstitial();
  w.Frames(2);
  sdk.ShowInterstitial();
  sdk.ShowRewardedVideo();
  w.Frames(3);
  // A show that fails never covers the game.
  EXPECT_EQ(timeline.Count("pause"), 0);
  // A failed show still uses up the loaded ad. The interstitial is no longer ready, and the
  // rewarded unit reports its video gone and then loads the next one by itself.
  EXPECT_EQ(timeline.names(),
            (Strings{"InterstitialReady", "InterstitialShowFailed:524", "RewardedShowFailed:524",
                     "Available:false", "Available:true"}));
  EXPECT_FALSE(sdk.IsInterstitialReady());
}

TEST_F(MediationSdkTest, NothingWorksBeforeInitAndTheKeyIsNeverLogged) {
  MediationSdk& sdk = MediationSdk::Current();
  Listen(sdk, timeline);
  sdk.LoadInterstitial();
  sdk.LoadBanner(MediationBannerSize::Smart, MediationBannerPosition::Top);
  sdk.ShowRewardedVideo();
  w.Frames(2);
  // Requests made too early are answered with an error on a later frame instead of being dropped
  // or kept for after Init.
  EXPECT_EQ(timeline.names(), (Strings{"InterstitialLoadFailed:508", "BannerLoadFailed:508",
                                       "RewardedShowFailed:508"}));

  // Init takes effect once. This call names the interstitial alone, and the second cannot add the
  // other units.
  sdk.Init("k3y-that-must-stay-secret", {MediationAdUnit::Interstitial});
  sdk.Init("k3y-that-must-stay-secret", kAllUnits);  // ignored
  sdk.LoadInterstitial();
  sdk.LoadBanner(MediationBannerSize::Smart, MediationBannerPosition::Top);
  // This test keeps the default latency of 0.5 s, so a full second is enough for the load to
  // answer.
  w.Seconds(1.0f);
  EXPECT_EQ(timeline.Count("InterstitialReady"), 1);
  EXPECT_EQ(timeline.Count("BannerLoadFailed:508"), 2);  // the banner unit was not initialised
  EXPECT_EQ(w.log().CountContaining("k3y-that-must-stay-secret"), 0);
}

TEST_F(MediationSdkTest, ARunningLoadAnswersRepeatedRequestsOnce) {
  MediationSdk& sdk = StartFast();
  // A longer latency keeps the first load running when the second request comes in. Both requests
  // are counted, but they share one answer.
  sdk.behaviour(MediationAdUnit::Interstitial).latencySeconds = 0.5f;
  sdk.LoadInterstitial();
  sdk.LoadInterstitial();
  w.Seconds(0.6f);
  EXPECT_EQ(sdk.loadRequests(MediationAdUnit::Interstitial), 2);
  EXPECT_EQ(timeline.Count("InterstitialReady"), 1);
  sdk.LoadInterstitial();  // already ready: reported again
  w.Frames(1);
  EXPECT_EQ(timeline.Count("InterstitialReady"), 2);
}

TEST_F(MediationSdkTest, BannerLoadsDisplaysHidesAndDestroys) {
  MediationSdk& sdk = StartFast();
  sdk.LoadBanner(MediationBannerSize::Smart, MediationBannerPosition::Top);
  w.Frames(1);
  // A loaded banner shows itself; DisplayBanner is needed only after it was hidden.
  EXPECT_TRUE(sdk.bannerVisible());
  EXPECT_EQ(timeline.Count("BannerLoaded"), 1);
  timeline.Clear();
  // Hiding and displaying take effect at once, so no frame is stepped before the checks. The
  // banner stays loaded throughout.
  sdk.HideBanner();
  EXPECT_FALSE(sdk.bannerVisible());
  sdk.DisplayBanner();
  EXPECT_TRUE(sdk.bannerVisible());

  sdk.ClickBanner();
  // With true the click leaves the application, so BannerLeftApplication takes the place of the
  // presented and dismissed pair.
  sdk.ClickBanner(true);
  w.Frames(1);
  EXPECT_EQ(timeline.names(), (Strings{"BannerClicked", "BannerPresented", "BannerDismissed",
                                       "BannerClicked", "BannerLeftApplication"}));

  sdk.DestroyBanner();
  EXPECT_FALSE(sdk.bannerLoaded());
  // After the destroy there is nothing left to display, and the call has no effect.
  sdk.DisplayBanner();
  EXPECT_FALSE(sdk.bannerVisible());

  // A banner destroyed while it loads never reports.
  timeline.Clear();
  // The latency makes sure the destroy comes while the load is still running. Waiting twice that
  // long shows the answer was cancelled and not just late.
  sdk.behaviour(MediationAdUnit::Banner).latencySeconds = 0.5f;
  sdk.LoadBanner(MediationBannerSize::Banner, MediationBannerPosition::Bottom);
  sdk.DestroyBanner();
  w.Seconds(1.0f);
  EXPECT_TRUE(timeline.names().empty());
}

// One value of the fill setting and the callbacks that six banner loads must then give. The value
// is JSON because strings, a boolean and a number are tried.
struct FillCase {
  const char* name;
  nlohmann::json setting;
  Strings expected;
};

void PrintTo(const FillCase& c, std::ostream* os) {
  *os << c.name;
}

class MediationFillTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(MediationFillTest, BannerLoadsFollowTheFillSetting) {
  SdkWorld w;
  // Set after the world is built, since its constructor clears the settings, and before the SDK is
  // first fetched.
  BuildSettings::Set("sdk.ads.banner.fill", GetParam().setting);
  BuildSettings::Set("sdk.ads.banner.latency", 0);
  Timeline timeline;
  MediationSdk& sdk = MediationSdk::Current();
  Listen(sdk, timeline);
  sdk.Init("key", kAllUnits);
  // Six loads run a pattern of three letters twice and one of two letters three times, which shows
  // that it repeats. Each load gets its own frame, so it is answered before the next request.
  for (int i = 0; i < 6; ++i) {
    sdk.LoadBanner(MediationBannerSize::Smart, MediationBannerPosition::Top);
    w.Frames(1);
  }
  EXPECT_EQ(timeline.names(), GetParam().expected);
}

// Named after the letters of a pattern, so expected lists read like the setting: yyn gives kY, kY,
// kN and then starts over.
const std::string kY = "BannerLoaded";
const std::string kN = "BannerLoadFailed:509";

// False acts like "never". Text that is no pattern and values of the wrong type fall back to
// filling each request, so a typing error does not switch the ads off.
INSTANTIATE_TEST_SUITE_P(
    Cases, MediationFillTest,
    ::testing::Values(FillCase{"Always", "always", {kY, kY, kY, kY, kY, kY}},
                      FillCase{"Never", "never", {kN, kN, kN, kN, kN, kN}},
                      FillCase{"Pattern", "yyn", {kY, kY, kN, kY, kY, kN}},
                      FillCase{"PatternAnyCase", "Ny", {kN, kY, kN, kY, kN, kY}},
                      FillCase{"BoolFalse", false, {kN, kN, kN, kN, kN, kN}},
                      FillCase{"Malformed", "sometimes", {kY, kY, kY, kY, kY, kY}},
                      FillCase{"WrongType", 3, {kY, kY, kY, kY, kY, kY}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MediationSettingsTest, MalformedBehaviourIsLoggedAndDefaulted) {
  SdkWorld w;
  BuildSettings::Set("sdk.ads.rewarded.fill", "sometimes");
  BuildSettings::Set("sdk.ads.rewarded.latency", -2);
  MediationSdk& sdk = MediationSdk::Current();
  EXPECT_EQ(sdk.behaviour(MediationAdUnit::RewardedVideo).fill.pattern(), "y");
  // A negative latency is replaced by the default of 0.5 s, not raised to zero.
  EXPECT_FLOAT_EQ(sdk.behaviour(MediationAdUnit::RewardedVideo).latencySeconds, 0.5f);
  EXPECT_EQ(w.log().CountContaining("sdk.ads.rewarded.fill"), 1);
  EXPECT_EQ(w.log().CountContaining("sdk.ads.rewarded.latency"), 1);
}

TEST_F(MediationSdkTest, ListenersOfADestroyedOwnerAreSkipped) {
  MediationSdk& sdk = StartFast();
  GameObject& owner = GameObject::Create("owner");
  PauseProbe& component = owner.AddComponent<PauseProbe>(timeline);
  int calls = 0;
  // Passing a component ties the listener to that owner, unlike the listeners added by Listen,
  // which have none.
  sdk.InterstitialAdReadyEvent.Add(component, [&calls] { ++calls; });
  Object::Destroy(owner);
  w.Frames(1);
  sdk.LoadInterstitial();
  w.Frames(2);
  EXPECT_EQ(calls, 0);
  // The listener without an owner still hears the event, so only the destroyed owner's listener
  // was passed over.
  EXPECT_EQ(timeline.Count("InterstitialReady"), 1);
}

TEST_F(MediationSdkTest, RewardedLoadsRetryAfterNoFill) {
  MediationSdk& sdk = MediationSdk::Current();
  sdk.behaviour(MediationAdUnit::RewardedVideo).latencySeconds = 0.0f;
  // The first load finds no ad and the second does. The pattern has to be in place before Init,
  // which sets off the first load.
  sdk.behaviour(MediationAdUnit::RewardedVideo).fill = *OutcomePattern::Parse("ny");
  Listen(sdk, timeline);
  sdk.Init("key", kAllUnits);
  w.Frames(2);
  EXPECT_FALSE(sdk.IsRewardedVideoAvailable());
  w.Seconds(5.1f);  // the retry delay
  EXPECT_TRUE(sdk.IsRewardedVideoAvailable());
  // Loads the SDK starts by itself count as requests too; this test makes none of its own.
  EXPECT_EQ(sdk.loadRequests(MediationAdUnit::RewardedVideo), 2);
  // The unfilled first load leaves no entry, so the game hears of rewarded videos only once one is
  // available.
  EXPECT_EQ(timeline.names(), Strings{"Available:true"});
}

}  // namespace
}  // namespace engine::test

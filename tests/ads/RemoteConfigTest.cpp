// Remote values: the holder's start-up sequence against the simulated service, and the timed
// interstitial that reads the countdown.

#include <gtest/gtest.h>

#include <ostream>

#include <chrono>
#include <string>

#include <nlohmann/json.hpp>

#include "ads/AdmobAppOpen.h"
#include "ads/PardoAdsManager.h"
#include "ads/RemoteConfigHolder.h"
#include "ads/remotevaluehandlerbytimer.h"
#include "engine/core/BuildSettings.h"
#include "engine/core/ConstructionScope.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/AppOpenAdSdk.h"
#include "engine/sdk/RemoteConfigService.h"
#include "tests/ads/AdsFixture.h"

namespace game::test {
namespace {

// Tests that use both components create the app-open one before the holder, so it already exists
// when the holder's start-up sequence reaches FirstRun.
class RemoteConfigHolderTest : public AdsTest {
 protected:
  RemoteConfigHolder& CreateHolder() {
    return engine::GameObject::Create("RemoteConfigHolder").AddComponent<RemoteConfigHolder>();
  }
  /// An app-open component whose start-up ad waits for the remote configuration: an ad shown
  /// tells that FirstRun was called.
  AdmobAppOpen& CreateAppOpen() {
    // The unit id and the flag are set inside the scope, ahead of the frames that run the
    // component.
    engine::ConstructionScope scope;
    auto& appOpen = engine::GameObject::Create("AdmobAppOpen").AddComponent<AdmobAppOpen>();
    appOpen.APPOPEN_AD_UNIT_ID = "unit/start";
    appOpen.useRemoteConfig = true;
    return appOpen;
  }
  // Called before the holder is created, so the values are in place when its start-up fetch runs.
  static void SetRemote(const nlohmann::json& values) {
    engine::BuildSettings::Set("sdk.remoteConfig.values", values);
  }
};

// A showing ad means that FirstRun has been called, so the holder's fields can be read without
// further waiting. Three of the remote values differ from the defaults true, true and 60, which
// tells a real fetch from a fallback.
TEST_F(RemoteConfigHolderTest, ASuccessfulFetchReadsTheValuesAndStartsTheAppOpenAd) {
  SetRemote({{"TMX447_appopen_newsession", true},
             {"TMX447_appopen_background", false},
             {"TMX447_play_interstitial", false},
             {"TMX447_interstitial_countdown", 45}});
  CreateAppOpen();
  RemoteConfigHolder& holder = CreateHolder();
  ASSERT_TRUE(RunUntil([] { return engine::AppOpenAdSdk::Current().showing(); }));

  EXPECT_EQ(holder.dependencyStatus, engine::DependencyStatus::Available);
  EXPECT_TRUE(holder.isInitialized);
  EXPECT_TRUE(holder.AppOpenNS);
  EXPECT_FALSE(holder.AppOpenBG);
  EXPECT_FALSE(holder.InterVal);
  EXPECT_DOUBLE_EQ(holder.GPIntertimer, 45.0);

  const auto& info = engine::RemoteConfigService::Current().info();
  // The fetch time is known only after the run, so the expected line is built from what the
  // service recorded.
  const std::string fetchLine = "Remote data loaded and ready (last fetch time " +
                                engine::Analytics::FormatTime(info.fetchTime) + ").";
  const std::vector<std::string> expected = {
      "Starging",
      "RemoteConfig !",
      "RemoteConfig configured and ready22222222!",
      "RemoteConfig configured and ready!",
      "Fetching data...",
      "Fetch completed successfully!",
      fetchLine,
      "APPOPENNS_VAL=True",
      "APPOPENBG_VAL=False",
      "Inter_VAL=False",
      "Inter_Timer_VAL=45",
  };
  // Matches the expected lines as an ordered subsequence: next advances only on the line it waits
  // for, and other log lines in between are ignored. If it stops at 4, for example, "Fetching
  // data..." was missing or came too early.
  std::size_t next = 0;
  for (const auto& line : log().lines()) {
    if (next < expected.size() && line.text == expected[next]) ++next;
  }
  // The message is evaluated only when the check fails, that is when next is below the size, so
  // expected[next] is not read past the end on success.
  EXPECT_EQ(next, expected.size()) << "missing or out of order: " << expected[next];
}

TEST_F(RemoteConfigHolderTest, WithoutRemoteValuesTheDefaultsApply) {
  RemoteConfigHolder& holder = CreateHolder();
  // The timer line is the last of the four value lines, so the fields have been filled once it
  // appears. AppOpenNS and InterVal start as true anyway; the log lines are what show that the
  // values were read.
  ASSERT_TRUE(RunUntil([this] { return log().Contains("Inter_Timer_VAL=60"); }));
  EXPECT_TRUE(holder.AppOpenNS);
  EXPECT_TRUE(holder.AppOpenBG);
  EXPECT_TRUE(holder.InterVal);
  EXPECT_TRUE(log().Contains("APPOPENNS_VAL=True"));
}

TEST_F(RemoteConfigHolderTest, AFailedDependencyCheckKeepsTheStartValuesAndFetchesNothing) {
  engine::BuildSettings::Set("sdk.remoteConfig.dependency", "missing");
  // A fetch would turn AppOpenNS to false, so its staying true shows that none took place.
  // AppOpenBG is set to false by hand below, so that a fallback to its default of true would show
  // as well.
  SetRemote({{"TMX447_appopen_newsession", false}, {"TMX447_appopen_background", false}});
  AdmobAppOpen& appOpen = CreateAppOpen();
  RemoteConfigHolder& holder = CreateHolder();
  holder.AppOpenBG = false;  // start values stay whatever they are
  // There is no event to wait for when nothing should happen, so a fixed two seconds gives a fetch
  // or an ad the time to appear.
  w().Seconds(2.0f);
  EXPECT_EQ(holder.dependencyStatus, engine::DependencyStatus::UnavailableMissing);
  EXPECT_FALSE(holder.isInitialized);
  EXPECT_TRUE(holder.AppOpenNS);
  EXPECT_FALSE(holder.AppOpenBG);
  EXPECT_TRUE(holder.InterVal);
  EXPECT_DOUBLE_EQ(holder.GPIntertimer, 60.0);
  EXPECT_EQ(log().CountContaining("UnavailableMissing"), 1);
  EXPECT_FALSE(log().Contains("Fetching data..."));
  // No FirstRun: the loaded ad waits, nothing is allowed.
  EXPECT_TRUE(appOpen.isAppOpenAdLoaded);
  EXPECT_FALSE(appOpen.startAppopen);
  EXPECT_FALSE(engine::AppOpenAdSdk::Current().showing());
  EXPECT_EQ(log().Count("ShowADifAvailable"), 0);
}

TEST_F(RemoteConfigHolderTest, AThrottledFetchIsLoggedAndStillCallsFirstRun) {
  engine::BuildSettings::Set("sdk.remoteConfig.throttleSeconds", 3600);
  engine::RemoteConfigService& service = engine::RemoteConfigService::Current();
  bool done = false;
  // The test makes the first fetch itself, which starts the 3600-second throttle. The holder's own
  // fetch then falls inside that period and is refused.
  service.Fetch(std::chrono::seconds(0), [&done](engine::TaskOutcome) { done = true; });
  ASSERT_TRUE(RunUntil([&done] { return done; }));

  CreateAppOpen();
  CreateHolder();
  ASSERT_TRUE(RunUntil([] { return engine::AppOpenAdSdk::Current().showing(); }));
  EXPECT_TRUE(log().Contains("Fetch encountered an error."));
  EXPECT_EQ(log().Count("Fetch throttled until " +
                        engine::Analytics::FormatTime(service.info().throttledEndTime)),
            1);
  // The ad is showing although no value line was logged: FirstRun does not depend on a successful
  // fetch, and the count of one shows that it ran once.
  EXPECT_FALSE(log().Contains("APPOPENNS_VAL=True"));
  EXPECT_EQ(log().Count("ShowADifAvailable"), 1);
}

TEST_F(RemoteConfigHolderTest, AFetchWithAppOpenNSFalseOnlyAllowsReturnAds) {
  SetRemote({{"TMX447_appopen_newsession", false}});
  AdmobAppOpen& appOpen = CreateAppOpen();
  CreateHolder();
  ASSERT_TRUE(RunUntil([this] { return log().Contains("APPOPENNS_VAL=False"); }));
  // The log line can precede the FirstRun call, so a few more frames pass before the checks.
  // startAppopen shows that the call arrived, while no ad may be on screen.
  w().Frames(3);
  EXPECT_TRUE(appOpen.startAppopen);
  EXPECT_FALSE(engine::AppOpenAdSdk::Current().showing());
}

TEST_F(RemoteConfigHolderTest, ASecondHolderDestroysItself) {
  RemoteConfigHolder& first = CreateHolder();
  CreateHolder();
  // One second leaves the second holder time to begin its sequence if it were still alive; a
  // single "Starging" line shows that only the first one ran.
  w().Seconds(1.0f);
  EXPECT_EQ(RemoteConfigHolder::instance, &first);
  EXPECT_EQ(log().Count("Starging"), 1);
}

// The timed interstitial.

class TimedInterstitialTest : public AdsTest {
 protected:
  // The fill pattern is set before the manager's first frames run, so a load they start cannot
  // leave an interstitial ready.
  void SetUp() override {
    // Nothing ready: each request of the timer becomes one load request.
    sdk().behaviour(engine::MediationAdUnit::Interstitial).fill = engine::OutcomePattern::Never();
    CreateManager();
  }
  remotevaluehandlerbytimer& CreateTimer() {
    return engine::GameObject::Create("timer").AddComponent<remotevaluehandlerbytimer>();
  }
  // Counts requests through the log, which relies on the timer writing this key once for each
  // request.
  int Requests() { return log().Count("TMX447_interstitial_countdown"); }
};

// One countdown value and the period it should lead to. The name also becomes the suffix of the
// generated test's name.
struct CountdownCase {
  const char* name;
  nlohmann::json countdown;  // null: the service has no value at all
  float expectedPeriod;
};
// GoogleTest finds this overload by argument type and prints the case name in place of the
// struct's raw bytes.
void PrintTo(const CountdownCase& c, std::ostream* os) {
  *os << c.name;
}

class TimedInterstitialPeriodTest : public TimedInterstitialTest,
                                    public ::testing::WithParamInterface<CountdownCase> {};

// Looks half a second before and after the first deadline, then one period later. With a period of
// 5 the checks fall at 4.5 s (none), 5.5 s (one) and 10.5 s (two).
TEST_P(TimedInterstitialPeriodTest, RequestsOncePerPeriod) {
  const CountdownCase& c = GetParam();
  if (!c.countdown.is_null()) {
    engine::RemoteConfigService& service = engine::RemoteConfigService::Current();
    service.SetDefaults({{"TMX447_interstitial_countdown", c.countdown}});
  }
  // The manager may have asked for loads while starting, so only the increase from here on counts.
  const int loadsBefore = sdk().loadRequests(engine::MediationAdUnit::Interstitial);
  CreateTimer();
  w().Seconds(c.expectedPeriod - 0.5f);
  EXPECT_EQ(Requests(), 0);
  w().Seconds(1.0f);
  EXPECT_EQ(Requests(), 1);
  EXPECT_EQ(sdk().loadRequests(engine::MediationAdUnit::Interstitial), loadsBefore + 1);
  w().Seconds(c.expectedPeriod);
  EXPECT_EQ(Requests(), 2);
}

// Zero and negative countdowns, like an absent value, fall back to 60 seconds; nullptr becomes a
// JSON null, which makes the test skip SetDefaults.
INSTANTIATE_TEST_SUITE_P(Countdowns, TimedInterstitialPeriodTest,
                         ::testing::Values(CountdownCase{"Remote", 5, 5.0f},
                                           CountdownCase{"Zero", 0, 60.0f},
                                           CountdownCase{"Negative", -3, 60.0f},
                                           CountdownCase{"BeforeDefaults", nullptr, 60.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The countdown of 4 s pauses while the panel is active and resumes where it stopped. It stays at
// 4 for 10 s, drops to 2 in the 2 s with the panel hidden, holds for another 10 s, and runs out
// within the last 2.5 s.
TEST_F(TimedInterstitialTest, AShownRewardPanelHoldsTheCountdown) {
  engine::RemoteConfigService::Current().SetDefaults({{"TMX447_interstitial_countdown", 4}});
  remotevaluehandlerbytimer& timer = CreateTimer();
  engine::GameObject& panel = engine::GameObject::Create("rewardPanel");
  timer.rewardPanel = panel;
  w().Seconds(10.0f);
  EXPECT_EQ(Requests(), 0);
  EXPECT_FLOAT_EQ(timer.timeRemaining, 4.0f);

  panel.SetActive(false);
  w().Seconds(2.0f);
  panel.SetActive(true);
  w().Seconds(10.0f);
  EXPECT_EQ(Requests(), 0);
  // The tolerance of 0.05 s is three frames at 60 frames per second, enough for the frames on
  // which the panel is switched.
  EXPECT_NEAR(timer.timeRemaining, 2.0f, 0.05f);
  panel.SetActive(false);
  w().Seconds(2.5f);
  EXPECT_EQ(Requests(), 1);
}

}  // namespace
}  // namespace game::test

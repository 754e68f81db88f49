/*
 * Exercises the remote config service from dependency check through fetch and activation to typed
 * reads. Values come from build settings or from a LocalJsonServer, and outcomes arrive in
 * continuations on a later frame, so tests keep them in optionals and advance the world until
 * these are filled. Fetched values stay apart until Activate, and defaults show through where a
 * remote value is missing or does not convert. The clock is moved by hand to test throttling and
 * cache age, and a final table checks the conversions directly.
 */
#include "engine/sdk/RemoteConfigService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "engine/core/Time.h"
#include "tests/engine/sdk/LocalJsonServer.h"
#include "tests/engine/sdk/SdkTestSupport.h"

namespace engine::test {
namespace {

using namespace std::chrono_literals;

// The flags are true and the countdown is 60, so a remote false or another number shows that a
// remote value won.
const nlohmann::json kDefaults = {{"TMX447_appopen_newsession", true},
                                  {"TMX447_appopen_background", true},
                                  {"TMX447_play_interstitial", true},
                                  {"TMX447_interstitial_countdown", 60}};

class RemoteConfigTest : public ::testing::Test {
 protected:
  /// Fetches and waits for the continuation.
  std::optional<TaskOutcome> FetchAndWait(RemoteConfigService& service,
                                          std::chrono::seconds cacheAge = 0s) {
    std::optional<TaskOutcome> outcome;
    service.Fetch(cacheAge, [&outcome](TaskOutcome o) { outcome = o; });
    EXPECT_FALSE(outcome.has_value()) << "continuations never run inside the call";
    // Frames are run until the continuation has filled the optional; if RunUntil stops before
    // that, the caller gets an empty result.
    RunUntil(w, [&outcome] { return outcome.has_value(); });
    return outcome;
  }

  SdkWorld w;
};

struct DependencyCase {
  const char* setting;
  DependencyStatus expected;
};

void PrintTo(const DependencyCase& c, std::ostream* os) {
  *os << c.setting;
}

class RemoteConfigDependencyTest : public ::testing::TestWithParam<DependencyCase> {};

TEST_P(RemoteConfigDependencyTest, StatusComesFromTheSettingsAndAFailureKeepsTheDefaults) {
  SdkWorld w;
  BuildSettings::Set("sdk.remoteConfig.dependency", GetParam().setting);
  // The remote value contradicts the default of true, so reading this key tells which of the two
  // is in force.
  BuildSettings::Set("sdk.remoteConfig.values", {{"TMX447_appopen_newsession", false}});
  RemoteConfigService& service = RemoteConfigService::Current();
  std::optional<DependencyStatus> status;
  service.CheckAndFixDependencies([&status](DependencyStatus s) { status = s; });
  EXPECT_FALSE(status.has_value());
  w.Frames(1);
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(*status, GetParam().expected);

  service.SetDefaults(kDefaults);
  std::optional<TaskOutcome> outcome;
  service.Fetch(0s, [&outcome](TaskOutcome o) { outcome = o; });
  // Two frames suffice because the values come from the settings and no network is involved.
  w.Frames(2);
  ASSERT_TRUE(outcome.has_value());
  service.Activate();
  const bool available = GetParam().expected == DependencyStatus::Available;
  EXPECT_EQ(outcome->completed(), available);
  // If available, the remote false is active; otherwise the fetch failed and the default true
  // remains, hence the negation.
  EXPECT_EQ(service.GetBool("TMX447_appopen_newsession"), !available);
  // The remote values lack this key, so the default holds in both cases.
  EXPECT_EQ(service.GetLong("TMX447_interstitial_countdown"), 60);
}

// An unrecognised word such as "no-such-status" counts as available.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemoteConfigDependencyTest,
    ::testing::Values(DependencyCase{"available", DependencyStatus::Available},
                      DependencyCase{"missing", DependencyStatus::UnavailableMissing},
                      DependencyCase{"updateRequired", DependencyStatus::UnavailableUpdateRequired},
                      DependencyCase{"other", DependencyStatus::UnavailableOther},
                      DependencyCase{"no-such-status", DependencyStatus::Available}),
    [](const auto& info) {
      std::string name = info.param.setting;
      // GoogleTest does not accept hyphens in test names, so "no-such-status" becomes
      // "nosuchstatus".
      std::erase(name, '-');
      return name;
    });

TEST_F(RemoteConfigTest, FetchesFromAnAddressAndReadsTheActivatedValues) {
  LocalJsonServer server;
  // Mixes a real bool, a number written as a string, a word that is no bool, and two keys that
  // have no default.
  server.Respond(200, R"({"TMX447_appopen_newsession": false, "TMX447_interstitial_countdown": "45",
                         "TMX447_play_interstitial": "maybe", "ratio": 0.25, "name": "blue"})");
  BuildSettings::Set("sdk.remoteConfig.address", server.Url());
  RemoteConfigService& service = RemoteConfigService::Current();
  service.SetDefaults(kDefaults);
  const auto outcome = FetchAndWait(service);
  ASSERT_TRUE(outcome.has_value());
  EXPECT_TRUE(outcome->completed());
  EXPECT_EQ(service.info().lastFetchStatus, LastFetchStatus::Success);
  EXPECT_EQ(service.info().fetchTime, Time::UtcNow());
  EXPECT_EQ(server.requests(), 1);

  // Fetched values wait for the activation.
  EXPECT_TRUE(service.GetBool("TMX447_appopen_newsession"));
  service.Activate();
  EXPECT_FALSE(service.GetBool("TMX447_appopen_newsession"));
  EXPECT_EQ(service.GetValue("TMX447_appopen_newsession").source(), ValueSource::RemoteValue);
  // The string "45" is converted on reading and replaces the default 60.
  EXPECT_EQ(service.GetLong("TMX447_interstitial_countdown"), 45);
  EXPECT_DOUBLE_EQ(service.GetDouble("ratio"), 0.25);
  EXPECT_EQ(service.GetString("name"), "blue");
  // A remote value that does not convert reads as the default.
  EXPECT_TRUE(service.GetBool("TMX447_play_interstitial"));
  // The three sources in order of preference: activated remote value, then default, then the
  // static zero value for a key that neither side knows.
  EXPECT_EQ(service.GetValue("TMX447_appopen_background").source(), ValueSource::DefaultValue);
  EXPECT_TRUE(service.GetBool("TMX447_appopen_background"));
  EXPECT_EQ(service.GetValue("unknown").source(), ValueSource::StaticValue);
  EXPECT_EQ(service.GetLong("unknown"), 0);
}

TEST_F(RemoteConfigTest, AFailedDownloadIsAnErrorAndKeepsTheValues) {
  LocalJsonServer server;
  BuildSettings::Set("sdk.remoteConfig.address", server.Url());
  RemoteConfigService& service = RemoteConfigService::Current();
  service.SetDefaults(kDefaults);

  // Three different failures: an error status with a valid body, a body that is not JSON, and
  // valid JSON that is not an object.
  for (const auto& [status, body] :
       {std::pair{500, std::string("{}")}, std::pair{200, std::string("not json")},
        std::pair{200, std::string("[1, 2]")}}) {
    server.Respond(status, body);
    const auto outcome = FetchAndWait(service);
    ASSERT_TRUE(outcome.has_value());
    EXPECT_TRUE(outcome->faulted) << body;
    EXPECT_EQ(service.info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(service.info().lastFetchFailureReason, FetchFailureReason::Error);
    // Activating after a failed fetch must not disturb the defaults.
    service.Activate();
    EXPECT_EQ(service.GetLong("TMX447_interstitial_countdown"), 60);
  }
  // Only the two answers with status 200 get as far as the body check; the 500 is turned down
  // before it.
  EXPECT_EQ(w.log().CountContaining("not a JSON object"), 2);
  EXPECT_EQ(w.log().CountContaining(server.Url()), 0);
}

TEST_F(RemoteConfigTest, AFetchSoonAfterASuccessfulOneIsThrottled) {
  BuildSettings::Set("sdk.remoteConfig.values", {{"TMX447_interstitial_countdown", 30}});
  BuildSettings::Set("sdk.remoteConfig.throttleSeconds", 60);
  RemoteConfigService& service = RemoteConfigService::Current();
  ASSERT_TRUE(FetchAndWait(service)->completed());
  const auto firstFetch = service.info().fetchTime;

  // One second short of the 60 s window, so this fetch is refused.
  Time::AdvanceUtc(59s);
  EXPECT_TRUE(FetchAndWait(service)->faulted);
  EXPECT_EQ(service.info().lastFetchStatus, LastFetchStatus::Failure);
  EXPECT_EQ(service.info().lastFetchFailureReason, FetchFailureReason::Throttled);
  EXPECT_EQ(service.info().throttledEndTime, firstFetch + 60s);
  // A refused fetch leaves the time of the last successful one alone, so repeated attempts do not
  // extend the window.
  EXPECT_EQ(service.info().fetchTime, firstFetch);

  // 59 + 1 = 60 s reaches the end time exactly, and the fetch is already allowed there.
  Time::AdvanceUtc(1s);
  EXPECT_TRUE(FetchAndWait(service)->completed());
  EXPECT_EQ(service.info().lastFetchStatus, LastFetchStatus::Success);
  service.Activate();
  EXPECT_EQ(service.GetLong("TMX447_interstitial_countdown"), 30);
}

TEST_F(RemoteConfigTest, WithoutValuesOrAddressAFetchSucceedsAndTheDefaultsStay) {
  RemoteConfigService& service = RemoteConfigService::Current();
  EXPECT_EQ(service.info().lastFetchStatus, LastFetchStatus::Pending);
  service.SetDefaults(kDefaults);
  ASSERT_TRUE(FetchAndWait(service)->completed());
  std::optional<TaskOutcome> activated;
  service.Activate([&activated](TaskOutcome o) { activated = o; });
  // The continuation of Activate follows the same rule as that of Fetch: it runs on a later frame.
  EXPECT_FALSE(activated.has_value());
  w.Frames(1);
  EXPECT_TRUE(activated.has_value());
  for (const char* key :
       {"TMX447_appopen_newsession", "TMX447_appopen_background", "TMX447_play_interstitial"}) {
    EXPECT_TRUE(service.GetBool(key)) << key;
  }
  EXPECT_EQ(service.GetLong("TMX447_interstitial_countdown"), 60);
}

TEST_F(RemoteConfigTest, AYoungCacheIsServedAndACancelledFetchSaysSo) {
  LocalJsonServer server;
  server.Respond(200, R"({"a": 1})");
  BuildSettings::Set("sdk.remoteConfig.address", server.Url());
  RemoteConfigService& service = RemoteConfigService::Current();
  ASSERT_TRUE(FetchAndWait(service, 3600s)->completed());
  Time::AdvanceUtc(10s);
  // The values are 10 s old and up to 3600 s is accepted, so the fetch completes from the cache
  // and the server still counts one request.
  ASSERT_TRUE(FetchAndWait(service, 3600s)->completed());
  EXPECT_EQ(server.requests(), 1);

  std::optional<TaskOutcome> outcome;
  service.Fetch(0s, [&outcome](TaskOutcome o) { outcome = o; });
  // Cancelled before a frame has run. The continuation is still called, with canceled set, so a
  // waiting caller is not left hanging.
  service.CancelFetch();
  w.Frames(1);
  ASSERT_TRUE(outcome.has_value());
  EXPECT_TRUE(outcome->canceled);
  EXPECT_FALSE(service.fetchPending());
}

TEST(RemoteConfigValueTest, ConversionsOfRemoteValues) {
  // An empty optional means that the conversion must refuse the value.
  struct Case {
    nlohmann::json value;
    std::optional<bool> asBool;
    std::optional<std::int64_t> asLong;
  };
  // Numbers convert to bool but bools do not convert to a long. "12.9" is cut to 12, " 5" fails on
  // its leading space, and 1e300 is true as a bool but too large for 64 bits.
  const Case cases[] = {
      {true, true, std::nullopt},
      {"TRUE", true, std::nullopt},
      {"off", false, std::nullopt},
      {1, true, 1},
      {0.0, false, 0},
      {"60", std::nullopt, 60},
      {"-7", std::nullopt, -7},
      {"12.9", std::nullopt, 12},
      {"abc", std::nullopt, std::nullopt},
      {" 5", std::nullopt, std::nullopt},
      {1e300, true, std::nullopt},
      {nullptr, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    bool b = false;
    std::int64_t l = 0;
    // Folds the success flag and the output into one optional, so a single comparison checks both.
    EXPECT_EQ(ConfigValue::ToBool(c.value, b) ? std::optional(b) : std::nullopt, c.asBool)
        << c.value.dump();
    EXPECT_EQ(ConfigValue::ToLong(c.value, l) ? std::optional(l) : std::nullopt, c.asLong)
        << c.value.dump();
  }
}

}  // namespace
}  // namespace engine::test

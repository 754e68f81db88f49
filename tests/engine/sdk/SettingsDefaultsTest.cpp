/*
 * Loads the settings file from the source tree and checks that the ad, remote config and review
 * services read it without a logged complaint, then compares the resulting behaviour with the
 * expected defaults. The services are fetched after the load and before the log is counted, so
 * complaints raised while they are fetched are included.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/BuildSettings.h"
#include "engine/sdk/AppOpenAdSdk.h"
#include "engine/sdk/MediationSdk.h"
#include "engine/sdk/RemoteConfigService.h"
#include "engine/sdk/ReviewManager.h"
#include "tests/engine/sdk/SdkTestSupport.h"

namespace engine::test {
namespace {

// The shipped settings make the game run complete and offline: ads fill, nothing fails.
TEST(SdkSettingsDefaultsTest, TheShippedSettingsAreReadWithoutComplaint) {
  SdkWorld w;
  const std::filesystem::path source = SKYRAMP_SOURCE_ROOT;
  std::string error;
  ASSERT_TRUE(BuildSettings::LoadFile(source / "assets/settings.json", error)) << error;
  MediationSdk& mediation = MediationSdk::Current();
  // The returned object is not needed; the call is here so that the log check below covers it.
  AppOpenAdSdk::Current();
  RemoteConfigService& remote = RemoteConfigService::Current();
  ReviewService::Current();
  EXPECT_EQ(w.log().CountContaining("Settings:"), 0);

  for (const MediationAdUnit unit :
       {MediationAdUnit::Banner, MediationAdUnit::Interstitial, MediationAdUnit::RewardedVideo}) {
    AdFormatBehaviour& b = mediation.behaviour(unit);
    EXPECT_EQ(b.fill.pattern(), "y");
    EXPECT_EQ(b.loadFailure.pattern(), "n");
    EXPECT_EQ(b.showFailure.pattern(), "n");
    EXPECT_FLOAT_EQ(b.latencySeconds, 0.5f);
  }
  EXPECT_FLOAT_EQ(mediation.behaviour(MediationAdUnit::RewardedVideo).videoSeconds, 5.0f);

  // Starts empty, so the comparison below fails when the callback has not run within one frame as
  // well as when it reports another status.
  std::optional<DependencyStatus> status;
  remote.CheckAndFixDependencies([&status](DependencyStatus s) { status = s; });
  w.Frames(1);
  EXPECT_EQ(status, DependencyStatus::Available);
}

}  // namespace
}  // namespace engine::test

// The start scene's advertising objects, built from the settings, and the log of a start-up.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdMob_Korvel.h"
#include "ads/AdServices.h"
#include "ads/AdmobAppOpen.h"
#include "ads/AdsIds_Korvel.h"
#include "ads/Lovin_Korvel.h"
#include "ads/PardoAdsManager.h"
#include "ads/RemoteConfigHolder.h"
#include "ads/RewardedAdsController.h"
#include "engine/core/BuildSettings.h"
#include "engine/core/SceneManager.h"
#include "engine/sdk/AppOpenAdSdk.h"
#include "tests/ads/AdsFixture.h"

namespace game::test {
namespace {

// Supplies a distinct value for each setting, so a value that lands in the wrong component shows
// up in the assertions.
class AdServicesTest : public AdsTest {
 protected:
  void SetUp() override {
    // Both keys contain the word "secret", which lets the start-up test search the whole log for a
    // leak with one substring.
    engine::BuildSettings::Set("ads.mediation.appKey", "mediation-secret");
    engine::BuildSettings::Set("ads.ids.rewarded", "unit/rewarded");
    engine::BuildSettings::Set("ads.ids.extraNetworkSdkKey", "network-secret");
    engine::BuildSettings::Set("ads.ids.bannerPosition", "Center");
    // Deliberately not a valid size, to exercise the fallback. The position above it is valid and
    // must be taken as given.
    engine::BuildSettings::Set("ads.ids.bannerSize", "NoSuchSize");
    engine::BuildSettings::Set("ads.appOpen.startupUnit", "unit/start");
    engine::BuildSettings::Set("ads.appOpen.backgroundUnit", "unit/background");
  }
};

// Calls the builder twice in a row before any frame runs, so the second call has to recognise
// objects that were created only a moment earlier. The counts of one prove it added no copies, and
// the remaining checks follow each setting to the static or member that receives it.
TEST_F(AdServicesTest, BuildsEachObjectOnceFromTheSettings) {
  CreateAdServices();
  CreateAdServices();
  w().Frames(2);
  ASSERT_NE(PardoAdsManager::instance, nullptr);
  ASSERT_NE(RewardedAdsController::Instance, nullptr);
  ASSERT_NE(AdmobAppOpen::instance, nullptr);
  ASSERT_NE(RemoteConfigHolder::instance, nullptr);
  EXPECT_EQ(engine::GameObject::FindObjectsOfType<PardoAdsManager>(true).size(), 1u);
  EXPECT_EQ(engine::GameObject::FindObjectsOfType<AdsIds_Korvel>(true).size(), 1u);
  EXPECT_EQ(engine::GameObject::FindObjectsOfType<AdMob_Korvel>(true).size(), 1u);
  EXPECT_EQ(engine::GameObject::FindObjectsOfType<Lovin_Korvel>(true).size(), 1u);
  EXPECT_EQ(PardoAdsManager::appKey, "mediation-secret");
  EXPECT_EQ(AdMob_Korvel::rewardedAdID, "unit/rewarded");
  EXPECT_EQ(AdMob_Korvel::bannerPosition, BannerPosition::Center);
  // The unknown size ends up as SmartBanner, and the log must name the offending setting so that a
  // typing mistake can be found.
  EXPECT_EQ(AdMob_Korvel::bannerSize, BannerSize::SmartBanner);
  EXPECT_GE(log().CountContaining("ads.ids.bannerSize"), 1);
  EXPECT_EQ(Lovin_Korvel::sdkKey, "network-secret");
  EXPECT_EQ(AdmobAppOpen::instance->APPOPEN_Background_AD_UNIT_ID, "unit/background");
  // Persistence is checked on the object flag here; the scene-load test below checks the effect.
  EXPECT_TRUE(PardoAdsManager::instance->gameObject().survivesSceneLoad());
  EXPECT_TRUE(RewardedAdsController::Instance->gameObject().survivesSceneLoad());
  EXPECT_TRUE(AdmobAppOpen::instance->gameObject().survivesSceneLoad());
  EXPECT_TRUE(RemoteConfigHolder::instance->gameObject().survivesSceneLoad());
}

// Pins the exact wording of the start-up log and that each line appears once, so a doubled
// initialisation or callback fails as well as a missing one.
TEST_F(AdServicesTest, StartUpLogsTheQuotedLinesAndNoSecret) {
  // The start-up app-open ad stays on screen while the lines are read.
  engine::BuildSettings::Set("sdk.ads.appOpen.videoLength", 5);
  CreateAdServices();
  // One second is enough for the start-up sequence and well short of the 5 second ad, so the ad
  // must still be showing when it is checked.
  w().Seconds(1.0f);
  ASSERT_TRUE(engine::AppOpenAdSdk::Current().showing());
  const std::vector<std::string> lines = {
      "Starging",
      "RemoteConfig !",
      "RemoteConfig configured and ready22222222!",
      "RemoteConfig configured and ready!",
      "Fetching data...",
      "Fetch completed successfully!",
      "APPOPENNS_VAL=True",
      "APPOPENBG_VAL=True",
      "Inter_VAL=True",
      "Inter_Timer_VAL=60",
      "LOADING THE AD",
      "ShowADifAvailable",
      "Displayedappopenad",
      "PardoAdsManager --> Callback: BannerAdLoadedEvent()",
      "PardoAdsManager --> Callback: InterstitialAdReadyEvent()",
      "PardoAdsManager --> Callback: RewardedVideoAvailabilityChangedEvent() available:True",
  };
  for (const std::string& line : lines) EXPECT_EQ(log().Count(line), 1) << line;
  // Only the fixed beginning is matched, because the fetch time that follows differs between runs.
  EXPECT_EQ(log().CountContaining("Remote data loaded and ready (last fetch time "), 1);
  EXPECT_EQ(log().CountContaining("secret"), 0);
  // The start-up ad must come from the start-up unit, not from the background unit that is also
  // configured.
  EXPECT_EQ(engine::AppOpenAdSdk::Current().lastLoadedUnit(), "unit/start");
}

// Goes from the start scene to an empty one and back. Comparing the manager pointer, and not just
// testing it for null, tells a surviving object from one that was destroyed and built again.
TEST_F(AdServicesTest, TheObjectsSurviveASceneLoad) {
  engine::SceneManager::Register({0, {"Start"}, [] { CreateAdServices(); }});
  // This scene builds nothing, so whatever is found after loading it must have been carried over.
  engine::SceneManager::Register({1, {"Services"}, [] {}});
  engine::SceneManager::LoadScene(0);
  w().Frames(2);
  PardoAdsManager* manager = PardoAdsManager::instance;
  ASSERT_NE(manager, nullptr);
  engine::SceneManager::LoadScene(1);
  w().Frames(2);
  EXPECT_EQ(PardoAdsManager::instance, manager);
  EXPECT_NE(RewardedAdsController::Instance, nullptr);
  EXPECT_NE(AdmobAppOpen::instance, nullptr);
  EXPECT_NE(RemoteConfigHolder::instance, nullptr);
  EXPECT_NE(engine::GameObject::FindObjectOfType<Lovin_Korvel>(true), nullptr);

  // Back at the start scene: the builder finds the survivors and adds no copies.
  engine::SceneManager::LoadScene(0);
  w().Frames(2);
  EXPECT_EQ(PardoAdsManager::instance, manager);
  EXPECT_EQ(engine::GameObject::FindObjectsOfType<PardoAdsManager>(true).size(), 1u);
  EXPECT_EQ(engine::GameObject::FindObjectsOfType<Lovin_Korvel>(true).size(), 1u);
}

}  // namespace
}  // namespace game::test

// The mediation manager's own behaviour: one instance, start-up requests, interstitial and
// banner handling and the log lines of its callbacks; plus the further network's receiver and
// the identifiers handed out at start-up.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ads/AdMob_Korvel.h"
#include "ads/AdsIds_Korvel.h"
#include "ads/Lovin_Korvel.h"
#include "ads/Native_AdsController.h"
#include "ads/PardoAdsManager.h"
#include "ads/RewardedAdCodes.h"
#include "common/GlobalConstant.h"
#include "common/PrefKeys.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/BuildSettings.h"
#include "engine/core/ConstructionScope.h"
#include "engine/sdk/InterstitialNetworkSdk.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/Data_Korvel.h"
#include "tests/ads/AdsFixture.h"

namespace game::test {
namespace {

using engine::MediationAdUnit;

// Drives the mediation manager through a simulated ad SDK and checks its load requests, flags and
// log lines, then covers a second network's message receiver and the component that hands out ad
// identifiers. Tests set fill, show failure, reachability and remote values before they create the
// component under test, because its start-up already requests ads or reads settings. SDK results
// can arrive on later frames, so the tests advance the world before they look at them. The manager
// is reached through its static instance, the identifiers through static fields of the classes
// that receive them.
class PardoAdsManagerTest : public AdsTest {};

TEST_F(PardoAdsManagerTest, StartsTheSdkWithABannerAndAnInterstitial) {
  CreateManager("key-1");
  w().Frames(3);
  EXPECT_TRUE(sdk().initialised());
  EXPECT_EQ(PardoAdsManager::appKey, "key-1");
  // One request per unit after three frames shows that neither start-up nor the load callbacks ask
  // twice for the same ad.
  EXPECT_EQ(sdk().loadRequests(MediationAdUnit::Banner), 1);
  EXPECT_EQ(sdk().loadRequests(MediationAdUnit::Interstitial), 1);
  EXPECT_TRUE(PardoAdsManager::instance->_isBannerAvailable);
  EXPECT_TRUE(PardoAdsManager::instance->_isRewardedAvailable);
  EXPECT_TRUE(sdk().bannerVisible());
  EXPECT_EQ(log().Count("PardoAdsManager --> Callback: BannerAdLoadedEvent()"), 1);
  EXPECT_EQ(log().Count("PardoAdsManager --> Callback: InterstitialAdReadyEvent()"), 1);
  EXPECT_EQ(log().Count("PardoAdsManager --> Callback: RewardedVideoAvailabilityChangedEvent() "
                        "available:True"),
            1);
  // The key is a secret of the build.
  EXPECT_EQ(log().CountContaining("key-1"), 0);
}

TEST_F(PardoAdsManagerTest, ASecondManagerDestroysItselfButLeavesItsKey) {
  CreateManager("first");
  PardoAdsManager* first = PardoAdsManager::instance;
  CreateManager("second");
  EXPECT_EQ(PardoAdsManager::instance, first);
  // The key is static and ends up as the second one, although the first instance is the one that
  // survives.
  EXPECT_EQ(PardoAdsManager::appKey, "second");
  EXPECT_EQ(engine::GameObject::FindObjectsOfType<PardoAdsManager>(true).size(), 1u);
  // Still 1: the duplicate gave way before it requested a banner of its own.
  EXPECT_EQ(sdk().loadRequests(MediationAdUnit::Banner), 1);
}

TEST_F(PardoAdsManagerTest, WithNothingReadyEachShowRequestsALoad) {
  // Has to be set before CreateManager(), because start-up already requests an interstitial and
  // would otherwise get one.
  sdk().behaviour(MediationAdUnit::Interstitial).fill = engine::OutcomePattern::Never();
  CreateManager();
  // Taken after start-up, which makes a request of its own. The two shows must add exactly two: if
  // the count is 1 here, it has to be 3 below.
  const int before = sdk().loadRequests(MediationAdUnit::Interstitial);
  PardoAdsManager::instance->showInterstitialAd();
  PardoAdsManager::instance->showInterstitialAd();
  w().Frames(2);
  EXPECT_EQ(sdk().loadRequests(MediationAdUnit::Interstitial), before + 2);
  EXPECT_FALSE(sdk().showing());
  EXPECT_GE(log().Count("PardoAdsManager --> Callback: InterstitialAdLoadFailedEvent()"), 1);
}

TEST_F(PardoAdsManagerTest, AClosedInterstitialIsLoggedAndTheNextOneRequested) {
  CreateManager();
  // With no ad ready, the show would turn into a load request and the counts below would mean
  // something else.
  ASSERT_TRUE(sdk().IsInterstitialReady());
  const int before = sdk().loadRequests(MediationAdUnit::Interstitial);
  PardoAdsManager::instance->showInterstitialAd();
  PlayOutAds();
  for (const char* line : {"PardoAdsManager --> Callback: InterstitialAdOpenedEvent()",
                           "PardoAdsManager --> Callback: InterstitialAdShowSucceededEvent()",
                           "PardoAdsManager --> Callback: InterstitialAdClosedEvent()"}) {
    EXPECT_EQ(log().Count(line), 1) << line;
  }
  // Nothing in the test asks for another ad, so the one extra request follows from the first ad
  // having played out.
  EXPECT_EQ(sdk().loadRequests(MediationAdUnit::Interstitial), before + 1);
  w().Frames(2);
  EXPECT_TRUE(sdk().IsInterstitialReady());
}

TEST_F(PardoAdsManagerTest, FailuresAreLoggedWithTheirError) {
  sdk().behaviour(MediationAdUnit::Banner).fill = engine::OutcomePattern::Never();
  // Only showing fails here. The interstitial still loads, so the show below gets as far as the
  // show error instead of ending as a missing ad.
  sdk().behaviour(MediationAdUnit::Interstitial).showFailure = engine::OutcomePattern::Always();
  CreateManager();
  // Matches part of the line, so text after the code does not matter, while the count of 1 still
  // rules out a second failure line.
  EXPECT_EQ(log().CountContaining("VelmorAdsManager --> Callback: BannerAdLoadFailedEvent() "
                                  "error: code: 509"),
            1);
  PardoAdsManager::instance->showInterstitialAd();
  w().Frames(2);
  EXPECT_EQ(log().CountContaining(
                "PardoAdsManager --> Callback: InterstitialAdShowFailedEvent() error: code: 524"),
            1);
}

TEST_F(PardoAdsManagerTest, ADestroyedBannerIsRequestedAgainNotRedisplayed) {
  CreateManager();
  PardoAdsManager& manager = *PardoAdsManager::instance;
  // Hiding keeps the loaded banner, so showing it again costs no request. Destroying clears the
  // availability flag, so the next show has to load: the request count goes 1, 1, 2.
  manager.hideBannerAd();
  EXPECT_FALSE(sdk().bannerVisible());
  manager.showBannerAd();
  EXPECT_TRUE(sdk().bannerVisible());
  EXPECT_EQ(sdk().loadRequests(MediationAdUnit::Banner), 1);

  manager.destroyBannerAd();
  EXPECT_FALSE(manager._isBannerAvailable);
  manager.showBannerAd();
  EXPECT_EQ(sdk().loadRequests(MediationAdUnit::Banner), 2);
  // Gives the new load time to report back, which is what sets the flag again.
  w().Frames(2);
  EXPECT_TRUE(manager._isBannerAvailable);
}

TEST_F(PardoAdsManagerTest, TheAdMobFacadeForwardsToTheManager) {
  AdMob_Korvel::ShowInterstitial();  // no manager yet: nothing happens
  AdMob_Korvel::HideBanner();
  CreateManager();
  AdMob_Korvel::DestroyBanner();
  // Through the facade the banner goes out of sight but stays loaded in the SDK, so this call acts
  // as a hide.
  EXPECT_TRUE(sdk().bannerLoaded());
  EXPECT_FALSE(sdk().bannerVisible());
  AdMob_Korvel::HandleInterstitialClosed();
  EXPECT_TRUE(log().Contains("HandleInterstitialClosed event received"));
}

TEST_F(PardoAdsManagerTest, ThePauseStateReachesTheSdk) {
  CreateManager();
  w().world().SetApplicationPaused(true);
  EXPECT_TRUE(sdk().applicationPausedFlag());
  // The way back matters as much: a flag that was only ever set would pass the first check and
  // fail here.
  w().world().SetApplicationPaused(false);
  EXPECT_FALSE(sdk().applicationPausedFlag());
}

// Sets up the receiver with the core services and creates no mediation manager, so a grant in
// these tests comes from the network's own message.
class LovinTest : public AdsTest {
 protected:
  void SetUp() override {
    CreateCoreServices();
    engine::GameObject::Create("Lovin_Korvel").AddComponent<Lovin_Korvel>();
    w().Frames(1);
  }
  engine::InterstitialNetworkSdk& network() { return engine::InterstitialNetworkSdk::Current(); }
};

TEST_F(LovinTest, AnApprovedRewardEntersTheDispatchOnline) {
  int grants = 0;
  engine::GameObject& screen = engine::GameObject::Create("Screen");
  auto& owner = screen.AddComponent<engine::Component>();
  Data_Korvel::RegisterReward(RewardedAdCode::kLevelSelectionCoins, owner, [&grants] { ++grants; });

  // The dispatch finds the grant by this code, so it has to be stored before the message arrives.
  GlobalConstant::watchvideo = RewardedAdCode::kLevelSelectionCoins;
  SetReachable(false);
  // The message has extra text after its keyword, so a comparison with the whole string would miss
  // it.
  network().SendEvent("REWARDAPPROVEDINFO placement");
  w().Frames(2);
  EXPECT_EQ(grants, 0);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(PrefKeys::RewardedAdNote));

  SetReachable(true);
  // The code is not stored again before this second message. The grant therefore also shows that
  // the offline message left the code in place.
  network().SendEvent("REWARDAPPROVEDINFO placement");
  w().Frames(2);
  EXPECT_EQ(grants, 1);
  EXPECT_EQ(engine::PlayerPrefs::GetString(PrefKeys::RewardedAdNote), "rewarded ad is called");
}

TEST_F(LovinTest, DisplayedAdsSetTheVolumeOtherMessagesDoNothing) {
  engine::PlayerPrefs::SetInt(PrefKeys::Sound, 1);
  for (const char* ev : {"HIDDENINTER", "VIDEOSTOPPED", "LOADEDINTER", "LOADFAILED"}) {
    // 1.0 is a volume that neither Sound setting produces (0.5 when on, 0 when off), so a change
    // by one of these messages would show.
    engine::AudioListener::SetVolume(1.0f);
    network().SendEvent(ev);
    w().Frames(2);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f) << ev;
  }
  for (const char* ev : {"DISPLAYEDINTER", "VIDEOBEGAN"}) {
    // Reset for each message, or the second would find the 0.5 left by the first and pass without
    // doing anything.
    engine::AudioListener::SetVolume(1.0f);
    network().SendEvent(ev);
    w().Frames(2);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.5f) << ev;
  }
  engine::PlayerPrefs::SetInt(PrefKeys::Sound, 0);
  network().SendEvent("DISPLAYEDINTER");
  w().Frames(2);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
}

class AdsIdsTest : public AdsTest {
 protected:
  AdsIds_Korvel& CreateIds() {
    // The fields are filled after AddComponent, yet the ids have been handed on when this method
    // returns. The scope therefore has to hold back the component's start-up until it ends.
    engine::ConstructionScope scope;
    auto& ids = engine::GameObject::Create("AdsIds_Korvel").AddComponent<AdsIds_Korvel>();
    ids.bannerPosition = BannerPosition::BottomLeft;
    ids.bannerSize = BannerSize::Adaptive;
    ids.adAppId = "app";
    ids.adMobBanner = "banner";
    ids.adMobInterstitial = "inter";
    ids.adMobRewarded = "rewarded";
    ids.adMobNative = "native";
    ids.extraNetworkSdkKey = "network";
    return ids;
  }
  // Call it before CreateIds(), which reads the switches. SetRemote("AdsOn", false) writes the
  // setting sdk.remoteSettings.values.AdsOn.
  static void SetRemote(const char* key, nlohmann::json value) {
    engine::BuildSettings::Set(std::string("sdk.remoteSettings.values.") + key, std::move(value));
  }
};

TEST_F(AdsIdsTest, OnlineTheRemoteSwitchesAreReadAndTheIdsHandedOn) {
  SetRemote("AdPriority0", 4);
  SetRemote("AdPriority4", 0);
  SetRemote("CB_promotion", true);
  SetRemote("BannerView", false);
  SetRemote("AdsOn", false);
  CreateIds();
  EXPECT_EQ(AdsIds_Korvel::AdPriority0, 4);
  // AdPriority1 and StaticAds have no remote value in this test, so they show what applies without
  // one: 1 and true.
  EXPECT_EQ(AdsIds_Korvel::AdPriority1, 1);
  EXPECT_EQ(AdsIds_Korvel::AdPriority4, 0);
  EXPECT_TRUE(AdsIds_Korvel::CB_Promotion);
  EXPECT_FALSE(AdsIds_Korvel::BannerView);
  EXPECT_FALSE(AdsIds_Korvel::AdsOn);
  EXPECT_TRUE(AdsIds_Korvel::StaticAds);

  EXPECT_EQ(AdMob_Korvel::bannerPosition, BannerPosition::BottomLeft);
  EXPECT_EQ(AdMob_Korvel::bannerSize, BannerSize::Adaptive);
  EXPECT_EQ(AdMob_Korvel::appId, "app");
  EXPECT_EQ(AdMob_Korvel::bannerID, "banner");
  EXPECT_EQ(AdMob_Korvel::interstitialID, "inter");
  EXPECT_EQ(AdMob_Korvel::rewardedAdID, "rewarded");
  EXPECT_EQ(Native_AdsController::nativeAdsID, "native");
  EXPECT_EQ(Lovin_Korvel::sdkKey, "network");

  // isAdsOn() reads the two switches again.
  AdsIds_Korvel::AdsOn = true;
  AdsIds_Korvel::StaticAds = false;
  // Both switches were just set to the opposite of what a fresh read gives. AdsOn has a remote
  // false and StaticAds falls back to true, so both must change.
  AdsIds_Korvel::isAdsOn();
  EXPECT_FALSE(AdsIds_Korvel::AdsOn);
  EXPECT_TRUE(AdsIds_Korvel::StaticAds);
}

TEST_F(AdsIdsTest, OfflineThePrioritiesResetAndTheSwitchesKeepTheirValues) {
  SetReachable(false);
  SetRemote("AdPriority0", 4);
  SetRemote("BannerView", false);
  // Values that start-up has to undo: 9 must go back to 2 and CB_Promotion to false.
  AdsIds_Korvel::AdPriority2 = 9;
  AdsIds_Korvel::CB_Promotion = true;
  CreateIds();
  EXPECT_EQ(AdsIds_Korvel::AdPriority0, 0);
  EXPECT_EQ(AdsIds_Korvel::AdPriority2, 2);
  EXPECT_FALSE(AdsIds_Korvel::CB_Promotion);
  // The remote false is not read while offline, so the switch keeps the true it had.
  EXPECT_TRUE(AdsIds_Korvel::BannerView);
  EXPECT_TRUE(AdsIds_Korvel::AdsOn);
  EXPECT_TRUE(AdsIds_Korvel::StaticAds);
  EXPECT_EQ(AdMob_Korvel::rewardedAdID, "rewarded");  // handed on all the same
}

}  // namespace
}  // namespace game::test

// The rewarded path end to end: an offer stores its code, the video plays in the simulated
// SDK, the reward callback enters the dispatch, and the store panel's grant runs exactly once.

#include <gtest/gtest.h>

#include "ads/AdMob_Korvel.h"
#include "ads/IAPPanel.h"
#include "ads/PardoAdsManager.h"
#include "ads/RewardedAdCodes.h"
#include "ads/RewardedAdsController.h"
#include "common/DatabaseManager.h"
#include "common/GlobalConstant.h"
#include "common/PrefKeys.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/ConstructionScope.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "services/Data_Korvel.h"
#include "tests/ads/AdsFixture.h"

namespace game::test {
namespace {

// Plays rewarded videos in the simulated SDK and checks that each pays its store offer once or not
// at all. Pressing an offer stores its number in the panel and a code in
// GlobalConstant::watchvideo. When the SDK raises its reward event, the dispatch uses the code to
// reach the panel's grant and sets it back to 0. The panel counts the videos of offers two and
// three in PlayerPrefs and pays when the count is full. Set-up builds the services, the controller
// and the manager in that order and waits for a loaded video.
constexpr const char* kNoRewarded =
    "PardoAdsManager --> showRewardedVideoAdVelmor() no rewarded available";

class RewardedFlowTest : public AdsTest {
 protected:
  void SetUp() override {
    CreateCoreServices();
    {
      // The inner block ends this scope before the manager is created, so the controller's
      // start-up is not held back any longer by then.
      engine::ConstructionScope scope;
      engine::GameObject::Create("RewardedAdsController").AddComponent<RewardedAdsController>();
    }
    CreateManager();
    ASSERT_TRUE(RunUntil([this] { return sdk().IsRewardedVideoAvailable(); }));
  }

  IAPPanel& CreatePanel() {
    engine::GameObject& canvas = engine::UiFactory::CreateCanvas();
    engine::GameObject& object = engine::GameObject::Create("IAPPanel");
    object.transform().SetParent(&canvas.transform(), false);
    IAPPanel& panel = object.AddComponent<IAPPanel>();
    panel.coinsText = engine::UiFactory::CreateText(object.transform(), "CoinsText", "");
    panel.reward1Text = engine::UiFactory::CreateText(object.transform(), "Reward1Text", "");
    panel.reward2Text = engine::UiFactory::CreateText(object.transform(), "Reward2Text", "");
    panel.reward3Text = engine::UiFactory::CreateText(object.transform(), "Reward3Text", "");
    panel.OnEnable();  // the texts were assigned after the panel was enabled
    return panel;
  }

  /// One rewarded video for the offer, watched to its end.
  void Watch(IAPPanel& panel, int offer) {
    switch (offer) {
      case 1:
        panel.BuyCoinPack1();
        break;
      case 2:
        panel.BuyCoinPack2();
        break;
      default:
        panel.BuyCoinPack3();
        break;
    }
    PlayOutAds();
    // Waits for the next video, so that Watch() can be called again straight away. A failed ASSERT
    // leaves only this helper, and the calling test carries on.
    ASSERT_TRUE(RunUntil([this] { return sdk().IsRewardedVideoAvailable(); }));
  }

  static int Coins() { return Pref(PrefKeys::Coins); }
};

TEST_F(RewardedFlowTest, OfferTwoPaysOnTheFifthVideoAndRestartsItsCount) {
  IAPPanel& panel = CreatePanel();
  for (int video = 1; video <= 4; ++video) {
    Watch(panel, 2);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Pref(PrefKeys::Video2Count), video);
    EXPECT_EQ(panel.reward2Text->text(), std::to_string(video) + " / 5");
  }
  Watch(panel, 2);
  EXPECT_EQ(Coins(), 4000);
  // The balance lives in the preferences, in DatabaseManager and on the label, and a payout has to
  // reach all three.
  EXPECT_EQ(DatabaseManager::instance->coins, 4000);
  EXPECT_EQ(panel.coinsText->text(), "4000");
  EXPECT_EQ(panel.reward2Text->text(), "0 / 5");
  EXPECT_EQ(Pref(PrefKeys::Video2Count), 0);
  // The line is logged for each rewarded video, not for each payout, so it appears five times for
  // one payment.
  EXPECT_EQ(log().Count("reward is given"), 5);
  EXPECT_EQ(log().CountContaining("RewardedVideoAdRewardedEvent() placement: "), 5);
}

TEST_F(RewardedFlowTest, OfferThreeKeepsItsProgressAcrossARestart) {
  // A starting balance shows that the payout is added and does not replace it: 100 + 20000 =
  // 20100.
  engine::PlayerPrefs::SetInt(PrefKeys::Coins, 100);
  IAPPanel* panel = &CreatePanel();
  for (int video = 0; video < 9; ++video) Watch(*panel, 3);
  EXPECT_EQ(Pref(PrefKeys::Video3Count), 9);
  EXPECT_EQ(Coins(), 100);

  // The frame lets the destruction finish. The new panel can then only know the count of 9 from
  // the preferences.
  engine::Object::Destroy(panel->gameObject());
  w().Frames(1);
  panel = &CreatePanel();
  EXPECT_EQ(panel->v3Count, 9);
  EXPECT_EQ(panel->reward3Text->text(), "9 / 10");
  Watch(*panel, 3);
  EXPECT_EQ(Coins(), 20100);
  EXPECT_EQ(Pref(PrefKeys::Video3Count), 0);
}

TEST_F(RewardedFlowTest, OfferOnePaysFiveHundredAndSetsTheVolumeFromSound) {
  engine::PlayerPrefs::SetInt(PrefKeys::Sound, 1);
  IAPPanel& panel = CreatePanel();
  EXPECT_EQ(panel.reward1Text->text(), "0 / 1");
  Watch(panel, 1);
  EXPECT_EQ(Coins(), 500);
  EXPECT_TRUE(log().Contains("reward is given 500 coins"));
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.5f);

  // The volume follows Sound anew with each video: 1 gives 0.5 and 0 gives silence. The coins go
  // from 500 to 1000 because offer one pays every time.
  engine::PlayerPrefs::SetInt(PrefKeys::Sound, 0);
  Watch(panel, 1);
  EXPECT_EQ(Coins(), 1000);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
}

TEST_F(RewardedFlowTest, ARequestWithoutACodeNeverPaysThePreviousOfferAgain) {
  IAPPanel& panel = CreatePanel();
  Watch(panel, 1);
  ASSERT_EQ(Coins(), 500);
  // This reset keeps the next two videos from paying: currentReward alone is not enough without a
  // code.
  EXPECT_EQ(GlobalConstant::watchvideo, 0);

  // The direct requests set no code: their videos grant nothing.
  panel.ShowRewardedAd();
  PlayOutAds();
  ASSERT_TRUE(RunUntil([this] { return sdk().IsRewardedVideoAvailable(); }));
  AdMob_Korvel::ShowRewardedAdmob();
  PlayOutAds();
  // The SDK rewarded all three videos, so the missing grants are due to the missing code and not
  // to missing callbacks.
  EXPECT_EQ(log().CountContaining("RewardedVideoAdRewardedEvent() placement: "), 3);
  EXPECT_EQ(Coins(), 500);
  EXPECT_EQ(log().Count("reward is given"), 1);
}

TEST_F(RewardedFlowTest, ARepeatedRewardCallbackGrantsOnce) {
  IAPPanel& panel = CreatePanel();
  // Sets by hand the state that pressing offer one leaves behind, so the callbacks can be raised
  // without a video.
  GlobalConstant::watchvideo = RewardedAdCode::kStoreOffer;
  panel.currentReward = 1;
  sdk().RewardedVideoAdRewardedEvent.Invoke(engine::MediationPlacement{});
  // The first callback has already set the code back to 0, so this one and the direct call below
  // find nothing to grant.
  sdk().RewardedVideoAdRewardedEvent.Invoke(engine::MediationPlacement{});
  AdMob_Korvel::HandleUserEarnedReward();
  EXPECT_EQ(Coins(), 500);
  EXPECT_EQ(log().Count("Admob Rewarded"), 1);
}

TEST_F(RewardedFlowTest, CodesOutsideTheTableAndAbsentOwnersGrantNothing) {
  IAPPanel& panel = CreatePanel();
  // With offer one selected, a code that wrongly reached the panel would pay 500 and be noticed.
  panel.currentReward = 1;
  for (const int code : {0, -1, 13, 5, 1000}) {
    GlobalConstant::watchvideo = code;
    sdk().RewardedVideoAdRewardedEvent.Invoke(engine::MediationPlacement{});
    // The code is cleared even when nothing is granted, so it cannot linger until the next reward.
    EXPECT_EQ(GlobalConstant::watchvideo, 0) << code;
  }
  EXPECT_EQ(Coins(), 0);

  // The panel was closed before the reward arrived.
  panel.Back();
  // The code is a valid one this time, so it is the closed panel that keeps the grant from
  // running.
  GlobalConstant::watchvideo = RewardedAdCode::kStoreOffer;
  sdk().RewardedVideoAdRewardedEvent.Invoke(engine::MediationPlacement{});
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(log().Count("reward is given"), 0);
}

TEST_F(RewardedFlowTest, ClosingTheVideoEarlyGrantsNothingAndKeepsTheCode) {
  IAPPanel& panel = CreatePanel();
  // Keeps the video open, so that the test can close it before the reward is earned.
  sdk().behaviour(engine::MediationAdUnit::RewardedVideo).holdOpen = true;
  panel.BuyCoinPack1();
  ASSERT_TRUE(RunUntil([this] { return sdk().showing(); }));
  sdk().CloseShowingAd();
  PlayOutAds();
  EXPECT_EQ(Coins(), 0);
  // The code is cleared when a reward arrives, and none did.
  EXPECT_EQ(GlobalConstant::watchvideo, RewardedAdCode::kStoreOffer);
}

TEST_F(RewardedFlowTest, TheSecondOfferPressedBeforeTheVideoWins) {
  IAPPanel& panel = CreatePanel();
  panel.BuyCoinPack2();
  panel.BuyCoinPack1();  // the SDK is already showing: this request fails, its offer stays
  PlayOutAds();
  EXPECT_EQ(Coins(), 500);
  // Both offers store the same code, and only currentReward tells them apart. The second press
  // changes it from 2 to 1, so the video already playing pays 500 and offer two counts nothing.
  EXPECT_EQ(Pref(PrefKeys::Video2Count), 0);
}

TEST_F(RewardedFlowTest, OfflineRequestsShowNothingAndLogNothing) {
  IAPPanel& panel = CreatePanel();
  SetReachable(false);
  // Drops the lines from start-up, so the count of 0 below is about this press alone.
  log().Clear();
  panel.BuyCoinPack2();
  PlayOutAds();
  EXPECT_FALSE(sdk().showing());
  EXPECT_EQ(log().CountContaining("PardoAdsManager --> "), 0);
  // The offer stores its code even though the request goes nowhere.
  EXPECT_EQ(GlobalConstant::watchvideo, RewardedAdCode::kStoreOffer);
  EXPECT_EQ(Pref(PrefKeys::Video2Count), 0);
}

TEST_F(RewardedFlowTest, NoVideoAvailableLogsOnceAndGrantsNothing) {
  IAPPanel& panel = CreatePanel();
  sdk().behaviour(engine::MediationAdUnit::RewardedVideo).fill = engine::OutcomePattern::Never();
  panel.BuyCoinPack1();  // uses up the video loaded at start; the next load finds no fill
  PlayOutAds();
  ASSERT_EQ(Coins(), 500);
  // Time for the reload to be tried and to fail before availability is checked.
  w().Seconds(1.0f);
  ASSERT_FALSE(sdk().IsRewardedVideoAvailable());
  log().Clear();
  panel.BuyCoinPack1();
  PlayOutAds();
  EXPECT_EQ(log().Count(kNoRewarded), 1);
  EXPECT_EQ(Coins(), 500);
}

TEST_F(RewardedFlowTest, TheRewardedDoneNotificationRunsEachListenerOnceInOrder) {
  std::vector<int> calls;
  engine::GameObject& listener = engine::GameObject::Create("Listener");
  auto& owner = listener.AddComponent<engine::Component>();
  PardoAdsManager::OnRewardedDone.Add([&calls] { calls.push_back(1); });
  // Declared ahead of the listener, which captures it by reference: the id is known only after
  // Add() returns but is needed when the event is raised.
  int second = 0;
  second = PardoAdsManager::OnRewardedDone.Add(owner, [&calls, &second] {
    calls.push_back(2);
    PardoAdsManager::OnRewardedDone.Remove(second);  // removing itself while being raised
  });
  sdk().RewardedVideoAdRewardedEvent.Invoke(engine::MediationPlacement{});
  sdk().RewardedVideoAdRewardedEvent.Invoke(engine::MediationPlacement{});
  // The first raise runs 1 and then 2, which removes itself, so the second raise runs only 1.
  // Removal during a raise must not upset the listener that stays.
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 1}));
}

}  // namespace
}  // namespace game::test

// The small behaviours of the advertising subsystem and the diagnostic panel.

#include <gtest/gtest.h>

#include "ads/AdPanels.h"
#include "ads/AdsTest_Korvel.h"
#include "ads/DestroyAdsLoadPannel.h"
#include "ads/IAPPanel.h"
#include "ads/Native_AdsController.h"
#include "ads/PardoAdsManager.h"
#include "ads/adsoff.h"
#include "common/GlobalConstant.h"
#include "common/PrefKeys.h"
#include "engine/core/Handle.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTestDriver.h"
#include "tests/ads/AdsFixture.h"

namespace game::test {
namespace {

// Exercises small ad components one at a time, then drives the store and diagnostic panels through
// simulated button clicks. The component tests use bare objects, while the panel tests first
// create the core services and the manager, because their buttons can lead to an ad request. After
// a click a few frames pass before the result is read from active flags, texts and stored values.
class SmallBehavioursTest : public AdsTest {};

TEST_F(SmallBehavioursTest, TheLoadingOverlayRemovesItselfAfterAThirdOfASecond) {
  engine::GameObject& overlay = engine::GameObject::Create("AdLoading");
  overlay.AddComponent<DestroyAdsLoadPannel>();
  // Turns false once the object is destroyed, whereas the plain reference would be left dangling.
  engine::Handle<engine::GameObject> handle(overlay);
  overlay.SetActive(false);  // deactivation does not cancel the timer
  // The checks fall at 0.25 and 0.35 seconds, on either side of a third of a second.
  w().Seconds(0.25f);
  EXPECT_TRUE(handle);
  w().Seconds(0.1f);
  EXPECT_FALSE(handle);
}

TEST_F(SmallBehavioursTest, AdsoffHidesItsObjectByName) {
  engine::GameObject& ads = engine::GameObject::Create("ads");
  auto& off = engine::GameObject::Create("switch").AddComponent<adsoff>();
  EXPECT_TRUE(off.CallMethod("adsfalse"));  // no target yet: nothing happens
  off.ads = ads;
  // The result tells that the method was found, not that something was hidden: it was true without
  // a target as well.
  EXPECT_TRUE(off.CallMethod("adsfalse"));
  EXPECT_FALSE(ads.activeSelf());
}

TEST_F(SmallBehavioursTest, TheNativeControllerHidesItsPanelWhenEnabled) {
  engine::GameObject& object = engine::GameObject::Create("native");
  // Inactive while the component is added, so its enable step has not run when the initial status
  // is read.
  object.SetActive(false);
  auto& native = object.AddComponent<Native_AdsController>();
  EXPECT_EQ(native.adStatus, Native_AdsController::AdStatus::FirstCall);
  object.SetActive(true);  // no panel: logged
  EXPECT_EQ(log().Count("NativeAds: the native panel is not assigned"), 1);
  engine::GameObject& panel = engine::GameObject::Create("nativePanel");
  native.nativePanel = panel;
  // Enabling runs only on a change from inactive to active, so the object has to be switched off
  // first.
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_FALSE(panel.activeSelf());
}

TEST_F(SmallBehavioursTest, TheStorePanelWorksThroughItsButtons) {
  CreateCoreServices();
  CreateManager();
  // Stored before the panel opens, because opening it copies the values into the texts: a count of
  // 3 becomes "3 / 5".
  engine::PlayerPrefs::SetInt(PrefKeys::Coins, 250);
  engine::PlayerPrefs::SetInt(PrefKeys::Video2Count, 3);
  engine::GameObject& canvas = engine::UiFactory::CreateCanvas();
  IAPPanel& panel = CreateStorePanel(canvas.transform());
  CreateStoreButton(canvas.transform(), panel);
  w().Frames(1);
  EXPECT_FALSE(panel.gameObject().activeSelf());

  ASSERT_TRUE(engine::UiTestDriver::Click("StoreButton"));
  w().Frames(3);
  ASSERT_TRUE(panel.gameObject().activeInHierarchy());
  EXPECT_EQ(panel.coinsText->text(), "250");
  EXPECT_EQ(panel.reward1Text->text(), "0 / 1");
  EXPECT_EQ(panel.reward2Text->text(), "3 / 5");
  EXPECT_EQ(panel.reward3Text->text(), "0 / 10");

  ASSERT_TRUE(engine::UiTestDriver::Click("BuyCoinPack2"));
  w().Frames(3);
  EXPECT_EQ(panel.currentReward, 2);
  // A reward would have set the code back to 0, so 6 also shows that the video has not paid yet.
  EXPECT_EQ(GlobalConstant::watchvideo, 6);

  ASSERT_TRUE(engine::UiTestDriver::Click("IAPBack"));
  w().Frames(3);
  EXPECT_FALSE(panel.gameObject().activeSelf());
}

TEST_F(SmallBehavioursTest, TheTestPanelSwitchesPagesAndAsksForAVideo) {
  CreateCoreServices();
  CreateManager();
  // The last click needs a loaded video, or there would be nothing to show.
  ASSERT_TRUE(RunUntil([this] { return sdk().IsRewardedVideoAvailable(); }));
  engine::GameObject& canvas = engine::UiFactory::CreateCanvas();
  engine::GameObject& panel = CreateAdsTestPanel(canvas.transform());
  w().Frames(1);
  auto* test = panel.GetComponent<AdsTest_Korvel>();
  ASSERT_NE(test, nullptr);
  EXPECT_TRUE(test->MainMenuPannel->activeSelf());
  EXPECT_FALSE(test->selectionPannel->activeSelf());
  // This page starts inactive, so it takes the lookup that covers inactive objects.
  EXPECT_FALSE(engine::UiTestDriver::FindByNameIncludingInactive("NativePanel")->activeSelf());

  ASSERT_TRUE(engine::UiTestDriver::Click("BtnSelection"));
  w().Frames(3);
  EXPECT_FALSE(test->MainMenuPannel->activeSelf());
  EXPECT_TRUE(test->selectionPannel->activeSelf());
  ASSERT_TRUE(engine::UiTestDriver::Click("BtnMainMenu"));
  w().Frames(3);
  EXPECT_TRUE(test->MainMenuPannel->activeSelf());

  // No gameplay scene is registered here: the load is refused with one log line.
  log().Clear();
  ASSERT_TRUE(engine::UiTestDriver::Click("BtnGamePlay"));
  w().Frames(3);
  EXPECT_EQ(log().CountContaining("GamePlay"), 1);

  ASSERT_TRUE(engine::UiTestDriver::Click("AdmobRewardedVideo"));
  w().Frames(3);
  EXPECT_TRUE(sdk().showing());
}

}  // namespace
}  // namespace game::test

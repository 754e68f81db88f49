/*
 * Drives the garage's customization screens as a player would: open a panel, browse or preview,
 * then buy, watch a video or go back. The fixture wires a CustomizationManager to garage vehicle
 * 7, and each test builds the panel it needs and hands it to the manager or switches it on itself.
 * Checks look at three places that must agree: the live vehicle (materials, body, playerData), the
 * saved record read by LoadData(), and the coins and ownership flags in PlayerPrefs. A preview
 * changes the live vehicle at once; going back must undo it, while paying or watching must save
 * it.
 */
#include <string>

#include <gtest/gtest.h>

#include "ads/RewardedAdCodes.h"
#include "engine/render/Material.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "garage/BodyPaintPanel.h"
#include "garage/CustomizationManager.h"
#include "garage/GarageArt.h"
#include "garage/LEDLightPanel.h"
#include "garage/RimsPanel.h"
#include "garage/TuningStancePanel.h"
#include "garage/VinylSelectionPanel.h"
#include "tests/garage/GarageFixture.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Handle;
using engine::PlayerPrefs;

class CustomizationTest : public GarageTest {
 protected:
  static Handle<GameObject> Object(const std::string& name, bool active) {
    auto& object = GameObject::Create(name);
    object.SetActive(active);
    return Handle<GameObject>(object);
  }
  template <typename T>
  static Handle<T> Widget(const std::string& name) {
    return Handle<T>(GameObject::Create(name).AddComponent<T>());
  }

  // Sets up a manager around one vehicle. Index 7 is used throughout, and currentVehicle has to
  // match the slot filled in vehiclesInfo, because the other slots are left as resize() made them.
  // Saved keys count from one, so this vehicle's data is stored under "vehicle8Data". The
  // construction scope stays open to the end of the body, so the manager's widgets and panels are
  // assigned before it closes.
  CustomizationTest() {
    info = &Model(7);
    DatabaseManager::instance->currentVehicle = 7;
    engine::ConstructionScope scope;
    m = &GameObject::Create("CustomizationManager").AddComponent<CustomizationManager>();
    m->vehiclesInfo.resize(kGarageVehicleCount);
    m->vehiclesInfo[7] = *info;
    m->vehicleSpecification.vehicleSpecs.resize(kGarageVehicleCount, {40.0f, 30.0f, 20.0f, 0});
    m->engineBasePrice = 500;
    m->engineLevelText = Widget<engine::Text>("EngineLevel");
    m->enginePriceText = Widget<engine::Text>("EnginePrice");
    m->engineLevelFillBar = Widget<engine::Image>("EngineBar");
    m->speedFillBarText = Widget<engine::Text>("SpeedText");
    m->notEnoughCashPanel = Object("NotEnoughCash", false);
    m->mainCustomizationPanel = Object("Main", true);
    m->rimsPanel = Object("Rims", false);
    m->upgradesPanel = Object("Upgrades", false);
  }
  // The static instance would otherwise point at a manager from a finished test.
  ~CustomizationTest() override { CustomizationManager::instance = nullptr; }

  VehicleInfo* info = nullptr;
  CustomizationManager* m = nullptr;
};

// An upgrade costs the current level times the base price. From level 1 that is 1 * 500, leaving
// 600 - 500 = 100 coins, and the next step shows 2 * 500 = 1000.
TEST_F(CustomizationTest, UpgradesCostTheirLevelTimesTheBasePriceAndFillTheBar) {
  SetCoins(600);
  m->OpenUpgradesPanel();
  EXPECT_EQ(m->enginePriceText->text(), "500");
  EXPECT_FLOAT_EQ(m->engineLevelFillBar->fillAmount(), 1.0f / 20.0f);
  m->UpgradeEngine();
  EXPECT_EQ(Coins(), 100);
  EXPECT_EQ(info->playerData.currentEngine, 2);
  EXPECT_EQ(m->engineLevelText->text(), "2");
  EXPECT_EQ(m->enginePriceText->text(), "1000");
  // The bar shows the way to level 20, not an integer division that stays empty.
  EXPECT_FLOAT_EQ(m->engineLevelFillBar->fillAmount(), 2.0f / 20.0f);
  // Reads the saved record, which shows that the upgrade was stored and not just changed in
  // memory.
  EXPECT_EQ(info->LoadData()->currentEngine, 2);

  m->UpgradeEngine();  // 1000 needed, 100 left
  EXPECT_TRUE(m->notEnoughCashPanel->activeSelf());
  EXPECT_EQ(Coins(), 100);
  EXPECT_EQ(info->playerData.currentEngine, 2);
}

TEST_F(CustomizationTest, TheLastLevelShowsMaxAndTakesNothingMore) {
  info->playerData.currentEngine = 19;
  // Exactly the price of the step from level 19 to 20, 9500 coins, so the balance ends at 0.
  SetCoins(19 * 500);
  m->UpgradeEngine();
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(m->enginePriceText->text(), "Max");
  EXPECT_FLOAT_EQ(m->engineLevelFillBar->fillAmount(), 1.0f);
  // Plenty of coins, so a refusal now can come only from the level limit and not from the price.
  SetCoins(100000);
  m->UpgradeEngine();
  EXPECT_EQ(Coins(), 100000);
  EXPECT_EQ(info->playerData.currentEngine, 20);
}

// SetVehicleSpecs() sets the target of 46 at once, while the text climbs towards it by one a
// frame. Ten frames show 10; fifty in total are more than needed, so the text must stop at 46
// instead of running on to 50.
TEST_F(CustomizationTest, TheSpeedReadoutCountsUpOneAFrame) {
  info->playerData.currentEngine = 3;
  info->playerData.currentTurbo = 2;
  m->SetVehicleSpecs();
  EXPECT_FLOAT_EQ(m->speedFillAmount, 46.0f);
  w.Frames(10);
  EXPECT_EQ(m->speedFillBarText->text(), "10 %");
  w.Frames(40);
  EXPECT_EQ(m->speedFillBarText->text(), "46 %");
}

class RimsPanelTest : public CustomizationTest {
 protected:
  // Builds the panel inactive, so that all its widgets are assigned before OpenRimsPanel() shows
  // it. The two confirmation panels start active, which lets a test see that the panel closes
  // them.
  RimsPanel& Open() {
    engine::ConstructionScope scope;
    GameObject& panel = GameObject::Create("RimsPanel");
    panel.SetActive(false);
    auto& r = panel.AddComponent<RimsPanel>();
    r.upgradeCost = 600;
    r.select = Object("Select", false);
    r.applied = Object("Applied", false);
    r.buy = Object("Buy", false);
    r.watchvideoad = Object("Watch", false);
    r.confirmationPanel = Object("Confirm", true);
    r.confirmationPanel1 = Object("Waiting", true);
    m->rimsPanel = panel;
    m->OpenRimsPanel();
    return r;
  }
  // Names the button on show, checking in the order applied, select, buy, watch. Select and
  // applied must not be visible together, since a rim is either fitted or waiting to be taken.
  static std::string Shown(const RimsPanel& r) {
    EXPECT_FALSE(r.select->activeSelf() && r.applied->activeSelf());
    if (r.applied->activeSelf()) return "applied";
    if (r.select->activeSelf()) return "select";
    if (r.buy->activeSelf()) return "buy";
    return r.watchvideoad->activeSelf() ? "watch" : "none";
  }
};

// On a fresh vehicle rim 0 is fitted, rim 1 is sold for coins and rim 2 is earned with a video.
TEST_F(RimsPanelTest, ShowsOneTakeButtonPerRim) {
  RimsPanel& r = Open();
  EXPECT_EQ(Shown(r), "applied");
  r.Next();
  EXPECT_EQ(Shown(r), "buy");
  r.Next();
  EXPECT_EQ(Shown(r), "watch");
}

// The fitted rim shows that it is fitted; another owned rim offers TAKE.
TEST_F(RimsPanelTest, TheFittedRimShowsItsAppliedState) {
  // Ownership is a flag stored per vehicle and rim, separate from the rim recorded as fitted, so
  // both are set up here.
  PlayerPrefs::SetInt(PrefKeys::VehicleRims("vehicle8Data", 3), 1);
  info->ApplyRim(3);
  RimsPanel& r = Open();
  EXPECT_EQ(Shown(r), "applied");
  // Three steps back lead from rim 3 to rim 0, which is owned but no longer fitted. Browsing must
  // not change which rim counts as fitted: one step on, rim 1 is for sale, and two more return to
  // rim 3, still applied.
  for (int i = 0; i < 3; ++i) r.Previous();
  EXPECT_EQ(Shown(r), "select");
  r.Next();
  EXPECT_EQ(Shown(r), "buy");
  r.Next();
  r.Next();
  EXPECT_EQ(Shown(r), "applied");
}

TEST_F(RimsPanelTest, BuyingWithExactlyThePriceOwnsTheRimForThisVehicleOnly) {
  SetCoins(600);
  RimsPanel& r = Open();
  // Four steps from rim 0 reach rim 4, which is sold for coins.
  for (int i = 0; i < 4; ++i) r.Next();
  r.ApplyChanges();
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::VehicleRims("vehicle8Data", 4)), 1);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::VehicleRims("vehicle9Data", 4)), 0);
  EXPECT_EQ(info->LoadData()->currentRim, 4);
  // A completed purchase closes the panel and returns to the main one.
  EXPECT_FALSE(r.gameObject().activeSelf());
  EXPECT_TRUE(m->mainCustomizationPanel->activeSelf());
}

TEST_F(RimsPanelTest, TooFewCoinsOwnsNothing) {
  // One coin short of the 600 asked, the nearest balance that must be refused.
  SetCoins(599);
  RimsPanel& r = Open();
  r.Next();
  r.ApplyChanges();
  EXPECT_EQ(Coins(), 599);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::VehicleRims("vehicle8Data", 1)), 0);
  EXPECT_TRUE(m->notEnoughCashPanel->activeSelf());
  EXPECT_EQ(info->playerData.currentRim, 0);
}

TEST_F(RimsPanelTest, TheVideoRimIsGrantedThroughTheDispatch) {
  RimsPanel& r = Open();
  r.Next();
  r.Next();
  r.WatchVideoadBtn();
  // Checked before Watched(), which writes the same code itself and would hide a button that
  // failed to set it.
  EXPECT_EQ(GlobalConstant::watchvideo, RewardedAdCode::kRims);
  Watched(RewardedAdCode::kRims);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::VehicleRims("vehicle8Data", 2)), 1);
  EXPECT_EQ(info->playerData.currentRim, 2);
  EXPECT_FALSE(r.confirmationPanel1->activeSelf());
}

// Browsing mounts rims as it goes, so the panel has to remember the rim it opened with. Two steps
// back from 7 preview rim 5, and Back() must put 7 on again.
TEST_F(RimsPanelTest, BackMountsTheRimThePanelOpenedWith) {
  info->ApplyRim(7);
  RimsPanel& r = Open();
  EXPECT_EQ(r.currentRim, 7);
  r.Previous();
  r.Previous();
  r.Back();
  EXPECT_EQ(info->playerData.currentRim, 7);
  EXPECT_FALSE(GlobalConstant::customizationpanel);
}

TEST_F(CustomizationTest, PaintBackRestoresAndTheVideoKeepsTheColour) {
  GameObject& panel = GameObject::Create("BodyPaintPanel");
  panel.SetActive(false);
  auto& p = panel.AddComponent<BodyPaintPanel>();
  p.colorPicker = Widget<engine::ColorPicker>("Picker");
  m->bodyPaintPanel = panel;
  m->mainCustomizationPanel->SetActive(false);
  // Read before the panel opens, so that it is the colour from before any preview.
  const engine::Color start = info->bodyMat->color();
  panel.SetActive(true);
  p.colorPicker->SetCurrentColor({1.0f, 0.0f, 0.0f, 1.0f});
  EXPECT_FLOAT_EQ(info->bodyMat->color().r, 1.0f);
  // The counter is static and may hold visits from earlier tests, so the check compares it with
  // its value just before Back().
  const int visits = GlobalConstant::paintvideoad;
  p.Back();
  EXPECT_FLOAT_EQ(info->bodyMat->color().g, start.g);
  EXPECT_EQ(GlobalConstant::paintvideoad, visits + 1);

  panel.SetActive(true);
  p.colorPicker->SetCurrentColor({0.0f, 0.0f, 1.0f, 1.0f});
  // The second visit ends with the reward instead of Back(), so the blue must reach the saved
  // record and the panel must close.
  p.WatchVideoAD();
  Watched(RewardedAdCode::kBodyPaint);
  ASSERT_TRUE(info->LoadData());
  EXPECT_FLOAT_EQ(info->LoadData()->bodyBColor, 1.0f);
  EXPECT_FALSE(panel.activeSelf());
}

// Both panels share one balance to show that each charges its own price once. 1900 coins pay 1500
// for the light, leaving 400, which is exactly the price of the stance.
TEST_F(CustomizationTest, LedAndStanceArePaidAndKept) {
  GameObject& ledObject = GameObject::Create("LEDPanel");
  auto& led = ledObject.AddComponent<LEDLightPanel>();
  led.upgradeCost = 1500;
  GameObject& stanceObject = GameObject::Create("StancePanel");
  stanceObject.SetActive(false);
  auto& stance = stanceObject.AddComponent<TuningStancePanel>();
  stance.upgradeCost = 400;
  stance.posSlider = Widget<engine::Slider>("StanceSlider");
  stance.posSlider->SetMinValue(-0.5f);

  // The panel object was active when its component was added, before the price was set. Switching
  // it off and on opens it afresh with the price in place.
  ledObject.SetActive(false);
  ledObject.SetActive(true);
  EXPECT_TRUE(info->ledLight->activeSelf());  // previewed
  led.Back();
  EXPECT_FALSE(info->ledLight->activeSelf());
  ledObject.SetActive(true);
  SetCoins(1499);
  led.ApplyChanges();
  // There may be no saved record yet, so its presence is tested before the flag is read.
  EXPECT_FALSE(info->LoadData() && info->LoadData()->isLEDLightOn);
  SetCoins(1900);
  led.ApplyChanges();
  ASSERT_TRUE(info->LoadData());
  EXPECT_TRUE(info->LoadData()->isLEDLightOn);
  EXPECT_TRUE(info->ledLight->activeSelf());
  EXPECT_EQ(Coins(), 400);
  ledObject.SetActive(false);
  ledObject.SetActive(true);
  led.ApplyChanges();  // owned already: the glow is not sold twice
  EXPECT_EQ(Coins(), 400);

  stanceObject.SetActive(true);
  // Read once the panel is open and before the slider moves, as the height Back() has to restore.
  const float start = info->body->transform().localPosition().y;
  stance.posSlider->SetValue(0.2f);
  // The slider's value is used directly as the body's local height.
  EXPECT_FLOAT_EQ(info->body->transform().localPosition().y, 0.2f);
  stance.Back();
  EXPECT_FLOAT_EQ(info->body->transform().localPosition().y, start);
  stanceObject.SetActive(true);
  stance.posSlider->SetValue(0.15f);
  stance.ApplyChanges();
  // Applying saves the height in the vehicle's record, so it outlasts the panel, unlike the 0.2
  // that was previewed and dropped.
  EXPECT_FLOAT_EQ(info->LoadData()->bodyYPos, 0.15f);
  EXPECT_EQ(Coins(), 0);
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

class VinylPanelTest : public CustomizationTest {
 protected:
  // Builds the panel inactive and shows it through the manager, as for the rims. The textures are
  // added in design order, so an index into colorfulTextures is also the design number.
  VinylSelectionPanel& Open() {
    GameObject& panel = GameObject::Create("VinylPanel");
    panel.SetActive(false);
    auto& v = panel.AddComponent<VinylSelectionPanel>();
    v.upgradeCost = 500;
    v.select = Object("Select", false);
    v.buy = Object("Buy", false);
    v.watchvideoad = Object("Watch", false);
    v.confirmationPanel = Object("Confirm", true);
    v.confirmationPanel1 = Object("Waiting", true);
    v.colorPicker = Widget<engine::ColorPicker>("Picker");
    for (int d = 0; d < kVinylDesigns; ++d) m->colorfulTextures.push_back(VinylTexture(2, d));
    m->vinylSelectionPanel = panel;
    m->OpenVinylsPanel();
    return v;
  }
};

TEST_F(VinylPanelTest, BackRestoresTheTextureAndColourOfTheOpening) {
  VinylSelectionPanel& v = Open();
  // Texture and colour are separate parts of the preview: browsing changes the first, the picker
  // the second. Both are noted here because Back() must restore the two together, alpha included.
  const auto startTexture = info->bodyMatstick->mainTexture();
  const engine::Color startColor = info->bodyMatstick->color();
  EXPECT_TRUE(v.select->activeSelf());
  v.Next();
  EXPECT_TRUE(v.buy->activeSelf());
  v.Next();
  EXPECT_TRUE(v.watchvideoad->activeSelf());
  EXPECT_EQ(info->bodyMatstick->mainTexture(), VinylTexture(2, 2));
  v.colorPicker->SetCurrentColor({0.0f, 1.0f, 0.0f, 1.0f});
  EXPECT_FLOAT_EQ(info->bodyMatstick->color().g, 1.0f);
  v.Back();
  EXPECT_EQ(info->bodyMatstick->mainTexture(), startTexture);
  EXPECT_FLOAT_EQ(info->bodyMatstick->color().r, startColor.r);
  EXPECT_FLOAT_EQ(info->bodyMatstick->color().a, startColor.a);
}

TEST_F(VinylPanelTest, TheVideoDesignIsOwnedByThisVehicleAndRecordedAsColourful) {
  VinylSelectionPanel& v = Open();
  // Five steps from design 0 reach design 5, one that is offered for a video.
  for (int i = 0; i < 5; ++i) v.Next();
  v.WatchVideoadBtn();
  Watched(RewardedAdCode::kVinyl);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::VehicleVinyl("vehicle8Data", 5)), 1);
  ASSERT_TRUE(info->LoadData());
  // Type 2 is the set that Open() loads with VinylTexture(2, d). The record needs the type as well
  // as the index, since an index alone does not say which set it belongs to.
  EXPECT_EQ(info->LoadData()->vinylType, 2);
  EXPECT_EQ(info->LoadData()->currentVinylTexture, 5);
}

TEST_F(VinylPanelTest, NextStopsAtTheLastDesign) {
  VinylSelectionPanel& v = Open();
  // Starting at 0, kVinylDesigns - 1 presses reach the last design; the three left over must
  // neither wrap round to the first nor run past the end.
  for (int i = 0; i < kVinylDesigns + 2; ++i) v.Next();
  EXPECT_EQ(v.currentVinylTexture, kVinylDesigns - 1);
}

}  // namespace
}  // namespace game::test

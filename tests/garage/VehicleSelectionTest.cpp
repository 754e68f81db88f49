/*
 * Runs the vehicle panel against a row of plain objects and checks the outcome in three places:
 * the stored preferences, DatabaseManager and the active flags of the panels and models. Make
 * wires the panel while it is switched off, and Open then turns it on, which is the step that
 * picks the vehicle to show. Preferences that should affect an opening therefore have to be
 * written before Open. A finished rewarded video is played by calling Watched with its code, after
 * the panel method that asks for it where there is one.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/RewardedAdCodes.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "garage/VehicleSelection.h"
#include "tests/garage/GarageFixture.h"
#include "tests/support/LogCapture.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Handle;
using engine::PlayerPrefs;

class VehicleSelectionTest : public GarageTest {
 protected:
  static Handle<GameObject> Object(const std::string& name, bool active) {
    auto& object = GameObject::Create(name);
    object.SetActive(active);
    return Handle<GameObject>(object);
  }

  /// The garage panel with plain models (the row's logic does not need real vehicles).
  VehicleSelection& Make() {
    engine::ConstructionScope scope;
    GameObject& panel = GameObject::Create("VehicleSelectionPanel");
    // The panel is off before the component is added, so the handles and lists below are all
    // filled before Open turns it on for the first time.
    panel.SetActive(false);
    auto& g = panel.AddComponent<VehicleSelection>();
    g.objpar = Object("objpar", true);
    g.allcars = Object("allcars", false);
    for (int i = 0; i < kGarageVehicleCount; ++i) {
      g.vehicles.push_back(Object("Model" + std::to_string(i), false));
      // Needs the push_back above it, because the effect is hung under the model that was added
      // last.
      Object("Effect", false)->transform().SetParent(&g.vehicles.back()->transform(), false);
      // Vehicle 0 costs nothing, vehicle 1 costs 1000 and vehicle 2 costs 2000; the buying tests
      // choose their coin amounts from this.
      g.prices.push_back(1000 * i);
      g.race.push_back(0.5f);
      g.brake.push_back(0.5f);
      g.handling.push_back(0.5f);
    }
    // These start shown and the next group starts hidden, so a test that expects the opposite
    // state proves that the panel switched it.
    for (auto* field : {&g.selectButton, &g.selectButton1, &g.Selectionpanel, &g.next, &g.mainPanel,
                        &g.watchvideoadunlock}) {
      *field = Object("Shown", true);
    }
    for (auto* field :
         {&g.buyButton, &g.watchvideopanelpanel, &g.perivous, &g.inapppanel, &g.modeSelectionPanel,
          &g.MultiplayerSelectionPanel, &g.loadiongpanel, &g.notEnoughCashPanel}) {
      *field = Object("Hidden", false);
    }
    g.coinsbar = Object("coinsbar", true);
    g.priceText = GameObject::Create("PriceText").AddComponent<engine::Text>();
    return g;
  }

  /// Opens the panel `times` times (closing it in between).
  static void Open(VehicleSelection& g, int times) {
    for (int i = 0; i < times; ++i) {
      // Switching off first makes every pass one real change from off to on, even if the panel was
      // already open. The panel is left open after the last pass.
      g.gameObject().SetActive(false);
      g.gameObject().SetActive(true);
    }
  }
};

// One row of the offer table: the vehicles unlocked beforehand and the one that the fifth opening
// should offer.
struct OfferCase {
  const char* name;
  std::vector<int> open;
  int offered;  // -1: no offer
};

class OfferTest : public VehicleSelectionTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(OfferTest, EveryFifthOpeningOffersTheNextLockedVehicleOfTheLadder) {
  const OfferCase& c = GetParam();
  for (int v : c.open) PlayerPrefs::SetInt(PrefKeys::VehicleUnlocked(v), 1);
  VehicleSelection& g = Make();
  // Four openings must pass without an offer and without moving away from vehicle 0; the single
  // opening below is the fifth.
  Open(g, 4);
  EXPECT_FALSE(g.watchvideopanelpanel->activeSelf());
  EXPECT_EQ(g.currentVehicle, 0);
  Open(g, 1);
  // Stands before the branch because the counter starts again from zero even when there is nothing
  // left to offer.
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::WatchAdCount), 0);
  if (c.offered < 0) {
    EXPECT_FALSE(g.watchvideopanelpanel->activeSelf());
    EXPECT_EQ(g.currentVehicle, 0);
    EXPECT_FLOAT_EQ(g.pos.x, 0.0f);
    return;
  }
  EXPECT_TRUE(g.watchvideopanelpanel->activeSelf());
  EXPECT_FALSE(g.Selectionpanel->activeSelf());
  EXPECT_EQ(g.currentVehicle, c.offered);
  EXPECT_EQ(DatabaseManager::instance->currentVehicle, c.offered);
  // The row moves 20 units to the left per vehicle, so an offer of vehicle 2 gives -40 and one of
  // vehicle 12 gives -240.
  EXPECT_FLOAT_EQ(g.pos.x, -20.0f * static_cast<float>(c.offered));
  EXPECT_TRUE(g.vehicles[c.offered]->activeSelf());

  // The video opens it; the dispatch calls the grant once.
  g.watchvideoadtounlock();
  Watched(RewardedAdCode::kGarageVehicle);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::VehicleUnlocked(c.offered)), 1);
  // Only vehicle 2 is tied to this achievement: the fresh install case expects 1 here, while
  // unlocking vehicle 12 must leave it at 0.
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::AchievementAvailable(2)), c.offered == 2 ? 1 : 0);
  EXPECT_TRUE(g.selectButton->activeSelf());
}

// The offer goes to the lowest locked step of 2, 4, 6, 9, 12, 15, 18, 21. With the first four open
// the next is 12, and with all eight open there is none.
INSTANTIATE_TEST_SUITE_P(Ladders, OfferTest,
                         ::testing::Values(OfferCase{"freshInstall", {}, 2},
                                           OfferCase{"fourOpen", {2, 4, 6, 9}, 12},
                                           OfferCase{"allOpen", {2, 4, 6, 9, 12, 15, 18, 21}, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VehicleSelectionTest, BuyingWithExactlyThePriceOpensTheVehicle) {
  // Equal to the price of vehicle 2 (2 * 1000), so a purchase that demanded more than the price
  // would fail here.
  SetCoins(2000);
  VehicleSelection& g = Make();
  Open(g, 1);
  g.Next();
  g.Next();
  ASSERT_EQ(g.currentVehicle, 2);
  EXPECT_TRUE(g.buyButton->activeSelf());
  EXPECT_EQ(g.priceText->text(), "BUY : 2000");
  g.BuyVehicle();
  // The stored balance and the copy in DatabaseManager must drop together.
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(DatabaseManager::instance->coins, 0);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::VehicleUnlocked(2)), 1);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::AchievementAvailable(2)), 1);
  EXPECT_FALSE(g.buyButton->activeSelf());
  EXPECT_TRUE(g.selectButton->activeSelf());
}

// Too few coins buys nothing and says so; the store opens only when the player asks for coins.
TEST_F(VehicleSelectionTest, TooFewCoinsSaysSoBeforeTheStoreOpens) {
  // One coin short of the 1000 that vehicle 1 costs.
  SetCoins(999);
  VehicleSelection& g = Make();
  Open(g, 1);
  g.Next();
  g.BuyVehicle();
  EXPECT_EQ(Coins(), 999);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::VehicleUnlocked(1)), 0);
  EXPECT_TRUE(g.notEnoughCashPanel->activeSelf());
  EXPECT_FALSE(g.inapppanel->activeSelf());
  // The coin bar stays while the notice is up; GetCoins then swaps the notice for the store and
  // hides the bar.
  EXPECT_TRUE(g.coinsbar->activeSelf());
  g.GetCoins();
  EXPECT_FALSE(g.notEnoughCashPanel->activeSelf());
  EXPECT_TRUE(g.inapppanel->activeSelf());
  EXPECT_FALSE(g.coinsbar->activeSelf());
}

TEST_F(VehicleSelectionTest, BrowsingStopsAtBothEnds) {
  VehicleSelection& g = Make();
  Open(g, 1);
  // Going back from the first vehicle stays there and does not wrap round to the last.
  g.Previous();
  EXPECT_EQ(g.currentVehicle, 0);
  // Starting from 0, the last vehicle is reached after kGarageVehicleCount - 1 calls, so the
  // remaining four must change nothing.
  for (int i = 0; i < kGarageVehicleCount + 3; ++i) g.Next();
  EXPECT_EQ(g.currentVehicle, kGarageVehicleCount - 1);
  EXPECT_FALSE(g.next->activeSelf());
  EXPECT_FLOAT_EQ(g.pos.x, -20.0f * (kGarageVehicleCount - 1));
  // Each step has to switch off the model it leaves, otherwise several would stand in the row at
  // once.
  for (int i = 0; i < kGarageVehicleCount - 1; ++i) {
    EXPECT_FALSE(g.vehicles[i]->activeSelf()) << i;
  }
}

// Where Continue leads in one mode; each row of the table sets exactly one of the three flags.
struct ContinueCase {
  int mode;
  bool career, race, loading;
};

class ContinueTest : public VehicleSelectionTest,
                     public ::testing::WithParamInterface<ContinueCase> {};

TEST_P(ContinueTest, StoresTheVehicleAndMovesOnByMode) {
  const ContinueCase& c = GetParam();
  // Gives the loading case a scene with build index 2 to arrive in; its build function does
  // nothing.
  engine::SceneManager::Register({2, {"GamePlay"}, [] {}});
  PlayerPrefs::SetInt(PrefKeys::Mode, c.mode);
  // One Next lands on vehicle 1, which has to be unlocked for Continue to store it.
  PlayerPrefs::SetInt(PrefKeys::VehicleUnlocked(1), 1);
  VehicleSelection& g = Make();
  Open(g, 1);
  g.Next();
  g.Continue();
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::CurrentVehicle), 1);
  EXPECT_FALSE(g.gameObject().activeSelf());
  EXPECT_EQ(g.modeSelectionPanel->activeSelf(), c.career);
  EXPECT_EQ(g.MultiplayerSelectionPanel->activeSelf(), c.race);
  EXPECT_EQ(g.loadiongpanel->activeSelf(), c.loading);
  w.Frames(2);
  // Compared with the flag in both directions, so modes 0 and 3 also prove that no level was
  // loaded.
  EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex == 2, c.loading);
}

INSTANTIATE_TEST_SUITE_P(Modes, ContinueTest,
                         ::testing::Values(ContinueCase{0, true, false, false},
                                           ContinueCase{1, false, false, true},
                                           ContinueCase{3, false, true, false}),
                         [](const auto& info) { return "mode" + std::to_string(info.param.mode); });

TEST_F(VehicleSelectionTest, TheCoinVideoPaysAThousandOnlyWhileThePanelIsOpen) {
  SetCoins(50);
  VehicleSelection& g = Make();
  Open(g, 1);
  g.BuyCoinPack1();
  Watched(RewardedAdCode::kGarageCoins);
  EXPECT_EQ(Coins(), 1050);
  // The same grant arriving after the panel has closed pays nothing: 50 + 1000 stays 1050.
  g.gameObject().SetActive(false);
  Watched(RewardedAdCode::kGarageCoins);
  EXPECT_EQ(Coins(), 1050);
}

TEST_F(VehicleSelectionTest, BackAndReturnShowsVehicleZeroAgain) {
  VehicleSelection& g = Make();
  Open(g, 1);
  g.Next();
  g.Next();
  g.Back();
  EXPECT_TRUE(g.mainPanel->activeSelf());
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::CarSelectionPanel), 0);
  // Browsing to vehicle 2 stored nothing, since Continue was not pressed, so the new opening falls
  // back to vehicle 0 and must also switch model 2 off.
  Open(g, 1);
  EXPECT_EQ(g.currentVehicle, 0);
  EXPECT_TRUE(g.vehicles[0]->activeSelf());
  EXPECT_FALSE(g.vehicles[2]->activeSelf());
  EXPECT_TRUE(g.selectButton->activeSelf());
}

// A stored vehicle number, whether it is unlocked, the vehicle the panel should show, and how many
// log lines the opening should write.
struct StartCase {
  const char* name;
  int stored;
  bool open;  // "Vehicle" + stored is 1
  int shown;
  int logLines;
};

class StartTest : public VehicleSelectionTest, public ::testing::WithParamInterface<StartCase> {};

// The garage opens on the player's vehicle, so pressing Continue keeps it.
TEST_P(StartTest, OpensOnTheStoredVehicleWhenItIsOpen) {
  const StartCase& c = GetParam();
  PlayerPrefs::SetInt(PrefKeys::CurrentVehicle, c.stored);
  if (c.open) PlayerPrefs::SetInt(PrefKeys::VehicleUnlocked(c.stored), 1);
  VehicleSelection& g = Make();
  // Has to exist before Open, because the line is written while the panel opens.
  engine::test::LogCapture log;
  Open(g, 1);
  // A locked vehicle falls back to 0 silently; only a number outside the row is logged, and just
  // once.
  EXPECT_EQ(log.CountContaining("stored \"CurrentVehicle\""), c.logLines);
  EXPECT_EQ(g.currentVehicle, c.shown);
  EXPECT_EQ(DatabaseManager::instance->currentVehicle, c.shown);
  EXPECT_TRUE(g.vehicles[c.shown]->activeSelf());
  EXPECT_FLOAT_EQ(g.objpar->transform().localPosition().x, -20.0f * static_cast<float>(c.shown));
  EXPECT_EQ(g.perivous->activeSelf(), c.shown > 0);
  EXPECT_TRUE(g.selectButton->activeSelf());
  g.Continue();
  // Continue writes back what is shown, so an unusable value such as 29 or -3 is replaced by 0.
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::CurrentVehicle), c.shown);
}

// Valid numbers run from 0 to 28. The row with 29 also sets the unlock flag, which shows that the
// flag alone does not make a number usable.
INSTANTIATE_TEST_SUITE_P(Stored, StartTest,
                         ::testing::Values(StartCase{"openVehicle", 5, true, 5, 0},
                                           StartCase{"lastVehicle", 28, true, 28, 0},
                                           StartCase{"lockedVehicle", 5, false, 0, 0},
                                           StartCase{"pastTheRow", 29, true, 0, 1},
                                           StartCase{"negative", -3, false, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VehicleSelectionTest, DecliningTheOfferReturnsToThePlayersVehicle) {
  PlayerPrefs::SetInt(PrefKeys::CurrentVehicle, 7);
  PlayerPrefs::SetInt(PrefKeys::VehicleUnlocked(7), 1);
  // Four openings are already counted, so the one below is the fifth and brings the offer.
  PlayerPrefs::SetInt(PrefKeys::WatchAdCount, 4);
  VehicleSelection& g = Make();
  Open(g, 1);
  ASSERT_TRUE(g.watchvideopanelpanel->activeSelf());
  // The offer moves the row to vehicle 2, the lowest locked step, although the player's own
  // vehicle is 7.
  EXPECT_EQ(g.currentVehicle, 2);
  EXPECT_FALSE(g.vehicles[7]->activeSelf());
  g.backselection1();
  EXPECT_EQ(g.currentVehicle, 7);
  // Declining moves the row back as well as the number: -20 * 7 = -140.
  EXPECT_FLOAT_EQ(g.pos.x, -140.0f);
  EXPECT_TRUE(g.vehicles[7]->activeSelf());
  EXPECT_FALSE(g.vehicles[2]->activeSelf());
  EXPECT_TRUE(g.perivous->activeSelf());
}

}  // namespace
}  // namespace game::test

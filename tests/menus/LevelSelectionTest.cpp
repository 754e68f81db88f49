/*
 * Checks the level list on a small panel built in code: which levels it opens, how it picks the
 * scroll position, and where its buttons lead. The stored mode and that mode's unlock count must
 * be written before Make, because the list reads them when it is enabled at the end of
 * construction. Selecting a level then takes the stored mode to choose a scene, while Back and the
 * coin video act on the panel itself. ScrollTarget is a static calculation and is tested without
 * any panel.
 */
#include <string>

#include <gtest/gtest.h>

#include "ads/RewardedAdCodes.h"
#include "common/DatabaseManager.h"
#include "common/GlobalConstant.h"
#include "common/PrefKeys.h"
#include "engine/core/ConstructionScope.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "menus/LevelSelection.h"
#include "menus/MainMenu.h"
#include "tests/menus/MenuFixture.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::PlayerPrefs;

class LevelSelectionTest : public MenuTest {
 protected:
  static void RegisterLevelScenes() {
    // The scenes are registered with empty builders, so a load can succeed and be recognised by
    // its build index without building a real level.
    for (int index : {2, 3}) {
      engine::SceneManager::Register({index, {"Scene" + std::to_string(index)}, [] {}});
    }
  }

  /// A list panel named as in the scene, with `count` buttons (child 0 highlight, 1 lock).
  LevelSelection& Make(const std::string& name, int count, bool active = true) {
    // Holds back the component's start-up until the function returns. The strip, buttons and
    // panels are assigned after AddComponent, and the list needs them in place when it is enabled.
    engine::ConstructionScope scope;
    GameObject& panel = GameObject::Create(name);
    panel.SetActive(false);
    auto& list = panel.AddComponent<LevelSelection>();
    GameObject& strip = GameObject::Create("Strip");
    strip.transform().SetParent(&panel.transform(), false);
    list.rect = engine::RectTransform::Require(strip);
    for (int i = 0; i < count; ++i) {
      GameObject& b = GameObject::Create("Level" + std::to_string(i + 1));
      b.transform().SetParent(&strip.transform(), false);
      // The order is part of the contract: Highlighted and Locked below look the children up by
      // index, not by name, so swapping the two would exchange highlight and lock.
      for (const char* child : {"Current", "Lock"}) {
        GameObject::Create(child).transform().SetParent(&b.transform(), false);
      }
      list.levelButtons.emplace_back(b.AddComponent<engine::Button>());
    }
    list.ModeSelection = Object("ModePanel", false);
    list.vehicleSelectionPanel = Object("VehicleSelectionPanel", false);
    list.loadingPanel = Object("LoadingPanel", false);
    // Activation comes last, when the list is fully wired.
    panel.SetActive(active);
    return list;
  }

  static bool Highlighted(const LevelSelection& l, int k) {
    return l.levelButtons[k]->transform().GetChild(0)->gameObject().activeSelf();
  }
  static bool Locked(const LevelSelection& l, int k) {
    return l.levelButtons[k]->transform().GetChild(1)->gameObject().activeSelf();
  }
};

struct UnlockCase {
  const char* panel;
  int buttons;
  int mode;
  int unlocked;
  // Index of the one button whose highlight is shown, or -1 when none may be.
  int highlight;
};

class UnlockTest : public LevelSelectionTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(UnlockTest, OpensTheUnlockedLevelsAndHighlightsTheFurthest) {
  const UnlockCase& c = GetParam();
  PlayerPrefs::SetInt(PrefKeys::Mode, c.mode);
  PlayerPrefs::SetInt(PrefKeys::ModeLevelsUnlocked(c.mode), c.unlocked);
  LevelSelection& l = Make(c.panel, c.buttons);
  // Every button is compared, not just the furthest one, so a second highlight or a lock left on
  // an open level fails too. With 5 unlocked, indexes 0 to 5 are open, 6 to 19 are locked and only
  // 5 is highlighted: the count is the highest open index, not a number of levels.
  for (int k = 0; k < c.buttons; ++k) {
    EXPECT_EQ(l.levelButtons[k]->interactable(), k <= c.unlocked) << k;
    EXPECT_EQ(Locked(l, k), k > c.unlocked) << k;
    EXPECT_EQ(Highlighted(l, k), k == c.highlight) << k;
  }
  // The flag follows the panel's name, and it must come out false for the other two panels as well
  // as true for the kids' list.
  EXPECT_EQ(GlobalConstant::checklevelmode, std::string(c.panel) == "KidsLevelSelection");
}

// The last two rows go past the end of ten buttons. A count of 10 in the kids' list still
// highlights the last card, index 9, whereas 13 in the Multiplayer list opens every card and
// highlights none.
INSTANTIATE_TEST_SUITE_P(Panels, UnlockTest,
                         ::testing::Values(UnlockCase{"levelSelection", 20, 0, 0, 0},
                                           UnlockCase{"levelSelection", 20, 0, 5, 5},
                                           UnlockCase{"levelSelection", 20, 0, 9, 9},
                                           UnlockCase{"levelSelection", 20, 0, 19, 19},
                                           UnlockCase{"KidsLevelSelection", 10, 2, 9, 9},
                                           UnlockCase{"KidsLevelSelection", 10, 2, 10, 9},
                                           UnlockCase{"Multiplayer", 10, 3, 13, -1}),
                         [](const auto& info) {
                           return std::string(info.param.panel) +
                                  std::to_string(info.param.unlocked);
                         });

// A damaged store: the mode reads as career and a negative unlock count as the first level,
// so the list still offers level 1 instead of locking every level.
TEST_F(LevelSelectionTest, OutOfRangeStoredValuesOpenTheFirstLevelWithOneLineEach) {
  PlayerPrefs::SetInt(PrefKeys::Mode, 7);
  // The damaged count belongs to mode 0 because the 7 must already have been read as career by the
  // time the unlock count is looked up.
  PlayerPrefs::SetInt(PrefKeys::ModeLevelsUnlocked(0), -4);
  LevelSelection& l = Make("levelSelection", 20);
  EXPECT_TRUE(l.levelButtons[0]->interactable());
  EXPECT_FALSE(Locked(l, 0));
  EXPECT_TRUE(Highlighted(l, 0));
  EXPECT_TRUE(Locked(l, 1));
  EXPECT_EQ(w.log().CountContaining("\"Mode\" = 7"), 1);
  EXPECT_EQ(w.log().CountContaining("\"Mode0LevelsUnlocked\" = -4"), 1);
}

struct TargetCase {
  const char* what;
  float cardLeft;
  float viewport;
  float strip;
  float target;
};

// Cards 360 wide, 425 apart from 30, in a 1280 viewport unless a case says otherwise.
TEST(LevelSelectionScrollTarget, CentresTheCardWithinTheStripsEnds) {
  // The target is half the viewport minus the card's centre, held between viewport minus strip and
  // 0. The third card's centre is 880 + 180 = 1060, and 640 - 1060 = -420. The last card would
  // give 640 - 8285 = -7645, which is held at 1280 - 8560 = -7280. When the viewport is wider than
  // the strip, 0 wins.
  const TargetCase cases[] = {
      {"first card: the strip stays", 30.0f, 1280.0f, 8560.0f, 0.0f},
      {"third card is centred", 880.0f, 1280.0f, 8560.0f, -420.0f},
      {"eighth card is centred", 3005.0f, 1280.0f, 8560.0f, -2545.0f},
      {"last card: the strip's end meets the viewport's", 8105.0f, 1280.0f, 8560.0f, -7280.0f},
      {"a viewport wider than the strip: it stays", 3005.0f, 9000.0f, 8560.0f, 0.0f},
      {"a narrow window centres the card", 3005.0f, 1100.0f, 8560.0f, -2635.0f},
  };
  for (const TargetCase& c : cases) {
    EXPECT_FLOAT_EQ(LevelSelection::ScrollTarget(c.cardLeft, 360.0f, c.viewport, c.strip), c.target)
        << c.what;
  }
}

TEST_F(LevelSelectionTest, TheButtonsScaleInAndSettleBelowFullSize) {
  LevelSelection& l = Make("levelSelection", 3);
  // Long enough for the last of the three buttons to have finished its scaling; the settled size
  // is 0.9, not 1.
  w.Seconds(0.6f);
  EXPECT_NEAR(l.levelButtons[2]->transform().localScale().x, 0.9f, 1e-4f);
}

struct StartCase {
  int mode;
  int scene;
};

class StartLevelTest : public LevelSelectionTest, public ::testing::WithParamInterface<StartCase> {
 protected:
  StartLevelTest() { RegisterLevelScenes(); }
};

// The panel is named levelSelection for every mode, so the scene can only come from the stored
// mode: 0, 1 and 2 share scene 2, and 3 has scene 3.
TEST_P(StartLevelTest, StoresTheLevelAndLoadsTheModesScene) {
  PlayerPrefs::SetInt(PrefKeys::Mode, GetParam().mode);
  LevelSelection& l = Make("levelSelection", 20);
  l.SelectLevel(3);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::LevelNo), 3);
  EXPECT_TRUE(l.loadingPanel->activeSelf());
  // The loading panel is checked before any frame runs, which shows that SelectLevel raises it
  // within the call; the new scene becomes active only in the frames after.
  w.Frames(2);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex, GetParam().scene);
}

INSTANTIATE_TEST_SUITE_P(Modes, StartLevelTest,
                         ::testing::Values(StartCase{0, 2}, StartCase{1, 2}, StartCase{2, 2},
                                           StartCase{3, 3}),
                         [](const auto& info) { return "mode" + std::to_string(info.param.mode); });

// This fixture does not register the level scenes, unlike StartLevelTest. The refused choice must
// leave the earlier LevelNo of 7 alone and keep the loading panel down, since nothing would ever
// replace it.
TEST_F(LevelSelectionTest, AModeWhoseSceneIsMissingDoesNotStrandThePlayer) {
  PlayerPrefs::SetInt(PrefKeys::Mode, 3);
  PlayerPrefs::SetInt(PrefKeys::LevelNo, 7);
  LevelSelection& l = Make("Multiplayer", 10);
  l.SelectLevel(2);
  EXPECT_FALSE(l.loadingPanel->activeSelf());
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::LevelNo), 7);
  EXPECT_EQ(w.log().CountContaining("LevelSelection: scene 3"), 1);
}

TEST_F(LevelSelectionTest, BackReturnsToTheModesOwnPanel) {
  LevelSelection& career = Make("levelSelection", 20);
  career.Back();
  EXPECT_TRUE(career.vehicleSelectionPanel->activeSelf());
  EXPECT_FALSE(career.gameObject().activeSelf());

  // The kids' way back skips the vehicle panel and goes straight to the mode panel, matching how
  // the main menu opens that list.
  MainMenu::kidsmode = true;
  LevelSelection& kids = Make("KidsLevelSelection", 10);
  kids.Back();
  EXPECT_TRUE(kids.ModeSelection->activeSelf());
  EXPECT_FALSE(kids.vehicleSelectionPanel->activeSelf());
}

TEST_F(LevelSelectionTest, TheCoinVideoPaysFiveHundredOnceAndOnlyWhileOpen) {
  PlayerPrefs::SetInt(PrefKeys::Coins, 20);
  LevelSelection& l = Make("levelSelection", 20);
  // Asking for the video only records which reward is due; the coins come when the video is
  // reported as watched, 20 + 500 = 520, in the store and in the database's copy alike.
  l.coinadd();
  EXPECT_EQ(GlobalConstant::watchvideo, RewardedAdCode::kLevelSelectionCoins);
  Watched(RewardedAdCode::kLevelSelectionCoins);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Coins), 520);
  EXPECT_EQ(DatabaseManager::instance->coins, 520);
  // A hidden list must no longer answer the reward code, or a video watched elsewhere under the
  // same code would pay here again.
  l.gameObject().SetActive(false);
  Watched(RewardedAdCode::kLevelSelectionCoins);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Coins), 520);
}

}  // namespace
}  // namespace game::test

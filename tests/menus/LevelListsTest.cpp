// The level lists as the menu scene builds them: the slide, the cards' texts and locks.
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "common/PrefKeys.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "garage/CustomizationManager.h"
#include "menus/LevelSelection.h"
#include "scenes/MenuScene.h"
#include "scenes/level/LevelLoader.h"
#include "tests/menus/MenuFixture.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::PlayerPrefs;

struct ListCase {
  const char* panel;   // the list's object name
  const char* prefix;  // its cards' names
  int mode;
  int levels;
};

constexpr ListCase kCareer{"levelSelection", "Career", 0, 20};
constexpr ListCase kKids{"KidsLevelSelection", "Kids", 2, 10};
constexpr ListCase kRace{"Multiplayer", "Race", 3, 10};

class LevelListsTest : public MenuTest {
 protected:
  void Load(int width, int height) {
    engine::Screen::SetResolution(width, height);
    PlayerPrefs::SetInt(PrefKeys::PrivacyPolicy, 1);
    RegisterMenuScene();
    engine::SceneManager::LoadScene(1);
    w.Frames(2);
  }
  ~LevelListsTest() override { CustomizationManager::instance = nullptr; }

  /// Opens the list with `open` as the highest open level of its mode and lets it slide (a
  /// simulated advertisement may pause the game for a while).
  LevelSelection& Open(const ListCase& list, int open) {
    PlayerPrefs::SetInt(PrefKeys::Mode, list.mode);
    PlayerPrefs::SetInt(PrefKeys::ModeLevelsUnlocked(list.mode), open);
    GameObject* panel = nullptr;
    for (auto* l : GameObject::FindObjectsOfType<LevelSelection>(true)) {
      if (l->gameObject().name() == list.panel) panel = &l->gameObject();
    }
    EXPECT_NE(panel, nullptr) << list.panel;
    panel->SetActive(false);
    panel->SetActive(true);
    LevelSelection& l = *panel->GetComponent<LevelSelection>();
    for (int frame = 0; frame < 600 && !l.stoprect; ++frame) w.Frames(1);
    return l;
  }

  /// A card's child, found whether or not it is shown.
  static GameObject& Part(const LevelSelection& l, int card, const std::string& name) {
    engine::Transform* part = l.levelButtons[card]->transform().Find(name);
    EXPECT_NE(part, nullptr) << name;
    return part->gameObject();
  }
  static const std::string& Text(const LevelSelection& l, int card, const std::string& name) {
    return Part(l, card, name).GetComponent<engine::Text>()->text();
  }
};

struct WindowCase {
  int width;
  int height;
};

class LevelListSlideTest : public LevelListsTest,
                           public ::testing::WithParamInterface<WindowCase> {};

// Every highlight of every list, after its slide, lies wholly inside the strip's viewport and
// the window, with the strip still covering the viewport.
TEST_P(LevelListSlideTest, TheHighlightedCardEndsInView) {
  const WindowCase& window = GetParam();
  Load(window.width, window.height);
  PlayerPrefs::SetInt(PrefKeys::Tutorial, 1);
  for (const ListCase& list : {kCareer, kKids, kRace}) {
    for (int open = 0; open < list.levels; ++open) {
      LevelSelection& l = Open(list, open);
      ASSERT_TRUE(l.stoprect) << list.panel << " " << open << " at " << l.rect->anchoredPosition().x
                              << " for " << l.value;
      l.rect->UpdateLayoutChain();
      const engine::Rect strip = l.rect->worldRect();
      const engine::Rect view = l.rect->transform()
                                    .parent()
                                    ->gameObject()
                                    .GetComponent<engine::RectTransform>()
                                    ->worldRect();
      auto& card = *l.levelButtons[open]->GetComponent<engine::RectTransform>();
      card.UpdateLayoutChain();
      const engine::Rect r = card.worldRect();
      const std::string where = std::string(list.panel) + " level " + std::to_string(open);
      EXPECT_GE(r.xMin(), view.xMin() - 0.5f) << where;
      EXPECT_LE(r.xMax(), view.xMax() + 0.5f) << where;
      EXPECT_GE(r.xMin(), 0.0f) << where;
      EXPECT_LE(r.xMax(), static_cast<float>(window.width)) << where;
      EXPECT_LE(strip.xMin(), view.xMin() + 0.5f) << where;
      EXPECT_GE(strip.xMax(), view.xMax() - 0.5f) << where;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, LevelListSlideTest,
                         ::testing::Values(WindowCase{640, 360}, WindowCase{800, 600},
                                           WindowCase{1024, 768}, WindowCase{1280, 720},
                                           WindowCase{1920, 1080}, WindowCase{2560, 1080},
                                           WindowCase{2560, 1440}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

TEST_F(LevelListsTest, TheStripStaysWhileTheTutorialRuns) {
  Load(1280, 720);
  LevelSelection& l = Open(kCareer, 12);
  EXPECT_FLOAT_EQ(l.rect->anchoredPosition().x, 0.0f);
  EXPECT_LT(l.value, -3000.0f);

  PlayerPrefs::SetInt(PrefKeys::Tutorial, 1);
  for (int frame = 0; frame < 600 && !l.stoprect; ++frame) w.Frames(1);
  EXPECT_TRUE(l.stoprect);
  EXPECT_FLOAT_EQ(l.rect->anchoredPosition().x, l.value);
}

// A later visit with a nearer highlight slides back from where the strip stands.
TEST_F(LevelListsTest, ALaterVisitSlidesBothWays) {
  Load(1280, 720);
  PlayerPrefs::SetInt(PrefKeys::Tutorial, 1);
  const float far = Open(kCareer, 18).rect->anchoredPosition().x;
  LevelSelection& l = Open(kCareer, 4);
  EXPECT_GT(l.rect->anchoredPosition().x, far);
  EXPECT_FLOAT_EQ(l.rect->anchoredPosition().x, l.value);
}

// Each card names its level by number and by its file's title; locked ones show the lock.
TEST_F(LevelListsTest, CardsShowNumberNameAndLock) {
  Load(1280, 720);
  for (const ListCase& list : {kCareer, kKids}) {
    LevelSelection& l = Open(list, 3);
    for (int i = 0; i < list.levels; ++i) {
      const std::string card = std::string(list.prefix) + "Level" + std::to_string(i + 1);
      EXPECT_EQ(Text(l, i, card + "Number"), std::to_string(i + 1)) << card;
      const LevelLoadResult level = LoadLevel(list.mode, i);
      ASSERT_TRUE(level.level) << level.error;
      EXPECT_FALSE(level.level->title.empty()) << card;
      EXPECT_EQ(Text(l, i, card + "Name"), level.level->title) << card;
      EXPECT_EQ(Part(l, i, card + "Lock").activeSelf(), i > 3) << card;
      EXPECT_EQ(l.levelButtons[i]->interactable(), i <= 3) << card;
    }
  }
}

// Players read the titles: each starts with a capital and no two levels of a mode share one.
TEST(LevelTitles, AreWrittenForPlayers) {
  for (const auto& [mode, count] : {std::pair{0, 20}, std::pair{2, 10}}) {
    std::set<std::string> seen;
    for (int i = 0; i < count; ++i) {
      const LevelLoadResult level = LoadLevel(mode, i);
      ASSERT_TRUE(level.level) << level.error;
      const std::string& title = level.level->title;
      ASSERT_FALSE(title.empty()) << level.level->file;
      EXPECT_TRUE(std::isupper(static_cast<unsigned char>(title[0]))) << title;
      EXPECT_LE(title.size(), 22u) << title;  // fits a card at the smallest font
      EXPECT_TRUE(seen.insert(title).second) << title;
    }
  }
}

// A broken level file costs its card the name, with one line naming the file; the list works.
TEST_F(LevelListsTest, ABrokenLevelFileLeavesItsCardANumber) {
  const std::filesystem::path levels = w.dataDirectory() / "levels";
  std::filesystem::copy(LevelDirectory(), levels);
  std::ofstream(levels / "career_02.json") << "{ \"title\": ";
  SetLevelDirectory(levels);
  Load(1280, 720);
  SetLevelDirectory({});
  const LevelSelection& l = Open(kCareer, 5);
  EXPECT_EQ(Text(l, 2, "CareerLevel3Number"), "3");
  EXPECT_EQ(Text(l, 2, "CareerLevel3Name"), "");
  EXPECT_NE(Text(l, 3, "CareerLevel4Name"), "");
  EXPECT_EQ(w.log().CountContaining("level list: career_02.json"), 1);
}

}  // namespace
}  // namespace game::test

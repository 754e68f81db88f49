// The result stage and panel after a race: who pays, what unlocks, what the panel says, and
// where Next leads.

#include <gtest/gtest.h>

#include "common/GlobalConstant.h"
#include "common/PrefKeys.h"
#include "engine/core/ConstructionScope.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "race/GameWinController.h"
#include "race/MP_Manager.h"
#include "race/Mp_FinalPointController.h"
#include "race/PlayersRankManager.h"
#include "race/UserInfo.h"
#include "tests/levelplay/LevelFixture.h"

namespace game::test {
namespace {

using engine::GameObject;

// Builds a race by hand, without a level file or a drive, so a test can pick the finishing order
// directly. Race() has to run before ShowResult(), because the pointers below stay null until it
// has filled them in.
class RaceResultTest : public LevelTest {
 protected:
  /// A race level `level` with "Mode3LevelsUnlocked" `unlocked`, three racers ranked with the
  /// player at `playerPlace`, and the result stage and panel ready to be shown.
  void Race(int level, int unlocked, int playerPlace) {
    // The prefs go in before BuildLevel so that the level is never built from values left at their
    // defaults.
    SetPref(PrefKeys::Mode, 3);
    SetPref(PrefKeys::LevelNo, level);
    SetPref(PrefKeys::ModeLevelsUnlocked(3), unlocked);
    BuildLevel([](GameManager& g) { g.isMultiplayerMode = true; });
    engine::ConstructionScope scope;
    GameObject& managerObject = GameObject::Create("MP_Manager");
    race = &managerObject.AddComponent<MP_Manager>();
    race->playersRankManager = &managerObject.AddComponent<PlayersRankManager>();
    const char* names[] = {"AVA", "KENJI", "MARTA"};
    // `opponent` advances only on slots the player doesn't take. With playerPlace 1 the list reads
    // AVA, Player, KENJI; with 0 it reads Player, AVA, KENJI. MARTA comes up only if playerPlace
    // lies outside 0 to 2, and then there is no player at all.
    for (int i = 0, opponent = 0; i < 3; ++i) {
      GameObject& car = GameObject::Create("Racer");
      // The car has no ground placed under it, so gravity would pull it down during the seconds
      // the tests wait.
      car.AddComponent<engine::Rigidbody>().SetUseGravity(false);
      UserInfo& racer = car.AddComponent<UserInfo>();
      racer.SetEnabled(false);
      const bool player = i == playerPlace;
      racer.userType = player ? UserInfo::UserType::Player : UserInfo::UserType::AI;
      racer.playername = player ? "Player" : names[opponent++];
      // The order of insertion is the ranking: index 0 is first place.
      race->playersRankManager->AllPlayer.push_back(&racer);
    }
    GlobalConstant::isGameSuccess = true;  // the ranking above is the frozen one

    engine::Transform& canvas = engine::UiFactory::CreateCanvas().transform();
    GameObject& panel = GameObject::Create("Result");
    // The panel must start hidden, since the tests read its active state to tell whether the stage
    // has shown it.
    panel.SetActive(false);
    result = &panel.AddComponent<GameWinController>();
    for (auto* text : {&result->firstPlacName, &result->SecondPlacName, &result->ThirdPlacName,
                       &result->WinText}) {
      *text = &engine::UiFactory::CreateText(canvas, "Text", "");
    }
    result->NextButton = &GameObject::Create("Next");
    result->tryAgain = &GameObject::Create("TryAgain");
    // Both buttons start hidden, so whichever one is active later was switched on by the result
    // itself.
    result->NextButton->SetActive(false);
    result->tryAgain->SetActive(false);

    stageObject = &GameObject::Create("FinishedPointOn");
    // Switched off before the controller is added, so that activating the stage in ShowResult() is
    // what starts the result.
    stageObject->SetActive(false);
    auto& stage = stageObject->AddComponent<Mp_FinalPointController>();
    for (int i = 0; i < 3; ++i) {
      stage.carPosition.push_back(&GameObject::Create("CarPosition"));
      stage.heroPosition.push_back(&GameObject::Create("HeroPosition"));
    }
    // This link lets the stage bring up the panel; the tests never activate the panel themselves.
    stage.LevelCompleteUI = &panel;
    race->FinishedPointOn = stageObject;
  }

  // Waits 5.1 s, just past the five-second delay between podium and panel, so the texts and
  // buttons are set when it returns.
  void ShowResult() {
    stageObject->SetActive(true);
    w().Seconds(5.1f);
  }

  MP_Manager* race = nullptr;
  GameWinController* result = nullptr;
  GameObject* stageObject = nullptr;
};

// `level` and `unlocked` are the prefs before the race, the two After values what a win must leave
// in them.
struct UnlockCase {
  const char* name;
  int level, unlocked;
  int levelAfter, unlockedAfter;
};

class RaceUnlockTest : public RaceResultTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(RaceUnlockTest, AFirstPlacePaysOnceAndChoosesTheNextLevel) {
  const UnlockCase& c = GetParam();
  Race(c.level, c.unlocked, 0);
  // Read after Race(), so only what the result stage pays counts towards the difference of 300.
  const int coins = Pref(PrefKeys::Coins);
  ShowResult();
  EXPECT_EQ(Pref(PrefKeys::Coins), coins + 300);
  EXPECT_EQ(Pref(PrefKeys::LevelNo), c.levelAfter);
  EXPECT_EQ(Pref(PrefKeys::ModeLevelsUnlocked(3)), c.unlockedAfter);
  EXPECT_EQ(result->WinText->text(), "YOU WIN !");
  EXPECT_TRUE(result->NextButton->activeSelf());
  EXPECT_FALSE(result->tryAgain->activeSelf());
  // Shown again, the stage neither pays nor unlocks a second time.
  stageObject->SetActive(false);
  stageObject->SetActive(true);
  w().Frames(2);
  EXPECT_EQ(Pref(PrefKeys::Coins), coins + 300);
  EXPECT_EQ(Pref(PrefKeys::LevelNo), c.levelAfter);
}

// A win on the highest open level raises both values, 4 and 4 to 5 and 5. Winning level 2 with 4
// open moves on to 3 but leaves 4 open. Level 9 is the end, so nothing moves past it.
INSTANTIATE_TEST_SUITE_P(Cases, RaceUnlockTest,
                         ::testing::Values(UnlockCase{"HighestUnlockedOpensTheNext", 4, 4, 5, 5},
                                           UnlockCase{"AnEarlierLevelOnlyMovesOn", 2, 4, 3, 4},
                                           UnlockCase{"LevelEightOpensTheLast", 8, 8, 9, 9},
                                           UnlockCase{"TheLastLevelChangesNothing", 9, 9, 9, 9}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RaceResultTest, AnyOtherPlacePaysNothingAndOffersToTryAgain) {
  // Place 1 counts from zero, so the player is second. Level 3 is also the highest open one, so a
  // wrong unlock would show in either pref.
  Race(3, 3, 1);
  const int coins = Pref(PrefKeys::Coins);
  ShowResult();
  EXPECT_EQ(Pref(PrefKeys::Coins), coins);
  EXPECT_EQ(Pref(PrefKeys::LevelNo), 3);
  EXPECT_EQ(Pref(PrefKeys::ModeLevelsUnlocked(3)), 3);
  EXPECT_EQ(result->WinText->text(), "TRY AGAIN!");
  EXPECT_TRUE(result->tryAgain->activeSelf());
  EXPECT_FALSE(result->NextButton->activeSelf());
  EXPECT_EQ(result->firstPlacName->text(), "AVA");
  EXPECT_EQ(result->SecondPlacName->text(), "Player");
  EXPECT_EQ(result->ThirdPlacName->text(), "KENJI");
}

TEST_F(RaceResultTest, ThePanelWaitsFiveSecondsAfterThePodium) {
  Race(0, 0, 0);
  stageObject->SetActive(true);
  // 4.9 s and then 0.2 s more bracket the five-second mark from both sides.
  w().Seconds(4.9f);
  EXPECT_FALSE(result->gameObject().activeSelf());
  w().Seconds(0.2f);
  EXPECT_TRUE(result->gameObject().activeSelf());
}

struct NextCase {
  const char* name;
  int level, unlocked;
  const char* sceneAfterNext;
};

class RaceNextTest : public RaceResultTest, public ::testing::WithParamInterface<NextCase> {};

TEST_P(RaceNextTest, NextReplaysTheRaceSceneUntilTheLastLevelIsOpen) {
  const NextCase& c = GetParam();
  // The scenes build nothing, because only the name of the active one is checked.
  engine::SceneManager::Register({1, {"MainMenu"}, [] {}});
  engine::SceneManager::Register({3, {"Race"}, [] {}});
  // The race scene is made active and given a frame before Race() adds its objects, so the load is
  // over by the time they exist.
  engine::SceneManager::LoadScene(3);
  w().Frames(1);
  Race(c.level, c.unlocked, 0);
  ShowResult();
  // Asked only after the result has been shown, because the win may already have opened a level
  // and Next decides on the new values.
  gm().Mp_NextScene();
  w().Frames(3);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, c.sceneAfterNext);
}

// Winning level 3 opens 4, so the race scene is still the answer. Winning level 8 opens 9, the
// last, and from then on Next leads to the menu.
INSTANTIATE_TEST_SUITE_P(Cases, RaceNextTest,
                         ::testing::Values(NextCase{"AfterLevelThree", 3, 3, "Race"},
                                           NextCase{"AfterLevelEightTheMenu", 8, 8, "MainMenu"},
                                           NextCase{"AfterTheLastLevelTheMenu", 9, 9, "MainMenu"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::test

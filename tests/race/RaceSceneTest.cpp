// Scene 3 as the game builds it from a race level file, raced without input.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/GlobalConstant.h"
#include "common/PrefKeys.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/kits/PathFollower.h"
#include "engine/kits/VehicleAIDriver.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "levelplay/CheckPointController.h"
#include "race/AICar.h"
#include "race/GameWinController.h"
#include "race/MP_Manager.h"
#include "race/PlayersRankManager.h"
#include "scenes/RaceScene.h"
#include "scenes/level/LevelLoader.h"
#include "tests/levelplay/LevelFixture.h"

namespace game::test {
namespace {

// Runs the real race scene. Load() returns the manager of the race it built, or null when the
// scene gave up and went to the menu, so tests check the pointer before they use it.
class RaceSceneTest : public LevelTest {
 protected:
  MP_Manager* Load(int level) {
    SetPref(PrefKeys::Mode, 3);
    SetPref(PrefKeys::LevelNo, level);
    RegisterRaceScene();
    // An empty menu is enough: the tests only need a scene to arrive in when the race is left.
    engine::SceneManager::Register({1, {"MainMenu"}, [] {}});
    engine::SceneManager::LoadScene(3);
    w().Frames(2);
    return MP_Manager::Instance;
  }
};

TEST_F(RaceSceneTest, OpponentsJoinOnePerSecondAndStartAtGo) {
  MP_Manager* race = Load(0);
  ASSERT_NE(race, nullptr);
  ASSERT_NE(GameManager::instance, nullptr);
  EXPECT_TRUE(GameManager::instance->isMultiplayerMode);
  const auto& racers = race->playersRankManager->AllPlayer;
  EXPECT_EQ(racers.size(), 1u);  // the player, before the first second
  w().Seconds(1.1f);
  EXPECT_EQ(racers.size(), 2u);
  // 3.1 s in total, so three opponents have joined and the player makes four.
  w().Seconds(2.0f);
  EXPECT_EQ(racers.size(), 4u);
  const auto* player = GameManager::instance->vehicleObj->GetComponent<CheckPointController>();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->lastChcekPoint.get(), race->vehicelPosStart.get());
  // The count of four above ensures that there are opponents here; over an empty list this loop
  // would pass without checking anything.
  for (const AICar* car : engine::GameObject::FindObjectsOfType<AICar>()) {
    EXPECT_FALSE(car->pathFollower->enabled());
  }
  ASSERT_TRUE(RunUntil([] { return GlobalConstant::m_RaceStart; }, 10.0f));
  // Gives the cars time to react to the start flag, which may flip after they have updated in that
  // frame.
  w().Frames(2);
  for (const AICar* car : engine::GameObject::FindObjectsOfType<AICar>()) {
    EXPECT_TRUE(car->pathFollower->enabled());
  }
}

TEST_F(RaceSceneTest, ARaceWithoutInputIsLostToTheOpponents) {
  // Read before the scene loads, so a payment at any point of the race would show.
  const int coins = Pref(PrefKeys::Coins);
  MP_Manager* race = Load(0);
  ASSERT_NE(race, nullptr);
  // `true` includes inactive objects, and the panel is hidden until the race is over.
  auto* result = engine::GameObject::FindObjectOfType<GameWinController>(true);
  ASSERT_NE(result, nullptr);
  ASSERT_TRUE(RunUntil([&] { return result->gameObject().activeInHierarchy(); }, 120.0f));
  EXPECT_EQ(result->WinText->text(), "TRY AGAIN!");
  EXPECT_EQ(race->playerRank->text(), "4th");
  EXPECT_EQ(Pref(PrefKeys::Coins), coins);
  EXPECT_EQ(Pref(PrefKeys::LevelNo), 0);
  // The index counts from zero, so 3 is the same place as the "4th" above.
  EXPECT_EQ(race->playersRankManager->PlayerIndex(), 3);
  // The keys start on TRY AGAIN; Escape leaves for the menu as HOME does.
  w().Frames(2);
  const auto* keys = engine::FocusNavigator::current();
  ASSERT_TRUE(keys && keys->focused());
  EXPECT_EQ(keys->focused()->gameObject().name(), "TryAgainButton");
  auto& input = w().world().Get<engine::InputSystem>();
  input.KeyDown(engine::KeyCode::Escape);
  // The key stays down for one whole frame, so the press is seen before it is released.
  w().Frames(1);
  input.KeyUp(engine::KeyCode::Escape);
  ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene().name == "MainMenu"; }));
}

TEST_F(RaceSceneTest, TheLastRacesChaseCarSetsOffBehindTheField) {
  ASSERT_NE(Load(9), nullptr);
  auto* chaser = engine::GameObject::FindObjectOfType<engine::VehicleAIDriver>();
  ASSERT_NE(chaser, nullptr);
  EXPECT_FALSE(chaser->enabled());
  // Taken while the driver is still disabled, so the distance below is measured from its waiting
  // place.
  const engine::Vector3 start = chaser->transform().position();
  w().Seconds(12.0f);
  EXPECT_TRUE(chaser->enabled());
  w().Seconds(4.0f);
  EXPECT_GT(engine::Vector3::Distance(chaser->transform().position(), start), 20.0f);
}

TEST_F(RaceSceneTest, ARaceFileThatDoesNotLoadGivesTheMenu) {
  const auto directory = w().dataDirectory() / "levels";
  std::filesystem::create_directories(directory);
  // Overrides race 2 with a file that lists a single opponent, one fewer than the loader accepts.
  std::ofstream(directory / "race_02.json") << R"({"time": 60, "reward": 300,
    "segments": [{"type": "straight", "length": 200}],
    "race": {"opponents": [{"at": 10}], "finish": 150, "podium": {"at": 190}}})";
  SetLevelDirectory(directory);
  // RaceLevelError() takes no level, so the pref has to select race 2 before the call.
  SetPref(PrefKeys::LevelNo, 2);
  EXPECT_NE(RaceLevelError().find("at least two opponents"), std::string::npos);
  Load(2);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "MainMenu");
  EXPECT_EQ(MP_Manager::Instance, nullptr);
  // The directory setting outlives the test, so it is put back for the tests that follow.
  SetLevelDirectory({});
}

}  // namespace
}  // namespace game::test

// A level played from a player's file: it unlocks nothing, and a run from the editor goes back
// to it with its time.

#include "common/PrefKeys.h"
#include "levelplay/LevelFileRun.h"
#include "tests/levelplay/LevelFixture.h"

namespace game::test {
namespace {

using LevelFileRunTest = LevelTest;

TEST_F(LevelFileRunTest, APlayersLevelUnlocksNoCareerLevel) {
  SetPref(PrefKeys::ModeLevelsUnlocked(0), 5);
  SetPref(PrefKeys::LevelNo, 5);
  BuildLevel([](GameManager& g) { g.playingFile = true; });
  gm().MissionComplete();
  EXPECT_EQ(Pref(PrefKeys::ModeLevelsUnlocked(0)), 5);
}

TEST_F(LevelFileRunTest, ARunFromTheEditorLeavesItsTimeAndEndsAfterTheFinish) {
  LevelFileRuns::Request({"levels/mine.json", true, true});
  BuildLevel([](GameManager& g) { g.playingFile = true; });
  gm().gameObject().AddComponent<LevelFileRunner>();
  w().Seconds(3.0f);
  gm().win = true;
  w().Seconds(LevelFileRunner::kLinger * 0.5f);
  EXPECT_NE(LevelFileRuns::Current(), nullptr) << "the finish stays in view a moment";
  w().Seconds(LevelFileRunner::kLinger);
  EXPECT_EQ(LevelFileRuns::Current(), nullptr);
  const std::optional<LevelFileRunResult> result = LevelFileRuns::TakeResult();
  ASSERT_TRUE(result);
  EXPECT_EQ(result->file, "mine.json");
  EXPECT_TRUE(result->finished);
  EXPECT_NEAR(result->seconds, 3.0f, 0.1f);
  EXPECT_FALSE(LevelFileRuns::TakeResult()) << "taken once";
}

}  // namespace
}  // namespace game::test

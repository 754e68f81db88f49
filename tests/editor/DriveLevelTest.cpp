/*
 * Checks the way from a level in the editor to a driven one. DriveLevel turns down a document with
 * problems; otherwise it hands the level as it stands, saved or not, to a run by way of a file,
 * and the run uses the stored mode and level number until it ends. The last test feeds command
 * lines to an EditScript and compares its errors with the expected wording. The fixture gives each
 * test a world of its own.
 */
#include <gtest/gtest.h>

#include "common/PrefKeys.h"
#include "editor/DriveLevel.h"
#include "editor/EditScript.h"
#include "engine/storage/PlayerPrefs.h"
#include "levelplay/LevelFileRun.h"
#include "scenes/level/LevelLoader.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using engine::PlayerPrefs;

class DriveLevelTest : public ::testing::Test {
 protected:
  engine::test::TestWorld world;
};

TEST_F(DriveLevelTest, ALevelWithProblemsIsNotDriven) {
  LevelDocument broken = LevelDocument::New(0, PlayerLevelDirectory() / "mine.json");
  ASSERT_TRUE(broken.RemoveItem(0, 2));  // the finish line
  const DriveStart refused = DriveLevel(broken, false);
  EXPECT_FALSE(refused.started);
  EXPECT_EQ(refused.error, "no FinishLine and no checkpoints to win by");
  EXPECT_EQ(LevelFileRuns::Current(), nullptr);
}

TEST_F(DriveLevelTest, TheDrivenFileIsTheLevelAsItStandsAndTheRunBorrowsTheStoredSlot) {
  LevelDocument document = LevelDocument::New(0, PlayerLevelDirectory() / "mine.json");
  ASSERT_TRUE(document.Edit("Title", [](LevelData& l) { l.title = "Unsaved"; }));
  // Mode 2 and level 7 differ from the 0 and 1 that Enter stores below, so the restore at the end
  // cannot pass by accident.
  PlayerPrefs::SetInt(PrefKeys::Mode, 2);
  PlayerPrefs::SetInt(PrefKeys::LevelNo, 7);
  ASSERT_TRUE(DriveLevel(document, true).started);
  const LevelFileRun* run = LevelFileRuns::Current();
  ASSERT_NE(run, nullptr);
  EXPECT_TRUE(run->fromEditor);
  EXPECT_TRUE(run->autopilot);
  // The document was never saved, so the title "Unsaved" can reach the loader only through the
  // file written for the run.
  const LevelLoadResult driven = LoadLevelFile(run->path, kModeFromFile, 0);
  ASSERT_TRUE(driven.level) << driven.error;
  EXPECT_EQ(driven.level->title, "Unsaved");

  LevelFileRuns::Enter(0, 1);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Mode), 0);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::LevelNo), 1);
  LevelFileRuns::Enter(0, 1);  // a restart enters again; the player's slot is kept once
  LevelFileRuns::End();
  EXPECT_EQ(LevelFileRuns::Current(), nullptr);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Mode), 2);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::LevelNo), 7);
}

TEST_F(DriveLevelTest, AnEditScriptLineThatTheLoaderRefusesNamesTheProblem) {
  EditScript script;
  // The later lines need a document to work on, so the script starts one first.
  ASSERT_TRUE(script.Run("new career mine.json"));
  const std::pair<const char*, const char*> refused[] = {
      {"segment add 1 curve turn=40", "segment 1 \"length\" is missing"},
      {"item add Hardle at=60 hieght=2", "\"hieght\" is no key or extra of \"Hardle\""},
      {"segment set 9 length=3", "segment set needs an index there"},
      {"level look=noon", ""},  // read, then listed among the problems
      {"segment fly 1", "unknown segment command \"fly\""},
      {"teleport", "unknown command \"teleport\""},
  };
  for (const auto& [line, error] : refused) {
    const bool ran = script.Run(line);
    // An empty expected error marks a line that must run.
    if (*error == '\0') {
      EXPECT_TRUE(ran) << line << ": " << script.error();
      continue;
    }
    EXPECT_FALSE(ran) << line;
    EXPECT_NE(script.error().find(error), std::string::npos) << line << ": " << script.error();
  }
  // The bad look did not stop the script; it was stored and shows up as the first problem of the
  // document.
  ASSERT_FALSE(script.document()->Problems().empty());
  EXPECT_EQ(script.document()->Problems().front().text,
            "\"look\" \"noon\" is not day, sunset or night");
}

}  // namespace
}  // namespace game

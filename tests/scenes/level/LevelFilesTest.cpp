/*
 * Goes through the level slots and checks the shipped files behind them: the required ones must
 * load, and each one present must also build into a track that agrees with its data. The level
 * directory is a global setting, so each test sets it first and clears it at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "scenes/level/LevelChecks.h"
#include "scenes/level/LevelLoader.h"
#include "scenes/level/TrackBuilder.h"
#include "tests/scenes/level/LevelTestSupport.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

TEST(LevelFiles, TheLevelsTheGameNeedsExist) {
  SetLevelDirectory(test::SourceLevels());
  for (const test::Slot slot : test::RequiredSlots()) {
    EXPECT_TRUE(LoadLevel(slot.mode, slot.index).level) << LoadLevel(slot.mode, slot.index).error;
  }
  SetLevelDirectory({});
}

TEST(LevelFiles, EveryFileLoadsPassesItsChecksAndBuilds) {
  SetLevelDirectory(test::SourceLevels());
  int found = 0;
  for (const test::Slot slot : test::AllSlots()) {
    // A slot without a file is skipped here; the test above is the one that insists on the
    // required slots.
    if (!std::filesystem::exists(test::SourceLevels() / LevelFileName(slot.mode, slot.index))) {
      continue;
    }
    ++found;
    const LevelLoadResult result = LoadLevel(slot.mode, slot.index);
    ASSERT_TRUE(result.level) << result.error;
    const LevelData& level = *result.level;
    // A fresh world for each level keeps objects of the previous track out of this one.
    engine::test::TestWorld world;
    const BuiltTrack built = BuildTrack(level);
    ASSERT_NE(built.root, nullptr);
    // A route drives the main road and more: its line is at least as long.
    if (level.route.empty()) {
      EXPECT_FLOAT_EQ(built.length, TrackLength(level)) << level.file;
    } else {
      EXPECT_GT(built.length, TrackLength(level)) << level.file;
    }
    EXPECT_EQ(static_cast<int>(built.checkpoints.size()) >= level.checkpointsToWin, true);
    // Mode 1, the free map, is exempt because its roads run on the ground.
    if (slot.mode != 1) {
      // Elevated: the whole road stands high above the world.
      for (const CentrePoint& p : built.centreLine->points()) {
        EXPECT_GE(p.position.y, 40.0f) << level.file << " at " << p.distance;
      }
    }
  }
  // Seven is the number of required slots, so a wrong directory cannot let the loop pass by
  // finding nothing.
  EXPECT_GE(found, 7);
  SetLevelDirectory({});
}

}  // namespace
}  // namespace game

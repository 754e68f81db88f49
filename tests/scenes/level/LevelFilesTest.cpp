#include <gtest/gtest.h>

#include <filesystem>

#include "scenes/level/LevelChecks.h"
#include "scenes/level/LevelLoader.h"
#include "scenes/level/TrackBuilder.h"
#include "tests/scenes/level/LevelTestSupport.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

struct Slot {
  int mode;
  int index;
};

std::vector<Slot> AllSlots() {
  std::vector<Slot> slots;
  for (int i = 0; i < 20; ++i) slots.push_back({0, i});
  slots.push_back({1, 20});
  for (int i = 0; i < 10; ++i) slots.push_back({2, i});
  return slots;
}

TEST(LevelFiles, TheLevelsTheGameNeedsExist) {
  SetLevelDirectory(test::SourceLevels());
  for (const Slot slot :
       {Slot{0, 0}, Slot{0, 1}, Slot{0, 2}, Slot{0, 3}, Slot{1, 20}, Slot{2, 0}, Slot{2, 1}}) {
    EXPECT_TRUE(LoadLevel(slot.mode, slot.index).level) << LoadLevel(slot.mode, slot.index).error;
  }
  SetLevelDirectory({});
}

TEST(LevelFiles, EveryFileLoadsPassesItsChecksAndBuilds) {
  SetLevelDirectory(test::SourceLevels());
  int found = 0;
  for (const Slot slot : AllSlots()) {
    if (!std::filesystem::exists(test::SourceLevels() / LevelFileName(slot.mode, slot.index))) {
      continue;
    }
    ++found;
    const LevelLoadResult result = LoadLevel(slot.mode, slot.index);
    ASSERT_TRUE(result.level) << result.error;
    const LevelData& level = *result.level;
    engine::test::TestWorld world;
    const BuiltTrack built = BuildTrack(level);
    ASSERT_NE(built.root, nullptr);
    EXPECT_FLOAT_EQ(built.length, TrackLength(level)) << level.file;
    EXPECT_EQ(static_cast<int>(built.checkpoints.size()) >= level.checkpointsToWin, true);
    if (slot.mode != 1) {
      // Elevated: the whole road stands high above the world.
      for (const CentrePoint& p : built.centreLine->points()) {
        EXPECT_GE(p.position.y, 40.0f) << level.file << " at " << p.distance;
      }
    }
  }
  EXPECT_GE(found, 7);
  SetLevelDirectory({});
}

}  // namespace
}  // namespace game

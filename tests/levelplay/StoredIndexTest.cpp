/*
 * Checks that ReadStoredIndex returns a stored preference lying between 0 and size - 1, and
 * otherwise returns 0 and logs one line naming the key.
 */
#include <gtest/gtest.h>

#include "engine/storage/PlayerPrefs.h"
#include "levelplay/GameManager.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

struct StoredIndexCase {
  const char* name;
  int stored;
  int size;
  int expected;
  int logLines;
};

class StoredIndexTest : public ::testing::TestWithParam<StoredIndexCase> {};

TEST_P(StoredIndexTest, OutOfRangeFallsBackToZeroWithOneLine) {
  engine::test::TestWorld world;
  const StoredIndexCase& c = GetParam();
  engine::PlayerPrefs::SetInt("LevelNo", c.stored);
  EXPECT_EQ(ReadStoredIndex("LevelNo", c.size), c.expected);
  EXPECT_EQ(world.log().CountContaining("\"LevelNo\""), c.logLines);
}

// With a size of 20, 19 is the last index accepted and 20 the first refused. A stored 0 gives the
// same result as a fallback, so only the log count tells the two apart.
INSTANTIATE_TEST_SUITE_P(Cases, StoredIndexTest,
                         ::testing::Values(StoredIndexCase{"first", 0, 20, 0, 0},
                                           StoredIndexCase{"last", 19, 20, 19, 0},
                                           StoredIndexCase{"one_past_end", 20, 20, 0, 1},
                                           StoredIndexCase{"negative", -1, 29, 0, 1},
                                           StoredIndexCase{"huge", 1 << 30, 5, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game

/*
 * Feeds the level loader good, bent and unreadable input and checks the values or the error text
 * that come back. Most cases start from the minimal level, change one thing and parse it under a
 * chosen file name, mode and index, since the outcome can depend on the slot. Only the
 * file-problem test goes through the disk.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "scenes/level/LevelChecks.h"
#include "scenes/level/LevelLoader.h"
#include "tests/scenes/level/BadLevels.h"
#include "tests/scenes/level/LevelTestSupport.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using nlohmann::json;

class MalformedLevel : public ::testing::TestWithParam<test::BadLevel> {};

TEST_P(MalformedLevel, GivesOneLineNamingTheFileAndTheProblem) {
  json level = test::MinimalLevel();
  // A merge patch overwrites or adds the keys it names, removes those set to null and replaces
  // arrays whole, so a patch that touches one segment has to carry the full list.
  level.merge_patch(json::parse(GetParam().patch));
  const LevelLoadResult result = ParseLevel(level, "career_04.json", 0, 4);
  ASSERT_FALSE(result.level);
  // rfind with position 0 can match only at the start, which makes this a prefix test.
  EXPECT_EQ(result.error.rfind("career_04.json: ", 0), 0u) << result.error;
  EXPECT_NE(result.error.find(GetParam().expected), std::string::npos) << result.error;
  EXPECT_EQ(result.error.find('\n'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Cases, MalformedLevel, ::testing::ValuesIn(test::kBadLevels),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LevelLoader, MinimalLevelPassesAndKeepsItsValues) {
  const LevelLoadResult result = ParseLevel(test::MinimalLevel(), "career_05.json", 0, 5);
  ASSERT_TRUE(result.level) << result.error;
  // The five segment lengths add up, gap included: 50 + 40 + 12 + 8 + 30 = 140.
  EXPECT_FLOAT_EQ(TrackLength(*result.level), 140.0f);
  EXPECT_EQ(result.level->items.size(), 3u);
  EXPECT_FLOAT_EQ(result.level->items[0].height, 1.5f);
  EXPECT_EQ(result.level->index, 5);
}

TEST(LevelLoader, OddLevelMayHoldAStuntZone) {
  json level = test::MinimalLevel();
  level["items"].push_back({{"tag", "Move"}, {"at", 30}});
  EXPECT_TRUE(ParseLevel(level, "career_01.json", 0, 1).level);
  // The same level is refused in slot 2, so the rule depends on the index passed in and not on the
  // content.
  EXPECT_FALSE(ParseLevel(level, "career_02.json", 0, 2).level);
}

TEST(LevelLoader, FileProblemsNameTheFile) {
  engine::test::TestWorld world;
  const auto dir = world.dataDirectory();
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before LoadLevel opens it. The text stops inside the object, so it cannot parse.
  std::ofstream(dir / "career_07.json") << "{ \"time\": 40, ";
  SetLevelDirectory(dir);
  const LevelLoadResult broken = LoadLevel(0, 7);
  EXPECT_EQ(broken.error.rfind("career_07.json: is not valid JSON", 0), 0u) << broken.error;
  const LevelLoadResult missing = LoadLevel(0, 8);
  EXPECT_EQ(missing.error, "career_08.json: cannot be read");
  // Career slots end at 19, so index 20 fails for lack of a slot and not for lack of a file.
  const LevelLoadResult noSlot = LoadLevel(0, 20);
  EXPECT_FALSE(noSlot.level);
  EXPECT_NE(noSlot.error.find("no such level slot"), std::string::npos);
  SetLevelDirectory({});
}

// Counts are capped well above the largest shipped level, so a hostile file cannot build for
// minutes.
TEST(LevelLoader, TooManySegmentsOrItemsAreRefused) {
  json segments = json::array({{{"type", "straight"}, {"length", 50}}});
  // With the opening straight this makes 1001 segments, one over the cap.
  for (int i = 0; i < 1000; ++i) segments.push_back({{"type", "straight"}, {"length", 2}});
  json level = test::MinimalLevel();
  level["segments"] = segments;
  EXPECT_EQ(ParseLevel(level, "career_04.json", 0, 4).error,
            "career_04.json: \"segments\" holds 1001 segments, more than 1000");

  level = test::MinimalLevel();
  // The minimal level already has three items, hence 4003 in the message.
  for (int i = 0; i < 4000; ++i) level["items"].push_back({{"tag", "Ring"}, {"at", 10}});
  EXPECT_EQ(ParseLevel(level, "career_04.json", 0, 4).error,
            "career_04.json: \"items\" holds 4003 items, more than 4000");
}

TEST(LevelLoader, SlotFileNames) {
  EXPECT_EQ(LevelFileName(0, 0), "career_00.json");
  EXPECT_EQ(LevelFileName(0, 19), "career_19.json");
  EXPECT_EQ(LevelFileName(1, 20), "free_20.json");
  EXPECT_EQ(LevelFileName(2, 9), "kids_09.json");
  // An empty name is the answer for a mode and index that form no slot; the free mode has slot 20
  // but not 3.
  EXPECT_EQ(LevelFileName(1, 3), "");
  EXPECT_EQ(LevelFileName(2, 10), "");
  EXPECT_EQ(LevelFileName(3, 0), "race_00.json");
  EXPECT_EQ(LevelFileName(3, 9), "race_09.json");
  EXPECT_EQ(LevelFileName(3, 10), "");
  EXPECT_EQ(LevelFileName(4, 0), "");
}

}  // namespace
}  // namespace game

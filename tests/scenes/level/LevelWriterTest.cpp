/*
 * Checks the writer against the loader: a level written to text must parse back to an equal level,
 * and the text must keep a fixed layout and name its own mode and slot. The loader takes mode and
 * slot either from the caller or, with kModeFromFile, from the text, and the last test covers
 * disagreement between the two.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "scenes/level/LevelLoader.h"
#include "scenes/level/LevelWriter.h"
#include "tests/scenes/level/LevelTestSupport.h"

namespace game {
namespace {

// Load → write → load gives the same level for every shipped file, and writing it again gives
// the same text: the editor can save any level without changing what it means.
TEST(LevelWriter, EveryShippedLevelReadsBackEqual) {
  int found = 0;
  for (const auto& entry : std::filesystem::directory_iterator(test::SourceLevels())) {
    const std::string name = entry.path().filename().string();
    int mode = -1, index = -1;
    // The mode and index are found by trying slot names until one equals the file's. Pairs that
    // form no slot give an empty name and so never match.
    for (int m = 0; m < 4 && mode < 0; ++m) {
      for (int i = 0; i <= 20; ++i) {
        if (LevelFileName(m, i) == name) mode = m, index = i;
      }
    }
    ASSERT_GE(mode, 0) << name << " is no slot file";
    ++found;
    const LevelLoadResult first = LoadLevelFile(entry.path(), mode, index);
    ASSERT_TRUE(first.level) << first.error;
    const std::string text = WriteLevelText(*first.level);
    const LevelLoadResult second = ParseLevelText(text, name, mode, index);
    ASSERT_TRUE(second.level) << second.error << "\n" << text;
    EXPECT_TRUE(*second.level == *first.level) << name << "\n" << text;
    EXPECT_EQ(WriteLevelText(*second.level), text) << name;
    // A player's copy knows its mode and slot from the text alone.
    const LevelLoadResult copy = ParseLevelText(text, name, kModeFromFile, 0);
    ASSERT_TRUE(copy.level) << copy.error;
    EXPECT_EQ(copy.level->mode, mode);
    EXPECT_EQ(copy.level->index, index);
  }
  // 41 is 20 career, one free, ten kids and ten race slots.
  EXPECT_GE(found, 41);
}

TEST(LevelWriter, OneSegmentOrItemPerLineAndNoDefaults) {
  const LevelLoadResult loaded = ParseLevel(test::MinimalLevel(), "career_05.json", 0, 5);
  ASSERT_TRUE(loaded.level) << loaded.error;
  const std::string text = WriteLevelText(*loaded.level);
  // The line breaks on both sides are part of the search, so the segment must have a line to
  // itself with four spaces of indent.
  EXPECT_NE(text.find("\n    {\"type\": \"curve\", \"length\": 40, \"turn\": 45},\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("{\"tag\": \"Ring1\", \"at\": 20, \"offset\": 2, \"height\": 1.5}"),
            std::string::npos)
      << text;
  // The minimal level sets no bank, so the key must not appear in the output.
  EXPECT_EQ(text.find("\"bank\""), std::string::npos) << text;
  // The minimal level names neither mode nor slot; both come from the arguments 0 and 5 given to
  // the parser.
  EXPECT_EQ(text.rfind("{\n  \"mode\": \"career\",\n  \"slot\": 5,\n", 0), 0u) << text;
}

TEST(LevelWriter, AFileMustAgreeWithItsSlot) {
  nlohmann::json level = test::MinimalLevel();
  level["mode"] = "kids";
  EXPECT_NE(ParseLevel(level, "career_04.json", 0, 4).error.find("\"mode\" \"kids\" is not"),
            std::string::npos);
  // The mode is put right first, so that the slot is the only thing left to complain about.
  level["mode"] = "career";
  level["slot"] = 3;
  EXPECT_NE(ParseLevel(level, "career_04.json", 0, 4).error.find("\"slot\" 3 is not"),
            std::string::npos);
  // With no slot given by the caller, the number itself is judged, and 25 lies beyond the last
  // career slot, 19.
  level["slot"] = 25;
  EXPECT_NE(ParseLevel(level, "mine.json", kModeFromFile, 0).error.find("\"slot\" 25"),
            std::string::npos);
}

}  // namespace
}  // namespace game

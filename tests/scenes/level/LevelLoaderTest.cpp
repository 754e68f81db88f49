#include <gtest/gtest.h>

#include <fstream>

#include "scenes/level/LevelChecks.h"
#include "scenes/level/LevelLoader.h"
#include "tests/scenes/level/LevelTestSupport.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using nlohmann::json;

struct BadLevel {
  const char* name;
  const char* patch;  // JSON merge patch applied to the minimal level ("null" removes a key)
  const char* expected;
};

class MalformedLevel : public ::testing::TestWithParam<BadLevel> {};

TEST_P(MalformedLevel, GivesOneLineNamingTheFileAndTheProblem) {
  json level = test::MinimalLevel();
  level.merge_patch(json::parse(GetParam().patch));
  const LevelLoadResult result = ParseLevel(level, "career_04.json", 0, 4);
  ASSERT_FALSE(result.level);
  EXPECT_EQ(result.error.rfind("career_04.json: ", 0), 0u) << result.error;
  EXPECT_NE(result.error.find(GetParam().expected), std::string::npos) << result.error;
  EXPECT_EQ(result.error.find('\n'), std::string::npos);
}

const BadLevel kBadLevels[] = {
    {"NoTime", R"({"time": null})", "\"time\" is missing"},
    {"TimeNotNumber", R"({"time": "long"})", "\"time\" is not a number"},
    {"TimeTooShort", R"({"time": 12})", "\"time\" 12 is outside"},
    {"NegativeReward", R"({"reward": -5})", "\"reward\""},
    {"AuthorTimeAtTheLimit", R"({"time": 40, "authorTime": 40})",
     "\"authorTime\" is not below the time limit"},
    {"UnknownKey", R"({"tiem": 40})", "\"tiem\" is not a known key"},
    {"UnknownLook", R"({"look": "noon"})", "\"look\""},
    {"UnknownWorld", R"({"world": "moon"})", "\"world\""},
    {"NoSegments", R"({"segments": []})", "\"segments\" is empty"},
    {"SegmentsNotList", R"({"segments": {"a": 1}})", "\"segments\" is not a list"},
    {"ShortStart", R"({"segments": [{"type": "straight", "length": 20}]})", "straight of at least"},
    {"UnknownSegment",
     R"({"segments": [{"type": "straight", "length": 50}, {"type": "loop", "length": 9}]})",
     "unknown type \"loop\""},
    {"SegmentTypo", R"({"segments": [{"type": "straight", "length": 50, "lenght": 3}]})",
     "segment 0 \"lenght\" is not a known key"},
    {"GapWithoutRamp",
     R"({"segments": [{"type": "straight", "length": 50}, {"type": "gap", "length": 9},
                      {"type": "straight", "length": 50}]})",
     "not announced by a ramp"},
    {"GapAtEnd",
     R"({"segments": [{"type": "straight", "length": 50}, {"type": "ramp", "length": 9,
                      "climb": 2}, {"type": "gap", "length": 9}]})",
     "gap cannot start or end"},
    {"TightCurve",
     R"({"segments": [{"type": "straight", "length": 50}, {"type": "curve", "length": 5,
                      "turn": 90}]})",
     "tighter than"},
    {"FlatRamp",
     R"({"segments": [{"type": "straight", "length": 50}, {"type": "ramp", "length": 9}]})",
     "ramp without \"climb\""},
    {"ItemBeyondEnd", R"({"items": [{"tag": "FinishLine", "at": 999}]})", "beyond the track"},
    {"ItemOffRoad", R"({"items": [{"tag": "FinishLine", "at": 100, "offset": 30}]})",
     "off the road"},
    {"ItemInGap", R"({"items": [{"tag": "FinishLine", "at": 106}]})", "stands in a gap"},
    {"UnknownTag", R"({"items": [{"tag": "Banana", "at": 10}]})", "unknown tag"},
    {"ItemWithoutAt", R"({"items": [{"tag": "Ring"}]})", "\"at\" is missing"},
    {"NoWayToWin", R"({"items": [{"tag": "Ring", "at": 10}]})", "no FinishLine"},
    {"GateCountMismatch", R"({"checkpoints": 2, "items": [{"tag": "checkpoint", "at": 30}]})",
     "but the track has 1 checkpoint gates"},
    {"StuntOnEvenLevel",
     R"({"items": [{"tag": "Move", "at": 30}, {"tag": "FinishLine", "at": 120}]})",
     "stunt zone on an even level"},
    {"CarOfferInCareer",
     R"({"items": [{"tag": "NewCar", "name": "Truck5", "at": 30}, {"tag": "FinishLine",
                   "at": 120}]})",
     "car offer outside the free map"},
    {"VehicleInGap", R"({"vehicle": 107})", "\"vehicle\" 107 is in a gap"},
    {"BadStartType", R"({"startRecord": {"type": 3}})", "\"type\" 3 is outside 0–1"},
    {"RunsIntoItself",
     R"({"segments": [{"type": "straight", "length": 50}, {"type": "curve", "length": 100,
                      "turn": 180}, {"type": "curve", "length": 100, "turn": 180},
                      {"type": "straight", "length": 40}],
        "items": [{"tag": "FinishLine", "at": 280}]})",
     "runs into itself"},
    {"FarOrigin", R"({"origin": [90000, 60, 0]})", "more than 5 km"},
    {"TooLong",
     R"({"segments": [{"type": "straight", "length": 50},
                      {"type": "straight", "length": 400},
                      {"type": "straight", "length": 400},
                      {"type": "straight", "length": 400},
                      {"type": "straight", "length": 400},
                      {"type": "straight", "length": 400},
                      {"type": "straight", "length": 400},
                      {"type": "straight", "length": 400},
                      {"type": "straight", "length": 400},
                      {"type": "straight", "length": 400},
                      {"type": "straight", "length": 400},
                      {"type": "straight", "length": 400},
                      {"type": "straight", "length": 400},
                      {"type": "straight", "length": 400}]})",
     "longer than 5 km"},
    {"ForkLanesOverlap",
     R"({"segments": [{"type": "straight", "length": 50}, {"type": "fork", "length": 40,
                      "width": 6, "apart": 7}]})",
     "fork lanes must lie"},
    {"ForkWiderThanItsRoad",
     R"({"segments": [{"type": "straight", "length": 50}, {"type": "fork", "length": 40,
                      "width": 6, "apart": 14}, {"type": "straight", "length": 50}]})",
     "fork needs the road beside it 20 m wide"},
    {"ForkTakesNoSide",
     R"({"segments": [{"type": "straight", "length": 50}, {"type": "fork", "length": 40,
                      "apart": 14, "take": "middle"}]})",
     "\"take\" is not left or right"},
    {"BadIntroOffset", R"({"intro": {"offset": [1, 2]}})", "is not three numbers"},
    // Numbers outside their meaning never wrap around, turn into infinity or lay out NaN.
    {"HugeHeading", R"({"heading": 1e39})", "\"heading\" 1e+39 is outside -720–720 degrees"},
    {"WrappingCheckpoints", R"({"checkpoints": 4294967296})", "\"checkpoints\" 4.29497e+09"},
    {"WrappingReward", R"({"reward": 4294967596})", "\"reward\" 4.29497e+09 is outside"},
    {"FractionalReward", R"({"reward": 300.5})", "\"reward\" is not a whole number"},
    {"NoReward", R"({"reward": null})", "\"reward\" is missing"},
    {"HugeOrigin", R"({"origin": [0, 1e39, 0]})", "\"origin\" 1e+39 is outside"},
    {"HugeItemOffset", R"({"items": [{"tag": "FinishLine", "at": 100, "offset": -1e39}]})",
     "item 0 \"offset\" -1e+39 is outside"},
    {"HugeIntroOffset", R"({"intro": {"offset": [0, 1e39, 0]}})", "\"intro\" \"offset\" 1e+39"},
    {"NegativeDelay", R"({"startRecord": {"delay": -1}})", "\"delay\" -1 is outside 0–15 s"},
    {"TinySegment",
     R"({"segments": [{"type": "straight", "length": 50}, {"type": "straight",
                      "length": 0.0035}]})",
     "segment 1 \"length\" 0.0035 is outside 2–400 m"},
    {"HugeTurn",
     R"({"segments": [{"type": "straight", "length": 50}, {"type": "curve", "length": 90,
                      "turn": 1e39}]})",
     "segment 1 \"turn\" 1e+39 is outside"},
    {"FractionalSteps",
     R"({"segments": [{"type": "straight", "length": 50}, {"type": "stairs", "length": 20,
                      "climb": -3, "steps": 2.5}]})",
     "\"steps\" is not a whole number"},
    {"HugeItemSize",
     R"({"items": [{"tag": "Hardle", "at": 60, "size": [4, 1e39, 1]}, {"tag": "FinishLine",
                   "at": 120}]})",
     "item 0 \"size\" 1e+39 is outside 0.1–200 m"},
    {"HugeSweep", R"({"items": [{"tag": "Hardle", "at": 60, "sweep": -1e39}]})",
     "item 0 \"sweep\" -1e+39 is outside"},
    {"ItemExtraTypo", R"({"items": [{"tag": "Hardle", "at": 60, "hieght": 2}]})",
     "item 0 \"hieght\" is no key or extra of \"Hardle\""},
    {"ExtraOfAnotherKind", R"({"items": [{"tag": "Ring1", "at": 60, "sweep": 2}]})",
     "item 0 \"sweep\" is no key or extra of \"Ring1\""},
    {"SizeNotNumbers", R"({"items": [{"tag": "Hardle", "at": 60, "size": "big"}]})",
     "item 0 \"size\" is not three numbers"},
    {"SweepNotNumber", R"({"items": [{"tag": "Hardle", "at": 60, "sweep": "fast"}]})",
     "item 0 \"sweep\" is not a number"},
    {"FlagNotBoolean", R"({"items": [{"tag": "Hurdle", "at": 60, "right": 1}]})",
     "item 0 \"right\" is not true or false"},
    {"TooManyCars", R"({"items": [{"tag": "LaneCircuit", "at": 60, "cars": 9}]})",
     "item 0 \"cars\" 9 is outside 0–4 cars"},
    {"UnknownItemTag", R"({"items": [{"tag": "Checkpoint", "at": 60}]})",
     "item 0 has unknown tag \"Checkpoint\""},
    {"HugeSegmentWidth", R"({"segments": [{"type": "straight", "length": 50, "width": 1e39}]})",
     "segment 0 \"width\" 1e+39 is outside 0–80 m"},
};

INSTANTIATE_TEST_SUITE_P(Cases, MalformedLevel, ::testing::ValuesIn(kBadLevels),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LevelLoader, MinimalLevelPassesAndKeepsItsValues) {
  const LevelLoadResult result = ParseLevel(test::MinimalLevel(), "career_05.json", 0, 5);
  ASSERT_TRUE(result.level) << result.error;
  EXPECT_FLOAT_EQ(TrackLength(*result.level), 140.0f);
  EXPECT_EQ(result.level->items.size(), 3u);
  EXPECT_FLOAT_EQ(result.level->items[0].height, 1.5f);
  EXPECT_EQ(result.level->index, 5);
}

TEST(LevelLoader, OddLevelMayHoldAStuntZone) {
  json level = test::MinimalLevel();
  level["items"].push_back({{"tag", "Move"}, {"at", 30}});
  EXPECT_TRUE(ParseLevel(level, "career_01.json", 0, 1).level);
  EXPECT_FALSE(ParseLevel(level, "career_02.json", 0, 2).level);
}

TEST(LevelLoader, FileProblemsNameTheFile) {
  engine::test::TestWorld world;
  const auto dir = world.dataDirectory();
  std::ofstream(dir / "career_07.json") << "{ \"time\": 40, ";
  SetLevelDirectory(dir);
  const LevelLoadResult broken = LoadLevel(0, 7);
  EXPECT_EQ(broken.error.rfind("career_07.json: is not valid JSON", 0), 0u) << broken.error;
  const LevelLoadResult missing = LoadLevel(0, 8);
  EXPECT_EQ(missing.error, "career_08.json: cannot be read");
  const LevelLoadResult noSlot = LoadLevel(0, 20);
  EXPECT_FALSE(noSlot.level);
  EXPECT_NE(noSlot.error.find("no such level slot"), std::string::npos);
  SetLevelDirectory({});
}

// Counts are capped well above the largest shipped level, so a hostile file cannot build for
// minutes.
TEST(LevelLoader, TooManySegmentsOrItemsAreRefused) {
  json segments = json::array({{{"type", "straight"}, {"length", 50}}});
  for (int i = 0; i < 1000; ++i) segments.push_back({{"type", "straight"}, {"length", 2}});
  json level = test::MinimalLevel();
  level["segments"] = segments;
  EXPECT_EQ(ParseLevel(level, "career_04.json", 0, 4).error,
            "career_04.json: \"segments\" holds 1001 segments, more than 1000");

  level = test::MinimalLevel();
  for (int i = 0; i < 4000; ++i) level["items"].push_back({{"tag", "Ring"}, {"at", 10}});
  EXPECT_EQ(ParseLevel(level, "career_04.json", 0, 4).error,
            "career_04.json: \"items\" holds 4003 items, more than 4000");
}

TEST(LevelLoader, SlotFileNames) {
  EXPECT_EQ(LevelFileName(0, 0), "career_00.json");
  EXPECT_EQ(LevelFileName(0, 19), "career_19.json");
  EXPECT_EQ(LevelFileName(1, 20), "free_20.json");
  EXPECT_EQ(LevelFileName(2, 9), "kids_09.json");
  EXPECT_EQ(LevelFileName(1, 3), "");
  EXPECT_EQ(LevelFileName(2, 10), "");
  EXPECT_EQ(LevelFileName(3, 0), "race_00.json");
  EXPECT_EQ(LevelFileName(3, 9), "race_09.json");
  EXPECT_EQ(LevelFileName(3, 10), "");
  EXPECT_EQ(LevelFileName(4, 0), "");
}

}  // namespace
}  // namespace game

// The no-repeat draw of names, flags, opponent models and podium figures, and the place text.

#include <gtest/gtest.h>

#include <utility>

#include "common/PrefKeys.h"
#include "engine/core/Random.h"
#include "engine/storage/PlayerPrefs.h"
#include "race/RaceDraw.h"
#include "tests/support/TestWorld.h"

namespace game::test {
namespace {

class NoRepeatDrawTest : public ::testing::TestWithParam<int> {};

// The caller keeps current and last between draws. The test tracks the previous result itself,
// starting from 0, which also rules out 0 as the first draw. With a count of 2 the results must
// therefore alternate 1, 0, 1, 0.
TEST_P(NoRepeatDrawTest, NeverRepeatsTheLastDrawAndNeverStartsAtZero) {
  const int count = GetParam();
  engine::Random::InitState(7);
  int current = 0, last = 0, previous = 0;
  for (int i = 0; i < 200; ++i) {
    const int drawn = DrawNoRepeat(count, current, last);
    ASSERT_GE(drawn, 0);
    ASSERT_LT(drawn, count);
    ASSERT_NE(drawn, previous) << "draw " << i;
    previous = drawn;
  }
}

INSTANTIATE_TEST_SUITE_P(Counts, NoRepeatDrawTest, ::testing::Values(2, 3, 8));

// With a count of 1 the only possible result equals the last one, so redrawing until it differs
// would never end.
TEST(NoRepeatDraw, FewerThanTwoToChooseFromGiveZeroInsteadOfLoopingForever) {
  for (const int count : {0, 1}) {
    int current = 0, last = 0;
    EXPECT_EQ(DrawNoRepeat(count, current, last), 0);
    EXPECT_EQ(DrawNoRepeat(count, current, last), 0);
  }
}

// The index counts from zero, so 10 to 12 cover the irregular 11th to 13th, and 20 shows the usual
// endings return at 21st. A negative index gives empty text.
TEST(PlaceText, EveryPlaceReadsAsItsOrdinal) {
  const std::pair<int, const char*> cases[] = {
      {0, "1st"},   {1, "2nd"},   {2, "3rd"},   {3, "4th"},   {10, "11th"},
      {11, "12th"}, {12, "13th"}, {20, "21st"}, {21, "22nd"}, {-1, ""}};
  for (const auto& [index, text] : cases) EXPECT_EQ(PlaceText(index), text) << index;
}

// The race level cards show the best finish: a worse one never replaces it.
TEST(KeepBestRacePlace, KeepsTheBestFinishPerLevel) {
  engine::test::TestWorld world;
  // Each row holds a finish and the best expected after it, in order. The first 3 must replace the
  // unset value 0, so 0 counts as no finish and not as a better place.
  const int finishes[][2] = {{3, 3}, {4, 3}, {1, 1}, {2, 1}};
  for (const auto& [place, best] : finishes) {
    KeepBestRacePlace(5, place);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::BestRacePlace(5)), best) << place;
  }
  // Level 6 was never raced and still reads 0, so each level keeps its own key.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::BestRacePlace(6)), 0);
}

}  // namespace
}  // namespace game::test

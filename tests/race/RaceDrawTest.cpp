// The no-repeat draw of names, flags, opponent models and podium figures, and the place text.

#include <gtest/gtest.h>

#include <utility>

#include "engine/core/Random.h"
#include "race/RaceDraw.h"

namespace game::test {
namespace {

class NoRepeatDrawTest : public ::testing::TestWithParam<int> {};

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

TEST(NoRepeatDraw, FewerThanTwoToChooseFromGiveZeroInsteadOfLoopingForever) {
  for (const int count : {0, 1}) {
    int current = 0, last = 0;
    EXPECT_EQ(DrawNoRepeat(count, current, last), 0);
    EXPECT_EQ(DrawNoRepeat(count, current, last), 0);
  }
}

TEST(PlaceText, EveryPlaceReadsAsItsOrdinal) {
  const std::pair<int, const char*> cases[] = {
      {0, "1st"},   {1, "2nd"},   {2, "3rd"},   {3, "4th"},   {10, "11th"},
      {11, "12th"}, {12, "13th"}, {20, "21st"}, {21, "22nd"}, {-1, ""}};
  for (const auto& [index, text] : cases) EXPECT_EQ(PlaceText(index), text) << index;
}

}  // namespace
}  // namespace game::test

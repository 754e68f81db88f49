// The heads-up readouts: distance text and the top band kept clear of the banner.

#include <gtest/gtest.h>

#include "levelplay/GameplayHud.h"

namespace game {
namespace {

TEST(GameplayHudTest, DistanceIsWholeMetresAndNeverNegative) {
  EXPECT_EQ(GameplayHud::FormatDistance(1234.4f), "1234 m");
  EXPECT_EQ(GameplayHud::FormatDistance(0.6f), "1 m");
  EXPECT_EQ(GameplayHud::FormatDistance(-12.0f), "0 m");
}

TEST(GameplayHudTest, TopBandMovesDownOnlyBelowSevenHundredTwentyPixels) {
  EXPECT_FLOAT_EQ(GameplayHud::TopBandShift(720), 0.0f);
  EXPECT_FLOAT_EQ(GameplayHud::TopBandShift(1080), 0.0f);
  EXPECT_FLOAT_EQ(GameplayHud::TopBandShift(360), 50.0f);
  EXPECT_FLOAT_EQ(GameplayHud::TopBandShift(0), 0.0f);
}

}  // namespace
}  // namespace game

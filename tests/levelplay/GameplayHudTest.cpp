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

struct BandCase {
  int width;
  int height;
  float canvasScale;  // the default canvas's: sqrt(width / 1280 * height / 720)
  float shift;
};

// The banner is 50 pixels up to 720 high and 90 dp above: the band gives up whatever of it the
// 50 units the layout leaves do not cover.
TEST(GameplayHudTest, TopBandMovesDownAsFarAsTheBannerOverhangs) {
  const BandCase cases[] = {
      {1280, 720, 1.0f, 0.0f},   {640, 360, 0.5f, 50.0f},      {1920, 1080, 1.5f, 40.0f},
      {2560, 1440, 2.0f, 40.0f}, {1024, 768, 0.9238f, 53.92f}, {0, 0, 1.0f, 0.0f},
      {1280, 720, 0.0f, 0.0f},
  };
  for (const BandCase& c : cases) {
    EXPECT_NEAR(GameplayHud::TopBandShift(c.width, c.height, c.canvasScale), c.shift, 0.05f)
        << c.width << "x" << c.height;
  }
}

}  // namespace
}  // namespace game

/*
 * Checks float colours through arithmetic, HSV, 8-bit and gamma conversions. Arithmetic covers
 * alpha too and may leave the 0 to 1 range; clamping comes in with Lerp's t and in ToColor32. The
 * conversions are tested as round trips and also against fixed values, so that two matching errors
 * can't cancel out.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

void ExpectColorNear(const Color& actual, const Color& expected, float tolerance = 1e-5f) {
  for (int i = 0; i < 4; ++i)
    EXPECT_NEAR(actual[i], expected[i], tolerance) << actual << " vs " << expected;
}

TEST(Color, NamedColoursAndDefaults) {
  EXPECT_EQ((Color{1, 0, 0}), Color::red());  // alpha defaults to opaque
  EXPECT_EQ(Color::grey(), Color::gray());
  EXPECT_EQ(Color::clear().a, 0.0f);
  EXPECT_EQ(Color::white() * Color::red(), Color::red());
  EXPECT_EQ(Color::red() + Color::green(), (Color{1, 1, 0, 2}));
  EXPECT_EQ(Color::white() - Color::red(), (Color{0, 1, 1, 0}));
  EXPECT_EQ(Color::white() * 0.5f, 0.5f * Color::white());
  EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 2.0f), Color::white());
  ExpectColorNear(Color::Lerp(Color::black(), Color::white(), 0.25f), {0.25f, 0.25f, 0.25f, 1});
}

TEST(Color, HsvRoundTrip) {
  const struct {
    float h, s, v;
    Color rgb;
  } cases[] = {
      {0.0f, 1, 1, Color::red()},
      {1.0f / 3.0f, 1, 1, Color::green()},
      {2.0f / 3.0f, 1, 1, Color::blue()},
      {1.0f / 6.0f, 1, 1, {1, 1, 0}},
      {0.5f, 1, 1, Color::cyan()},
      {5.0f / 6.0f, 1, 1, Color::magenta()},
      {0.0f, 0, 0.5f, Color::gray()},
      {0.0f, 0, 0, Color::black()},
      {0.25f, 0.5f, 0.8f, {0.6f, 0.8f, 0.4f}},
  };
  // The last row by hand: hue 0.25 * 6 = 1.5 is halfway from yellow to green, so green is 0.8,
  // blue is 0.8 * 0.5 = 0.4 and red has fallen to 0.6.
  for (const auto& c : cases) {
    ExpectColorNear(Color::HSVToRGB(c.h, c.s, c.v), c.rgb);
    // Start values outside the valid range show that each output is written, even for grey, where
    // hue has no meaning and reads 0.
    float h = -1, s = -1, v = -1;
    Color::RGBToHSV(c.rgb, h, s, v);
    EXPECT_NEAR(h, c.h, 1e-5f) << c.rgb;
    EXPECT_NEAR(s, c.s, 1e-5f) << c.rgb;
    EXPECT_NEAR(v, c.v, 1e-5f) << c.rgb;
  }
  ExpectColorNear(Color::HSVToRGB(1.0f, 1, 1), Color::red());  // hue wraps
  ExpectColorNear(Color::HSVToRGB(NAN, 1, 1), Color::red());   // no undefined cast
}

TEST(Color, Color32ClampsAndRounds) {
  // 0.5 * 255 = 127.5 rounds up to 128; truncation would give 127.
  EXPECT_EQ((Color{1, 0.5f, 0, 1}).ToColor32(), (Color32{255, 128, 0, 255}));
  EXPECT_EQ((Color{2, -1, NAN, 0.2f}).ToColor32(), (Color32{255, 0, 0, 51}));
  EXPECT_EQ((Color32{255, 0, 51, 255}).ToColor(), (Color{1, 0, 0.2f, 1}));
  for (int i = 0; i < 256; ++i) {
    const Color32 c{static_cast<std::uint8_t>(i), 0, 0, 255};
    ASSERT_EQ(Color32::FromColor(c.ToColor()), c);
  }
}

TEST(Color, GammaAndLinearAreInverse) {
  const Color c{0.2f, 0.5f, 0.9f, 0.3f};
  ExpectColorNear(c.linear().gamma(), c);
  EXPECT_NEAR(Color::gray().linear().r, 0.21404f, 1e-4f);
  EXPECT_EQ(c.gamma().a, 0.3f);
}

}  // namespace
}  // namespace engine

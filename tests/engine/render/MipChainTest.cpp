#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/MipChain.h"

namespace engine {
namespace {

struct HalveCase {
  const char* name;
  int width, height, channels;
  std::vector<std::uint8_t> texels;
  std::vector<std::uint8_t> expected;
};

class HalveTexelsTest : public ::testing::TestWithParam<HalveCase> {};

TEST_P(HalveTexelsTest, AveragesEachBlock) {
  const HalveCase& c = GetParam();
  EXPECT_EQ(HalveTexels(c.texels, c.width, c.height, c.channels), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, HalveTexelsTest,
    ::testing::Values(
        // Channels stay apart; 2 + 3 + 3 + 3 = 11 rounds to 3, not down to 2.
        HalveCase{"Rgba2x2ToOne",
                  2,
                  2,
                  4,
                  {255, 0, 10, 255, 0, 255, 20, 255, 0, 0, 30, 0, 0, 0, 40, 0},
                  {64, 64, 25, 128}},
        HalveCase{"RoundsToNearest", 2, 2, 1, {2, 3, 3, 3}, {3}},
        // 4 × 2 one-byte texels: two blocks side by side.
        HalveCase{"TwoBlocksInARow", 4, 2, 1, {0, 4, 100, 100, 8, 12, 200, 200}, {6, 150}},
        // A one-texel-wide column halves its height only, each texel counted twice.
        HalveCase{"OneWideColumn", 1, 4, 1, {10, 30, 50, 70}, {20, 60}},
        // An odd edge is left out, as GL's own level sizes round down.
        HalveCase{"OddWidthRoundsDown", 3, 2, 1, {0, 8, 255, 4, 12, 255}, {6}},
        HalveCase{"OneTexelStays", 1, 1, 4, {1, 2, 3, 4}, {1, 2, 3, 4}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine

/*
 * Shrinks a picture to its next mip level with a 2 × 2 box filter, channel by channel, writing
 * rows in the order they are read.
 */
#include "engine/render/MipChain.h"

#include <algorithm>
#include <cstddef>

namespace engine {

std::vector<std::uint8_t> HalveTexels(std::span<const std::uint8_t> texels, int width, int height,
                                      int channels) {
  const int halfWidth = std::max(1, width / 2);
  const int halfHeight = std::max(1, height / 2);
  std::vector<std::uint8_t> half(static_cast<std::size_t>(halfWidth) * halfHeight * channels);
  const auto at = [&](int x, int y, int c) {
    return static_cast<unsigned>(texels[(static_cast<std::size_t>(y) * width + x) * channels + c]);
  };
  std::size_t out = 0;
  for (int y = 0; y < halfHeight; ++y) {
    // Clamping keeps a one-texel side in range: at height 1 both rows are 0, so that row counts
    // twice.
    const int y0 = std::min(2 * y, height - 1);
    const int y1 = std::min(2 * y + 1, height - 1);
    for (int x = 0; x < halfWidth; ++x) {
      const int x0 = std::min(2 * x, width - 1);
      const int x1 = std::min(2 * x + 1, width - 1);
      for (int c = 0; c < channels; ++c) {
        const unsigned sum = at(x0, y0, c) + at(x1, y0, c) + at(x0, y1, c) + at(x1, y1, c);
        // Adding 2 rounds to nearest: a sum of 6 gives 2, and the largest, 1020, gives 255.
        half[out++] = static_cast<std::uint8_t>((sum + 2) / 4);
      }
    }
  }
  return half;
}

}  // namespace engine

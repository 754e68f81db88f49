#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// The next mipmap level of a picture of `channels` bytes a texel, made on the CPU: software GL
/// compiles a blit program the first time it generates mipmaps, which stalled the first frame.
/// Each texel is the rounded mean of the 2 × 2 block it covers (a 1-texel edge repeats), and
/// the result is max(1, width / 2) × max(1, height / 2).
std::vector<std::uint8_t> HalveTexels(std::span<const std::uint8_t> texels, int width, int height,
                                      int channels);

}  // namespace engine

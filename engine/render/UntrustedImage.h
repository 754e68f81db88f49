#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/render/Texture.h"

namespace engine {

/// Limits for pictures that come from outside the game.
struct UntrustedImageLimits {
  /// Encoded size above which nothing is parsed.
  std::size_t maxBytes = std::size_t{4} << 20;
  /// Largest width × height the header may declare; checked before any pixel is decoded.
  std::uint64_t maxPixels = std::uint64_t{1} << 20;
};

/// Decodes a picture from outside (downloads and their cached copies) with libpng or
/// libjpeg-turbo. Only PNG and JPEG are accepted, told apart by their signature; a declared size
/// beyond the limits or a damaged or truncated stream (for JPEG, any decoder warning) gives no
/// texture and an error that names the reason. Rows are flipped like Texture::Decode.
DecodeResult DecodeUntrustedImage(std::span<const std::uint8_t> bytes,
                                  const UntrustedImageLimits& limits = {});

}  // namespace engine

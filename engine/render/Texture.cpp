/*
 * Keeps a picture as bytes in CPU memory and decodes, writes, reads and samples it. Pixel offsets
 * come from (y * width + x) times the bytes per pixel, and the buffer keeps the size the
 * constructor gave it. Writing pixels leaves the version alone, so a batch of writes must end with
 * Apply() to be uploaded. A changed filter, wrap or mipmap setting bumps the version itself, and
 * setting the same value again does nothing.
 */
#include "engine/render/Texture.h"

#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace engine {
namespace {

// Rounds half away from zero as std::lround does, without its library call: the fraction of a
// non-negative float is exact, so this matches it for every input.
std::uint8_t ToByte(float v) {
  // Clamping first keeps the result within a byte: 1.0 gives 255 with no fraction left to round
  // up, and 0.5 gives 127.5, which becomes 128.
  const float scaled = std::clamp(v, 0.0f, 1.0f) * 255.0f;
  const int whole = static_cast<int>(scaled);
  return static_cast<std::uint8_t>(whole + (scaled - static_cast<float>(whole) >= 0.5f ? 1 : 0));
}

int Wrap(int i, int n, TextureWrapMode mode) {
  if (mode == TextureWrapMode::Clamp) return std::clamp(i, 0, n - 1);
  // The remainder takes the sign of i, so negative results are moved up by n: with n = 4, -1
  // becomes 3 and 5 becomes 1.
  const int r = i % n;
  return r < 0 ? r + n : r;
}

}  // namespace

// The buffer size is computed from width_, height_ and format_ (through bytesPerPixel()), so these
// must stay declared before pixels_ in the class.
Texture::Texture(int width, int height, TextureFormat format)
    : width_(std::clamp(width, 1, kMaxDimension)),
      height_(std::clamp(height, 1, kMaxDimension)),
      format_(format),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) *
                  static_cast<std::size_t>(bytesPerPixel()),
              0) {}

std::unique_ptr<Texture> Texture::Create(int width, int height) {
  return std::make_unique<Texture>(width, height);
}

std::shared_ptr<Texture> Texture::CreateShared(int width, int height, TextureFormat format) {
  return std::make_shared<Texture>(width, height, format);
}

DecodeResult Texture::Decode(std::span<const std::uint8_t> bytes) {
  DecodeResult result;
  if (bytes.empty()) {
    result.error = "image is empty";
    return result;
  }
  // This limit also guarantees that the length fits the int that stb takes.
  if (bytes.size() > kMaxEncodedBytes) {
    result.error = "image is " + std::to_string(bytes.size()) + " bytes, above the limit of " +
                   std::to_string(kMaxEncodedBytes);
    return result;
  }
  const int length = static_cast<int>(bytes.size());
  int w = 0, h = 0, channels = 0;
  // Read the header first so a huge picture is refused before it is decoded.
  if (!stbi_info_from_memory(bytes.data(), length, &w, &h, &channels)) {
    const char* reason = stbi_failure_reason();
    result.error = reason ? reason : "unknown image format";
    return result;
  }
  if (w > kMaxDimension || h > kMaxDimension || w < 1 || h < 1) {
    result.error = "image is " + std::to_string(w) + " x " + std::to_string(h) +
                   ", above the limit of " + std::to_string(kMaxDimension) + " x " +
                   std::to_string(kMaxDimension);
    return result;
  }
  // The final 4 makes stb expand every picture to RGBA; channels still reports what the file
  // itself held.
  stbi_uc* data = stbi_load_from_memory(bytes.data(), length, &w, &h, &channels, 4);
  if (!data) {
    const char* reason = stbi_failure_reason();
    result.error = reason ? reason : "image could not be decoded";
    return result;
  }
  // The size was checked above, so the constructor's clamp leaves it alone and the buffer matches
  // the rows copied below.
  auto texture = std::make_shared<Texture>(w, h);
  const std::size_t row = static_cast<std::size_t>(w) * 4;
  for (int y = 0; y < h; ++y) {
    // stb's first row is the top of the picture; ours is the bottom.
    std::memcpy(texture->pixels_.data() + static_cast<std::size_t>(h - 1 - y) * row,
                data + static_cast<std::size_t>(y) * row, row);
  }
  stbi_image_free(data);
  result.texture = std::move(texture);
  return result;
}

bool Texture::SetPixels(std::span<const std::uint8_t> bytes) {
  if (bytes.size() != pixels_.size()) return false;
  std::copy(bytes.begin(), bytes.end(), pixels_.begin());
  return true;
}

bool Texture::SetRow(int x, int y, std::span<const std::uint8_t> texels) {
  const std::size_t texel = static_cast<std::size_t>(bytesPerPixel());
  // The sign of x is tested before it is cast to an unsigned type. In a texture 8 wide, 3 texels
  // from column 6 would end at 9 and are refused; an empty span that passes the checks succeeds
  // and writes nothing.
  if (x < 0 || y < 0 || y >= height_ || texels.size() % texel != 0 ||
      static_cast<std::size_t>(x) + texels.size() / texel > static_cast<std::size_t>(width_)) {
    return false;
  }
  std::copy(texels.begin(), texels.end(),
            pixels_.begin() +
                static_cast<std::ptrdiff_t>((static_cast<std::size_t>(y) * width_ + x) * texel));
  return true;
}

void Texture::SetPixel(int x, int y, const Color& color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const std::size_t index = static_cast<std::size_t>(y) * width_ + x;
  // Only alpha is stored here, so a red pixel written to a Coverage texture reads back white.
  if (format_ == TextureFormat::Coverage) {
    pixels_[index] = ToByte(color.a);
    return;
  }
  std::uint8_t* p = pixels_.data() + index * 4;
  p[0] = ToByte(color.r);
  p[1] = ToByte(color.g);
  p[2] = ToByte(color.b);
  p[3] = ToByte(color.a);
}

Color Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
  const std::size_t index = static_cast<std::size_t>(y) * width_ + x;
  if (format_ == TextureFormat::Coverage) return Color32{255, 255, 255, pixels_[index]}.ToColor();
  const std::uint8_t* p = pixels_.data() + index * 4;
  return Color32{p[0], p[1], p[2], p[3]}.ToColor();
}

Color Texture::GetPixelBilinear(float u, float v) const {
  // NaN would pass through the clamp below and has no valid conversion to int.
  if (!std::isfinite(u) || !std::isfinite(v)) return Color::clear();
  // Pixel centres lie half a pixel in: at width 4, u = 0.125 gives 0, exactly pixel 0, and u =
  // 0.25 gives 0.5, midway between pixels 0 and 1.
  const float fx = u * static_cast<float>(width_) - 0.5f;
  const float fy = v * static_cast<float>(height_) - 0.5f;
  // Converting a float beyond the range of int is undefined, so far-off coordinates are limited
  // first.
  const float clampedX = std::clamp(fx, -1e6f, 1e6f), clampedY = std::clamp(fy, -1e6f, 1e6f);
  const int x0 = static_cast<int>(std::floor(clampedX));
  const int y0 = static_cast<int>(std::floor(clampedY));
  // The weights are taken before wrapping, so blending stays right across the seam: with Repeat, u
  // = 0 mixes the last and first columns equally.
  const float tx = clampedX - static_cast<float>(x0), ty = clampedY - static_cast<float>(y0);
  auto at = [this](int x, int y) {
    return GetPixel(Wrap(x, width_, wrap_), Wrap(y, height_, wrap_));
  };
  const Color bottom = Color::LerpUnclamped(at(x0, y0), at(x0 + 1, y0), tx);
  const Color top = Color::LerpUnclamped(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx);
  return Color::LerpUnclamped(bottom, top, ty);
}

void Texture::SetFilterMode(FilterMode mode) {
  if (mode == filter_) return;
  filter_ = mode;
  ++version_;
}

void Texture::SetWrapMode(TextureWrapMode mode) {
  if (mode == wrap_) return;
  wrap_ = mode;
  ++version_;
}

// The flag is remembered while the filter is Point, though mipmaps() reports false until it is
// Bilinear again.
void Texture::SetMipmaps(bool on) {
  if (on == mipmaps_) return;
  mipmaps_ = on;
  ++version_;
}

}  // namespace engine

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/GpuResource.h"

namespace engine {

enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Clamp, Repeat };
/// Rgba8: four bytes a pixel. Coverage: one byte a pixel, read as white with that alpha (glyph
/// pages: a quarter of the memory on both sides of the upload).
enum class TextureFormat { Rgba8, Coverage };

class Texture;

/// The outcome of decoding image bytes: a texture, or the reason there is none.
struct DecodeResult {
  std::shared_ptr<Texture> texture;
  std::string error;  // empty on success
  explicit operator bool() const { return texture != nullptr; }
};

/// Pixels on the CPU, uploaded by the renderer when first drawn and again after Apply().
/// Row 0 is the bottom row (y up, like the screen), so uv (0, 0) is the bottom-left pixel.
class Texture {
 public:
  static constexpr std::size_t kMaxEncodedBytes = std::size_t{16} << 20;
  static constexpr int kMaxDimension = 4096;

  /// Sizes are clamped to 1..kMaxDimension; pixels start transparent black.
  explicit Texture(int width, int height, TextureFormat format = TextureFormat::Rgba8);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  static std::unique_ptr<Texture> Create(int width, int height);
  static std::shared_ptr<Texture> CreateShared(int width, int height,
                                               TextureFormat format = TextureFormat::Rgba8);
  /// PNG/JPEG/BMP/TGA bytes through stb_image, flipped so the image's top is the last row.
  /// Fails (with stb's message or the cap broken) above kMaxEncodedBytes or kMaxDimension.
  static DecodeResult Decode(std::span<const std::uint8_t> bytes);

  int width() const { return width_; }
  int height() const { return height_; }
  TextureFormat format() const { return format_; }
  /// width × height × bytesPerPixel() bytes, row by row from the bottom.
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  int bytesPerPixel() const { return format_ == TextureFormat::Rgba8 ? 4 : 1; }

  /// Replaces every pixel; false (and nothing changes) unless `bytes` holds width × height ×
  /// bytesPerPixel() bytes.
  bool SetPixels(std::span<const std::uint8_t> bytes);
  /// Copies raw texels (bytesPerPixel() bytes each) into row `y` from column `x`; false (and
  /// nothing changes) when they do not fit.
  bool SetRow(int x, int y, std::span<const std::uint8_t> texels);
  /// Out-of-range coordinates are ignored.
  void SetPixel(int x, int y, const Color& color);
  /// Clear for out-of-range coordinates.
  Color GetPixel(int x, int y) const;
  /// Bilinear sample at uv, wrapped or clamped by wrapMode.
  Color GetPixelBilinear(float u, float v) const;
  /// Marks the pixels changed so the renderer uploads them again.
  void Apply() { ++version_; }
  /// Bumped by Apply() and by setting the filter or wrap mode.
  std::uint64_t version() const { return version_; }

  FilterMode filterMode() const { return filter_; }
  void SetFilterMode(FilterMode mode);
  TextureWrapMode wrapMode() const { return wrap_; }
  void SetWrapMode(TextureWrapMode mode);
  /// Bilinear textures get mipmaps unless switched off (a texture always drawn at its own size,
  /// such as a glyph page, gains nothing from them).
  bool mipmaps() const { return mipmaps_ && filter_ == FilterMode::Bilinear; }
  void SetMipmaps(bool on);

  /// The backend's copy, filled lazily by the renderer; `gpuVersion` is the version it holds.
  std::unique_ptr<GpuResource>& gpu() const { return gpu_; }
  std::uint64_t& gpuVersion() const { return gpuVersion_; }

 private:
  int width_;
  int height_;
  TextureFormat format_;
  std::vector<std::uint8_t> pixels_;
  FilterMode filter_ = FilterMode::Bilinear;
  bool mipmaps_ = true;
  TextureWrapMode wrap_ = TextureWrapMode::Repeat;
  std::uint64_t version_ = 1;
  mutable std::unique_ptr<GpuResource> gpu_;
  mutable std::uint64_t gpuVersion_ = 0;
};

}  // namespace engine

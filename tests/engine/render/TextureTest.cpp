/*
 * Exercises textures from encoded bytes to single texels, then the generated patterns and the
 * sprites cut from a texture. PNG input is made in memory with stb's writer, so the decoding tests
 * need no image files. Rows count from the bottom in a texture but from the top in a PNG, which
 * decides the expected positions. Much of the rest pins down limits: sizes, byte rounding, and
 * writes that must be refused without changing anything.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureFactory.h"

// libstb exports this but its header declares it only inside the implementation section.
extern "C" unsigned char* stbi_write_png_to_mem(const unsigned char* pixels, int stride_bytes,
                                                int x, int y, int n, int* out_len);

namespace engine {
namespace {

// Encodes tightly packed RGBA rows, top row first, with a stride of w * 4 bytes. The buffer stb
// returns belongs to the caller, so its bytes are copied into the vector before it is freed.
std::vector<std::uint8_t> Png(int w, int h, const std::vector<std::uint8_t>& rgba) {
  int length = 0;
  unsigned char* data = stbi_write_png_to_mem(rgba.data(), w * 4, w, h, 4, &length);
  std::vector<std::uint8_t> bytes(data, data + length);
  std::free(data);
  return bytes;
}

TEST(TextureTest, DecodesAPngUprightWithRowZeroAtTheBottom) {
  // 2 × 2, written top row first as PNGs are: red, green over blue, white.
  const std::vector<std::uint8_t> rgba = {255, 0, 0,   255, 0,   255, 0,   255,
                                          0,   0, 255, 255, 255, 255, 255, 128};
  const DecodeResult result = Texture::Decode(Png(2, 2, rgba));
  ASSERT_TRUE(result) << result.error;
  const Texture& t = *result.texture;
  EXPECT_EQ(t.width(), 2);
  EXPECT_EQ(t.height(), 2);
  // Row 1 is the upper one, so the first texel of the PNG, red, is found at (0, 1).
  EXPECT_EQ(t.GetPixel(0, 1), Color::red());
  EXPECT_EQ(t.GetPixel(1, 1), Color::green());
  EXPECT_EQ(t.GetPixel(0, 0), Color::blue());
  EXPECT_NEAR(t.GetPixel(1, 0).a, 128.0f / 255.0f, 1e-6f);
  EXPECT_TRUE(result.error.empty());
}

TEST(TextureTest, DecodeFailuresCarryAReason) {
  const std::vector<std::uint8_t> junk = {'n', 'o', 't', ' ', 'a', 'n',
                                          ' ', 'i', 'm', 'a', 'g', 'e'};
  auto truncated = Png(8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 200));
  // Half of a real PNG still begins with the PNG signature, so it gets past the check on which the
  // junk bytes fail and runs out of data later.
  truncated.resize(truncated.size() / 2);
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  for (const Case& c : {Case{"empty", {}}, Case{"junk", junk}, Case{"truncated", truncated}}) {
    const DecodeResult result = Texture::Decode(c.bytes);
    EXPECT_FALSE(result) << c.name;
    EXPECT_EQ(result.texture, nullptr) << c.name;
    EXPECT_FALSE(result.error.empty()) << c.name;
  }
  EXPECT_EQ(Texture::Decode(junk).error, "unknown image type");  // stb's own words
}

TEST(TextureTest, DecodeRefusesPicturesAboveTheLimits) {
  // One texel past the limit of 4096, and just one row high, so the width alone causes the
  // refusal.
  const auto wide = Png(Texture::kMaxDimension + 1, 1,
                        std::vector<std::uint8_t>((Texture::kMaxDimension + 1) * 4, 7));
  const DecodeResult tooWide = Texture::Decode(wide);
  EXPECT_FALSE(tooWide);
  EXPECT_NE(tooWide.error.find("4097 x 1"), std::string::npos) << tooWide.error;

  // Exactly at the limit is still accepted.
  const auto edge =
      Png(Texture::kMaxDimension, 1, std::vector<std::uint8_t>(Texture::kMaxDimension * 4, 7));
  EXPECT_TRUE(Texture::Decode(edge));

  // These zeros are no image at all, yet the error must speak of bytes and not of an unknown type,
  // so the length is checked before the content.
  std::vector<std::uint8_t> huge(Texture::kMaxEncodedBytes + 1, 0);
  const DecodeResult tooBig = Texture::Decode(huge);
  EXPECT_FALSE(tooBig);
  EXPECT_NE(tooBig.error.find("bytes"), std::string::npos) << tooBig.error;
}

TEST(TextureTest, PixelsAndVersions) {
  auto t = Texture::Create(4, 2);
  EXPECT_EQ(t->pixels().size(), 4u * 2u * 4u);
  EXPECT_EQ(t->GetPixel(3, 1), Color::clear());
  const std::uint64_t v = t->version();
  t->SetPixel(3, 1, Color::red());
  // Outside the 4 × 2 texture: such a write is dropped without an error.
  t->SetPixel(9, 9, Color::red());  // ignored
  t->Apply();
  EXPECT_GT(t->version(), v);
  EXPECT_EQ(t->GetPixel(3, 1), Color::red());
  // The array must match the texture exactly, 4 * 2 * 4 = 32 bytes; 3 are refused.
  EXPECT_FALSE(t->SetPixels(std::vector<std::uint8_t>(3, 0)));
  EXPECT_TRUE(t->SetPixels(std::vector<std::uint8_t>(32, 255)));
  EXPECT_EQ(t->GetPixel(0, 0), Color::white());
  // Each side is held to 1..kMaxDimension by itself: 0 becomes 1 while 100000 becomes the maximum.
  EXPECT_EQ(Texture::Create(0, 100000)->width(), 1);
  EXPECT_EQ(Texture::Create(0, 100000)->height(), Texture::kMaxDimension);
}

TEST(TextureTest, ChannelsRoundHalfAwayFromZeroLikeLround) {
  // Every float a channel can hold between two bytes' midpoints must land where std::lround puts
  // it: values just below, at and just above each midpoint, and the clamped ends.
  Texture t(1, 1, TextureFormat::Coverage);
  // There are 255 midpoints between the 256 byte values, hence k stops at 254; the value 255 is
  // covered by the clamped case at the end.
  for (int k = 0; k < 255; ++k) {
    // For k = 0 this is 0.5 / 255, about 0.00196: scaled back up it lies between the bytes 0 and
    // 1, where one float step can change the result.
    const float mid = (static_cast<float>(k) + 0.5f) / 255.0f;
    for (const float a : {std::nextafter(mid, 0.0f), mid, std::nextafter(mid, 1.0f),
                          static_cast<float>(k) / 255.0f}) {
      // A Coverage texel is a single byte taken from alpha, so pixels()[0] is the rounded channel
      // itself.
      t.SetPixel(0, 0, Color{1.0f, 1.0f, 1.0f, a});
      ASSERT_EQ(t.pixels()[0], std::lround(std::clamp(a, 0.0f, 1.0f) * 255.0f)) << a;
    }
  }
  t.SetPixel(0, 0, Color{1.0f, 1.0f, 1.0f, -0.5f});
  EXPECT_EQ(t.pixels()[0], 0);
  t.SetPixel(0, 0, Color{1.0f, 1.0f, 1.0f, 7.0f});
  EXPECT_EQ(t.pixels()[0], 255);
}

TEST(TextureTest, SetRowCopiesTexelsOnlyWhenTheyFit) {
  Texture t(4, 2, TextureFormat::Coverage);
  const std::vector<std::uint8_t> three = {10, 20, 30};
  EXPECT_TRUE(t.SetRow(1, 1, three));
  // Row 1 starts at byte 4 and x = 1 adds one, so the three values land in bytes 5 to 7.
  EXPECT_EQ(t.pixels(), (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 10, 20, 30}));
  EXPECT_FALSE(t.SetRow(2, 0, three));  // one texel past the right edge
  EXPECT_FALSE(t.SetRow(0, 2, three));  // above the top row
  EXPECT_FALSE(t.SetRow(-1, 0, three));
  Texture rgba(2, 1);
  // An RGBA texel takes four bytes, so three bytes do not make one.
  EXPECT_FALSE(rgba.SetRow(0, 0, three));  // not whole texels
  EXPECT_TRUE(rgba.SetRow(1, 0, std::vector<std::uint8_t>{1, 2, 3, 4}));
  EXPECT_EQ(rgba.pixels(), (std::vector<std::uint8_t>{0, 0, 0, 0, 1, 2, 3, 4}));
  EXPECT_EQ(t.pixels()[0], 0);  // a refused row wrote nothing
}

TEST(TextureTest, GeneratedPatterns) {
  const auto checker = TextureFactory::Checker(8, 2, Color::white(), Color::black());
  EXPECT_EQ(checker->GetPixel(0, 0), Color::white());
  // Two cells across 8 texels are 4 texels each, so x = 4 is the first texel of the next cell.
  EXPECT_EQ(checker->GetPixel(4, 0), Color::black());
  EXPECT_EQ(checker->GetPixel(4, 4), Color::white());
  const auto stripes = TextureFactory::Stripes(8, 4, Color::red(), Color::blue(), false);
  // Both reads share x = 5, so the colour changes with the row: rows 0 and 2 fall in different
  // halves of the four-texel period.
  EXPECT_EQ(stripes->GetPixel(5, 0), Color::red());
  EXPECT_EQ(stripes->GetPixel(5, 2), Color::blue());
  const auto gradient = TextureFactory::Gradient(1, 3, Color::black(), Color::white());
  EXPECT_EQ(gradient->GetPixel(0, 0), Color::black());
  EXPECT_EQ(gradient->GetPixel(0, 2), Color::white());
  // The middle of three rows is half grey; the tolerance allows for its rounding to a byte.
  EXPECT_NEAR(gradient->GetPixelBilinear(0.5f, 0.5f).r, 0.5f, 0.01f);
  const auto dot = TextureFactory::SoftDot(16);
  EXPECT_GT(dot->GetPixel(8, 8).a, 0.8f);
  EXPECT_EQ(dot->GetPixel(0, 0).a, 0.0f);
}

TEST(SpriteTest, UvPivotAndSize) {
  auto texture = Texture::CreateShared(256, 128);
  auto sprite = Sprite::Create(texture, Rect{64, 32, 128, 64}, {0.5f, 0.0f}, 64.0f);
  const Rect uv = sprite->uv();
  // The rect divided by the texture size: 64 / 256 and 32 / 128 are both 0.25, and 128 / 256 and
  // 64 / 128 are both 0.5.
  EXPECT_FLOAT_EQ(uv.x, 0.25f);
  EXPECT_FLOAT_EQ(uv.y, 0.25f);
  EXPECT_FLOAT_EQ(uv.width, 0.5f);
  EXPECT_FLOAT_EQ(uv.height, 0.5f);
  EXPECT_EQ(sprite->pivot, (Vector2{0.5f, 0.0f}));
  // Size is in world units, pixels over pixelsPerUnit: 128 / 64 = 2 by 64 / 64 = 1.
  EXPECT_EQ(sprite->size(), (Vector2{2.0f, 1.0f}));
  EXPECT_FALSE(sprite->hasBorder());

  // A rect reaching outside the texture is kept inside it; a bad ppu falls back to 100.
  auto clamped = Sprite::Create(texture, Rect{200, -10, 100, 50}, {}, 0.0f);
  // In x, 200 to 300 is cut at 256, leaving 56; in y, -10 to 40 is cut at 0, leaving 40.
  EXPECT_EQ(clamped->rect, (Rect{200, 0, 56, 40}));
  EXPECT_EQ(clamped->pixelsPerUnit, 100.0f);
  // Without a texture there is no size to divide by, so the uv covers the full unit square.
  EXPECT_EQ(Sprite::Create(nullptr, Rect{0, 0, 10, 10}, {})->uv(), (Rect{0, 0, 1, 1}));
}

}  // namespace
}  // namespace engine

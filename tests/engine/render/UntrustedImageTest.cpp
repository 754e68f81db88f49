/*
 * Checks that DecodeUntrustedImage accepts small PNG and JPEG pictures and refuses broken, foreign
 * or oversized input with a telling error. The helpers build the input in memory: PNGs are
 * assembled chunk by chunk over zlib, so a header can declare a size that its data does not match,
 * and a JPEG made by libjpeg can have its declared size patched. A parameterised table pairs each
 * bad input with a fragment of its error, which shows which check refused it. Separate tests cover
 * the adjustable byte and pixel limits.
 */
#include "engine/render/UntrustedImage.h"

#include <gtest/gtest.h>

// jpeglib.h needs FILE and size_t declared first.
#include <cstdio>

#include <jpeglib.h>
#include <zlib.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// PNG stores integers most significant byte first: 258 is appended as 0, 0, 1, 2.
void PutBigEndian(Bytes& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// `type` must point to at least four characters, as exactly four are copied.
void PutChunk(Bytes& out, const char* type, const Bytes& data) {
  // The length field counts the data alone, without the type or the CRC.
  PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
  // The CRC covers the type and the data but not the length, so the start is marked once the
  // length has been written.
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  const uLong crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
  PutBigEndian(out, static_cast<std::uint32_t>(crc));
}

// A PNG of `width` × `height` 8-bit pixels of `colorType` (2 = RGB, 6 = RGBA, 0 = grey) whose
// image data is `raw` (each row led by its filter byte) compressed as one IDAT.
Bytes Png(std::uint32_t width, std::uint32_t height, std::uint8_t colorType, const Bytes& raw) {
  Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  Bytes header;
  // The declared size is not compared with `raw`; the cases below rely on that to claim 100000 x
  // 100000 with one row of data.
  PutBigEndian(header, width);
  PutBigEndian(header, height);
  // Bit depth 8, the colour type, then the compression, filter and interlace methods, which are 0
  // here.
  header.insert(header.end(), {8, colorType, 0, 0, 0});
  PutChunk(out, "IHDR", header);
  // compressBound gives the worst case and compress2 replaces packedSize with the size really
  // used. Without the resize below, the unused tail would be written into the IDAT chunk.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  Bytes packed(packedSize);
  EXPECT_EQ(compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 9),
            Z_OK);
  packed.resize(packedSize);
  PutChunk(out, "IDAT", packed);
  PutChunk(out, "IEND", {});
  return out;
}

// 2 × 2 RGBA, top row first as PNGs are: red, green over blue, half-transparent white.
Bytes SmallPng() {
  // The leading 0 of each row is the filter byte, meaning plain values: 1 + 2 * 4 = 9 bytes per
  // row.
  return Png(2, 2, 6,
             {0, 255, 0, 0, 255, 0, 255, 0, 255,  // top row
              0, 0, 0, 255, 255, 255, 255, 255, 128});
}

// A `size` × `size` JPEG, red in its top half and blue in its bottom half.
Bytes Jpeg(int size, bool progressive = false) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  // The error manager has to be in place before jpeg_create_compress, which can already report
  // through it.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long length = 0;
  jpeg_mem_dest(&info, &buffer, &length);
  info.image_width = static_cast<JDIMENSION>(size);
  info.image_height = static_cast<JDIMENSION>(size);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults depend on in_color_space, so that is set first; quality and progression adjust
  // the defaults and must follow them.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  if (progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  Bytes row(static_cast<std::size_t>(size) * 3);
  // jpeg_write_scanlines advances next_scanline, so the loop needs no counter of its own. Rows go
  // in top first: for size 16, rows 0 to 7 are red.
  while (info.next_scanline < info.image_height) {
    const bool top = static_cast<int>(info.next_scanline) < size / 2;
    for (int x = 0; x < size; ++x) {
      row[static_cast<std::size_t>(x) * 3] = top ? 255 : 0;
      row[static_cast<std::size_t>(x) * 3 + 1] = 0;
      row[static_cast<std::size_t>(x) * 3 + 2] = top ? 0 : 255;
    }
    JSAMPROW pointer = row.data();
    jpeg_write_scanlines(&info, &pointer, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // `buffer` and `length` are final only after jpeg_finish_compress. Destroying the compressor
  // does not free the memory destination, so it is copied and freed here.
  Bytes out(buffer, buffer + length);
  std::free(buffer);
  return out;
}

// A JPEG whose frame header declares `width` × `height`.
Bytes JpegDeclaring(std::uint16_t width, std::uint16_t height) {
  Bytes bytes = Jpeg(16);
  // Starts behind the two-byte start marker and looks for FF C0, the baseline frame header. A
  // two-byte length and a precision byte follow the marker, so the height is at offsets 5 and 6
  // and the width at 7 and 8, high byte first: 60000 is EA 60. A progressive file uses another
  // marker and would not match.
  for (std::size_t i = 2; i + 8 < bytes.size(); ++i) {
    if (bytes[i] == 0xFF && bytes[i + 1] == 0xC0) {
      bytes[i + 5] = static_cast<std::uint8_t>(height >> 8);
      bytes[i + 6] = static_cast<std::uint8_t>(height);
      bytes[i + 7] = static_cast<std::uint8_t>(width >> 8);
      bytes[i + 8] = static_cast<std::uint8_t>(width);
      return bytes;
    }
  }
  ADD_FAILURE() << "no frame header";
  return bytes;
}

// Copies by the string's length, so zero bytes are kept when the string was built with an explicit
// length.
Bytes Text(const std::string& text) {
  return Bytes(text.begin(), text.end());
}

// Works on its own copy. `size` should not exceed the current length, since resize would then pad
// with zeros instead of cutting.
Bytes Cut(Bytes bytes, std::size_t size) {
  bytes.resize(size);
  return bytes;
}

TEST(UntrustedImageTest, DecodesPngUprightWithRowZeroAtTheBottom) {
  const DecodeResult result = DecodeUntrustedImage(SmallPng());
  ASSERT_TRUE(result) << result.error;
  const Texture& t = *result.texture;
  ASSERT_EQ(t.width(), 2);
  ASSERT_EQ(t.height(), 2);
  EXPECT_EQ(t.GetPixel(0, 1), Color::red());
  EXPECT_EQ(t.GetPixel(1, 1), Color::green());
  EXPECT_EQ(t.GetPixel(0, 0), Color::blue());
  EXPECT_NEAR(t.GetPixel(1, 0).a, 128.0f / 255.0f, 1e-6f);
}

TEST(UntrustedImageTest, DecodesBaselineAndProgressiveJpegUpright) {
  for (const bool progressive : {false, true}) {
    const DecodeResult result = DecodeUntrustedImage(Jpeg(16, progressive));
    ASSERT_TRUE(result) << result.error;
    const Texture& t = *result.texture;
    ASSERT_EQ(t.width(), 16);
    ASSERT_EQ(t.height(), 16);
    // Both samples stay away from the colour edge at y = 8, where JPEG compression can mix red and
    // blue; the 0.9 and 0.1 bounds allow for its losses.
    const Color top = t.GetPixel(8, 13), bottom = t.GetPixel(8, 2);
    EXPECT_GT(top.r, 0.9f) << progressive;
    EXPECT_LT(top.b, 0.1f) << progressive;
    EXPECT_GT(bottom.b, 0.9f) << progressive;
    EXPECT_LT(bottom.r, 0.1f) << progressive;
    // JPEG carries no alpha, so the decoder has to supply full opacity.
    EXPECT_EQ(t.GetPixel(8, 8).a, 1.0f);
  }
}

// The bytes are made when the case runs, so listing the cases stays cheap.
struct HostileCase {
  const char* name;
  std::function<Bytes()> bytes;
  const char* reason;  // part of the error
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name where it would
// otherwise dump the object's bytes.
void PrintTo(const HostileCase& c, std::ostream* os) {
  *os << c.name;
}

class UntrustedImageHostileTest : public ::testing::TestWithParam<HostileCase> {};

TEST_P(UntrustedImageHostileTest, IsRefusedWithItsReason) {
  const DecodeResult result = DecodeUntrustedImage(GetParam().bytes());
  EXPECT_FALSE(result);
  EXPECT_EQ(result.texture, nullptr);
  EXPECT_NE(result.error.find(GetParam().reason), std::string::npos) << result.error;
}

// The extra byte per row is its filter byte, here 0. For 4096 grey rows that makes 4097 * 4096 =
// 16,781,312 bytes before compression.
Bytes ZeroRows(std::size_t rowBytes, std::size_t rows) {
  return Bytes((rowBytes + 1) * rows, 0);
}

// The cuts end at different places: 8 bytes is the signature alone, 20 stops right after the
// declared width, and dropping the last 20 removes the 12-byte IEND and 8 bytes of the IDAT chunk.
// PngAboveThePixelLimit declares 1025 * 1024 = 1,049,600 pixels, which must exceed the default
// limit. Each case name becomes part of a test name, so keep it unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Inputs, UntrustedImageHostileTest,
    ::testing::Values(
        HostileCase{"Empty", [] { return Bytes(); }, "empty"},
        // The file that read past stb's buffer: a 16-bit binary PNM of one pixel.
        HostileCase{"Pnm16Bit", [] { return Text(std::string("P5\n1 1\n65535\n\xff\xff", 15)); },
                    "not a PNG or JPEG"},
        HostileCase{"Bmp",
                    [] { return Text(std::string("BM:\0\0\0\0\0\0\0006\0\0\0(\0\0\0", 18)); },
                    "not a PNG or JPEG"},
        HostileCase{"Gif", [] { return Text("GIF89a\1\0\1\0\0\0\0;"); }, "not a PNG or JPEG"},
        HostileCase{"Text", [] { return Text("<html>not found</html>"); }, "not a PNG or JPEG"},
        HostileCase{"PngSignatureOnly", [] { return Cut(SmallPng(), 8); }, "PNG: "},
        HostileCase{"TruncatedPngHeader", [] { return Cut(SmallPng(), 20); }, "PNG: "},
        HostileCase{"TruncatedPngData", [] { return Cut(SmallPng(), SmallPng().size() - 20); },
                    "PNG: "},
        HostileCase{"PngBadCrc",
                    [] {
                      // The signature, length, type and 13 data bytes fill bytes 0 to 28, so this
                      // flip leaves the header fields intact and only breaks the checksum.
                      Bytes b = SmallPng();
                      b[29] ^= 0xFF;  // last byte of the header chunk's CRC
                      return b;
                    },
                    "PNG: "},
        HostileCase{"PngHugeDeclaredSize", [] { return Png(100000, 100000, 2, ZeroRows(3, 1)); },
                    "100000 x 100000"},
        HostileCase{"PngAboveThePixelLimit", [] { return Png(1025, 1024, 0, ZeroRows(1025, 1)); },
                    "above the limit"},
        // 4096 × 4096 from 17 KB: refused from its header, before anything is inflated.
        HostileCase{"PngDecompressionBomb", [] { return Png(4096, 4096, 0, ZeroRows(4096, 4096)); },
                    "4096 x 4096"},
        HostileCase{"PngNoPixels", [] { return Png(0, 5, 0, {}); }, "PNG: "},
        HostileCase{"TruncatedJpeg", [] { return Cut(Jpeg(64), Jpeg(64).size() / 2); }, "JPEG: "},
        HostileCase{"JpegMarkerOnly", [] { return Text("\xff\xd8\xff"); }, "JPEG: "},
        HostileCase{"JpegHugeDeclaredSize", [] { return JpegDeclaring(60000, 60000); },
                    "60000 x 60000"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UntrustedImageTest, RefusesMoreBytesThanTheLimitBeforeLookingAtThem) {
  // The JPEG itself is valid, so the lowered limit is the only cause of refusal, and the message
  // has to quote it.
  UntrustedImageLimits limits;
  limits.maxBytes = 64;
  const DecodeResult result = DecodeUntrustedImage(Jpeg(16), limits);
  EXPECT_FALSE(result);
  EXPECT_NE(result.error.find("above the limit of 64"), std::string::npos) << result.error;
}

TEST(UntrustedImageTest, PixelLimitIsInclusive) {
  UntrustedImageLimits limits;
  // The picture has 2 * 2 = 4 pixels: a limit of 4 admits it and 3 does not.
  limits.maxPixels = 4;
  EXPECT_TRUE(DecodeUntrustedImage(SmallPng(), limits));
  limits.maxPixels = 3;
  EXPECT_FALSE(DecodeUntrustedImage(SmallPng(), limits));
}

}  // namespace
}  // namespace engine

#include "engine/render/UntrustedImage.h"

// jpeglib.h needs FILE and size_t declared first.
#include <cstdio>

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::uint8_t kJpegSignature[] = {0xFF, 0xD8, 0xFF};
// A baseline picture has one scan per component and a progressive one about ten; thousands of
// tiny scans would make a small file cost seconds of CPU.
constexpr int kMaxJpegScans = 100;
constexpr long kMaxJpegMemory = 64L << 20;

/// RGBA rows, the bottom row first, or the reason there are none.
struct Pixels {
  std::vector<std::uint8_t> rgba;
  int width = 0;
  int height = 0;
  std::string error;
};

bool StartsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> signature) {
  return bytes.size() >= signature.size() &&
         std::equal(signature.begin(), signature.end(), bytes.begin());
}

bool SizeAllowed(std::uint64_t width, std::uint64_t height, const UntrustedImageLimits& limits,
                 std::string& error) {
  if (width == 0 || height == 0) {
    error = "the picture declares no pixels";
    return false;
  }
  const auto maxSide = static_cast<std::uint64_t>(Texture::kMaxDimension);
  if (width > maxSide || height > maxSide || width * height > limits.maxPixels) {
    error = "the picture declares " + std::to_string(width) + " x " + std::to_string(height) +
            " pixels, above the limit of " + std::to_string(limits.maxPixels) + " pixels";
    return false;
  }
  return true;
}

std::string PngMessage(const png_image& image, const char* fallback) {
  const std::string message(image.message, ::strnlen(image.message, sizeof image.message));
  return "PNG: " + (message.empty() ? std::string(fallback) : message);
}

void DecodePng(std::span<const std::uint8_t> bytes, const UntrustedImageLimits& limits,
               Pixels& out) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    out.error = PngMessage(image, "unreadable header");
    png_image_free(&image);
    return;
  }
  if (!SizeAllowed(image.width, image.height, limits, out.error)) {
    png_image_free(&image);
    return;
  }
  image.format = PNG_FORMAT_RGBA;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.rgba.resize(PNG_IMAGE_SIZE(image));
  // A negative stride stores the bottom row first, as textures keep them.
  const auto stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
  if (!png_image_finish_read(&image, nullptr, out.rgba.data(), stride, nullptr)) {
    out.error = PngMessage(image, "damaged or truncated image data");
    out.rgba.clear();
  }
  png_image_free(&image);
}

// libjpeg reports errors through callbacks that must not return; they jump back to the decoder.
struct JpegErrors {
  jpeg_error_mgr manager;  // first, so libjpeg's pointer to it is a pointer to the whole
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void JpegFail(j_common_ptr info) {
  auto* errors = reinterpret_cast<JpegErrors*>(info->err);
  (*info->err->format_message)(info, errors->message);
  std::longjmp(errors->jump, 1);
}

// Warnings mean damaged data (a truncated file is filled with grey): refused like errors.
void JpegMessage(j_common_ptr info, int level) {
  if (level < 0) JpegFail(info);
}

void JpegProgress(j_common_ptr info) {
  const auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
  if (decompress->input_scan_number <= kMaxJpegScans) return;
  auto* errors = reinterpret_cast<JpegErrors*>(info->err);
  std::snprintf(errors->message, sizeof errors->message, "more than %d scans", kMaxJpegScans);
  std::longjmp(errors->jump, 1);
}

// Only trivially destructible locals live here: a jump back skips no destructor.
void DecodeJpeg(std::span<const std::uint8_t> bytes, const UntrustedImageLimits& limits,
                Pixels& out) {
  jpeg_decompress_struct info{};
  JpegErrors errors{};
  jpeg_progress_mgr progress{};
  progress.progress_monitor = JpegProgress;
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = JpegFail;
  errors.manager.emit_message = JpegMessage;
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    out.error = std::string("JPEG: ") + errors.message;
    out.rgba.clear();
    return;
  }
  jpeg_create_decompress(&info);
  info.mem->max_memory_to_use = kMaxJpegMemory;
  info.progress = &progress;
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  if (!SizeAllowed(info.image_width, info.image_height, limits, out.error)) {
    jpeg_destroy_decompress(&info);
    return;
  }
  info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  out.width = static_cast<int>(info.output_width);
  out.height = static_cast<int>(info.output_height);
  const std::size_t row = static_cast<std::size_t>(out.width) * 4;
  out.rgba.resize(row * static_cast<std::size_t>(out.height));
  while (info.output_scanline < info.output_height) {
    // The decoder gives the top row first; textures keep the bottom row first.
    JSAMPROW target = out.rgba.data() + (info.output_height - 1 - info.output_scanline) * row;
    jpeg_read_scanlines(&info, &target, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
}

}  // namespace

DecodeResult DecodeUntrustedImage(std::span<const std::uint8_t> bytes,
                                  const UntrustedImageLimits& limits) {
  DecodeResult result;
  if (bytes.empty()) {
    result.error = "the picture is empty";
    return result;
  }
  if (bytes.size() > limits.maxBytes) {
    result.error = "the picture is " + std::to_string(bytes.size()) +
                   " bytes, above the limit of " + std::to_string(limits.maxBytes);
    return result;
  }
  Pixels pixels;
  if (StartsWith(bytes, kPngSignature)) {
    DecodePng(bytes, limits, pixels);
  } else if (StartsWith(bytes, kJpegSignature)) {
    DecodeJpeg(bytes, limits, pixels);
  } else {
    result.error = "not a PNG or JPEG picture";
    return result;
  }
  if (pixels.rgba.empty()) {
    result.error = pixels.error.empty() ? "the picture could not be decoded" : pixels.error;
    return result;
  }
  auto texture = Texture::CreateShared(pixels.width, pixels.height);
  texture->SetPixels(pixels.rgba);
  result.texture = std::move(texture);
  return result;
}

}  // namespace engine

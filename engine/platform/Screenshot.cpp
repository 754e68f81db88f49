/*
 * Turns the renderer's last frame into a PNG file, at once through Capture or later through a
 * process-wide queue of paths that ProcessPending empties in request order. Capture reads the
 * pixels; WritePng checks them, flips the rows, makes them opaque and encodes them.
 */
#include "engine/platform/Screenshot.h"

#include <stb/stb_image_write.h>

#include <cstring>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

std::vector<std::filesystem::path>& pending() {
  static std::vector<std::filesystem::path> requests;
  return requests;
}

}  // namespace

std::vector<std::uint8_t> Screenshot::FlipRows(const FrameCapture& frame) {
  const std::size_t row = static_cast<std::size_t>(frame.width) * 4;
  const std::size_t rows = static_cast<std::size_t>(frame.height);
  std::vector<std::uint8_t> flipped(row * rows);
  // The loop reads width * height * 4 bytes, 16 for a 2 by 2 frame, so a shorter buffer gives an
  // empty result; extra bytes are ignored.
  if (frame.rgba.size() < flipped.size()) return {};
  for (std::size_t y = 0; y < rows; ++y) {
    // With three rows, output row 0 comes from input row 2.
    std::memcpy(flipped.data() + y * row, frame.rgba.data() + (rows - 1 - y) * row, row);
  }
  return flipped;
}

bool Screenshot::WritePng(const FrameCapture& frame, const std::filesystem::path& path,
                          std::string& error) {
  // A negative size must stop here, before FlipRows casts it to a huge unsigned one.
  if (frame.empty() || frame.width <= 0 || frame.height <= 0) {
    error = "no pixels";
    return false;
  }
  std::vector<std::uint8_t> rows = FlipRows(frame);
  if (rows.empty()) {
    error = "frame smaller than its size";
    return false;
  }
  // A screenshot is opaque whatever alpha the frame buffer kept.
  for (std::size_t i = 3; i < rows.size(); i += 4) rows[i] = 255;
  if (stbi_write_png(path.c_str(), frame.width, frame.height, 4, rows.data(), frame.width * 4) ==
      0) {
    error = "cannot write " + path.string();
    return false;
  }
  return true;
}

bool Screenshot::Capture(const std::filesystem::path& path) {
  // The renderer is asked for only when a world exists.
  Renderer* renderer = World::CurrentOrNull() ? &Renderer::Current() : nullptr;
  const FrameCapture frame = renderer ? renderer->ReadPixels() : FrameCapture{};
  if (frame.empty()) {
    Debug::Log("Screenshot: nothing rendered in this run (headless); " + path.string() +
               " not written");
    return false;
  }
  std::string error;
  if (!WritePng(frame, path, error)) {
    Debug::LogError("Screenshot: " + error);
    return false;
  }
  Debug::Write(LogLevel::Debug, "Screenshot: wrote " + path.string());
  return true;
}

void Screenshot::CaptureAtEndOfFrame(std::filesystem::path path) {
  pending().push_back(std::move(path));
}

void Screenshot::ProcessPending() {
  std::vector<std::filesystem::path> requests;
  // Swapping first empties the queue, so a request added during these captures waits for the next
  // call and cannot disturb the loop. A failed capture is not retried.
  requests.swap(pending());
  for (const auto& path : requests) Capture(path);
}

}  // namespace engine

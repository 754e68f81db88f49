#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

/// PNG pictures of the rendered frame.
class Screenshot {
 public:
  /// Writes the current world's last rendered frame to `path`. False with one log line when
  /// nothing has been rendered (the null renderer of a headless run) or the file cannot be
  /// written.
  static bool Capture(const std::filesystem::path& path);
  /// Captures once the frame being run has been drawn (what the game asks for mid-frame).
  static void CaptureAtEndOfFrame(std::filesystem::path path);
  /// Writes the requests made during the frame; the loops call it after every frame.
  static void ProcessPending();

  /// Rows from the bottom (as GL reads them) become rows from the top (as PNG stores them).
  static std::vector<std::uint8_t> FlipRows(const FrameCapture& frame);
  static bool WritePng(const FrameCapture& frame, const std::filesystem::path& path,
                       std::string& error);
};

}  // namespace engine

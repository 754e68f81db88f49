#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace engine {

/// Replaces a file so that a crash or a failed write leaves either the old or the new content.
struct AtomicFile {
  /// Writes `bytes` to a unique temporary file beside `path`, syncs it, renames it over `path` and
  /// syncs the directory. On failure the temporary file is removed, one line is logged, the old
  /// file is untouched and the result is false. A directory that cannot be synced only warns:
  /// by then the new content is already in place.
  static bool Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
  static bool Write(const std::filesystem::path& path, std::string_view text);
};

}  // namespace engine

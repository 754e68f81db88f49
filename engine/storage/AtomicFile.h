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

  /// Removes the temporary files that writers killed mid-write left in `dir` (".<name>.tmp-<pid>-
  /// <n>" of a process that no longer runs), with one log line when there were any. A temporary
  /// of a running process is never touched. Returns how many were removed.
  static int RemoveStaleTemporaries(const std::filesystem::path& dir);
};

}  // namespace engine

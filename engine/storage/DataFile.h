#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

/// What reading a data file gave: its bytes, or why not.
struct DataFileRead {
  std::optional<std::string> bytes;
  bool missing = false;  ///< the file does not exist (callers often fall back silently)
  std::string
      problem;  ///< "is not a regular file (a directory)", "is larger than 1048576 bytes", ...
};

/// Reads a whole data file that anyone may have replaced: regular files only (a directory, a
/// FIFO or a device is refused, never waited on), opened without blocking, at most `maxBytes`.
/// The problem names no file; the caller writes its one line with the name.
DataFileRead ReadDataFile(const std::filesystem::path& path, std::uintmax_t maxBytes);

/// What parsing JSON gave: the value, or the problem ("is not valid JSON (byte 12)", "nests deeper
/// than 32 levels", "number overflow at byte 9").
struct JsonRead {
  nlohmann::json value;
  std::string problem;  ///< empty when `value` holds the document
};

/// Parses `text` with nesting bounded to `maxDepth` objects/arrays; no exception of the JSON
/// library escapes.
JsonRead ParseJson(std::string_view text, int maxDepth);

/// ReadDataFile then ParseJson; `missing` is set when the file does not exist.
struct JsonFileRead : JsonRead {
  bool missing = false;
};
JsonFileRead ReadJsonFile(const std::filesystem::path& path, std::uintmax_t maxBytes, int maxDepth);

}  // namespace engine

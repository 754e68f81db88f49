/*
 * Moves encoded records to and from a data directory; the record header is checked on load, while
 * saving passes the bytes through unexamined.
 */
#include "engine/storage/RecordFile.h"

#include <string>

#include "engine/core/Debug.h"

namespace engine {

bool SaveRecordFile(const DataDirectory& dir, std::string_view name,
                    std::span<const std::uint8_t> encoded) {
  return dir.WriteAllBytes(name, encoded);
}

std::optional<RecordReader> LoadRecordFile(const DataDirectory& dir, std::string_view name,
                                           std::uint32_t newestVersion) {
  const auto bytes = dir.ReadAllBytes(name);
  if (!bytes) return std::nullopt;
  // The reader holds its payload in a vector of its own, so it can outlive bytes.
  RecordReader reader(*bytes, newestVersion);
  if (!reader.ok()) {
    Debug::LogWarning("Ignoring record file " + (dir.root() / std::string(name)).string() + ": " +
                      reader.error());
    return std::nullopt;
  }
  return reader;
}

}  // namespace engine

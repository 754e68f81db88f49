#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "engine/storage/DataDirectory.h"
#include "engine/storage/RecordCodec.h"

namespace engine {

/// Stores an encoded record (RecordWriter::Finish) under `name` in the data directory, atomically.
bool SaveRecordFile(const DataDirectory& dir, std::string_view name,
                    std::span<const std::uint8_t> encoded);

/// A reader over the record stored under `name`, positioned at its first value. Nothing when the
/// file is absent (silently) or unusable (one log line naming the file and the fault), so the
/// caller falls back to its defaults either way.
std::optional<RecordReader> LoadRecordFile(const DataDirectory& dir, std::string_view name,
                                           std::uint32_t newestVersion = kRecordVersion);

}  // namespace engine

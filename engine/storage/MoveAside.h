#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

/// Renames an unusable file to `<file>.corrupt-<UTC time>` (made unique if needed) so nothing is
/// lost, together with its companions `<file><suffix>` (e.g. a database's "-wal" and "-shm"), which
/// keep their suffix after the new name. Returns the new path, or nothing with `error` set.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                               std::span<const std::string_view> companionSuffixes,
                                               std::string& error);

}  // namespace engine

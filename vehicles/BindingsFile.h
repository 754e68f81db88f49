#pragma once

#include <string_view>

namespace game {

/// The player's key and pad bindings on disk: "bindings.json" in the data directory.
namespace BindingsFile {

inline constexpr std::string_view kFileName = "bindings.json";

/// Reads the file into the current world's bindings. No file: the defaults, silently. A damaged
/// file: one log line and the defaults (the file stays until the next save replaces it).
void Load();
/// Writes the current world's bindings (atomically); false, with a log line, when it could not.
bool Save();

}  // namespace BindingsFile
}  // namespace game

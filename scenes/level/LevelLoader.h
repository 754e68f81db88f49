#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "scenes/level/LevelData.h"

namespace game {

/// A loaded level, or the one line that says which file is wrong and why.
struct LevelLoadResult {
  std::optional<LevelData> level;
  std::string error;  ///< "<file>: <problem>" when `level` is empty
};

/// Where the level files are read from; defaults to $SKYRAMP_ASSETS/levels, else the source tree's.
std::filesystem::path LevelDirectory();
void SetLevelDirectory(std::filesystem::path directory);

/// The file name of a slot: "career_07.json", "free_20.json", "kids_03.json", "race_04.json";
/// empty for a slot that does not exist (an index out of its mode's range).
std::string LevelFileName(int mode, int index);

/// The `mode` that takes the mode and slot from the file's own "mode" and "slot" keys (a
/// player's level); any other mode must agree with them where the file states them.
inline constexpr int kModeFromFile = -1;

/// Reads and checks one slot of a mode (0 career 0–19, 1 free 20, 2 kids 0–9, 3 race 0–9).
/// Nothing is built; a missing, malformed or inconsistent file gives its one error line.
LevelLoadResult LoadLevel(int mode, int index);

/// The same for a file anywhere (tests, tools); `mode` and `index` are stored in the result.
LevelLoadResult LoadLevelFile(const std::filesystem::path& path, int mode, int index);

/// Checks parsed JSON; `fileName` prefixes the error line.
LevelLoadResult ParseLevel(const nlohmann::json& json, const std::string& fileName, int mode,
                           int index);

/// The same from the text of a level file.
LevelLoadResult ParseLevelText(std::string_view text, const std::string& fileName, int mode,
                               int index);

/// Reads the file's keys, types and ranges but not the rules between values (CheckLevel), so a
/// level with problems can still be opened in the editor and mended there.
LevelLoadResult ReadLevelFields(const nlohmann::json& json, const std::string& fileName, int mode,
                                int index);

}  // namespace game

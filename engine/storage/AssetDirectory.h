#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// The folder of the game's shipped files (settings, levels, vehicle and garage tables), found in
/// this order: `$SKYRAMP_ASSETS`; `share/skyramp` beside the executable's `bin/` (an install
/// prefix or a package); the source tree the build came from; the configured install prefix.
/// The environment is read on every call, so tests may point it elsewhere between cases.
std::filesystem::path AssetDirectory();

/// A file or folder inside AssetDirectory(), e.g. AssetPath("levels").
std::filesystem::path AssetPath(std::string_view relative);

/// The first candidate folder that holds `settings.json`, else the last candidate; split out so
/// the order can be tested without moving the executable.
std::filesystem::path ChooseAssetDirectory(std::string_view environment,
                                           const std::filesystem::path& executable,
                                           const std::filesystem::path& sourceAssets,
                                           const std::filesystem::path& installedAssets);

}  // namespace engine

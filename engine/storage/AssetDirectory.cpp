/*
 * Picks the folder that shipped files are read from. The lookup gathers the environment, the
 * executable's path and two build-time paths, then hands them to a chooser that tests the
 * candidates in turn. Only the executable's path is cached; the choice itself is made again on
 * every call.
 */
#include "engine/storage/AssetDirectory.h"

#include <array>
#include <cstdlib>
#include <system_error>

namespace engine {
namespace {

bool HoldsAssets(const std::filesystem::path& folder) {
  std::error_code ec;
  // An empty folder is refused first, because joining it would test settings.json in the working
  // directory.
  return !folder.empty() && std::filesystem::is_regular_file(folder / "settings.json", ec);
}

const std::filesystem::path& Executable() {
  static const std::filesystem::path executable = [] {
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec);
  }();
  return executable;
}

}  // namespace

std::filesystem::path ChooseAssetDirectory(std::string_view environment,
                                           const std::filesystem::path& executable,
                                           const std::filesystem::path& sourceAssets,
                                           const std::filesystem::path& installedAssets) {
  // An explicit override is taken as given, so a wrong one shows up as missing files.
  if (!environment.empty()) return std::filesystem::path(environment);
  // For /opt/game/bin/skyramp the two parent steps give /opt/game, so the candidate is
  // /opt/game/share/skyramp.
  const std::filesystem::path besideBinary =
      executable.empty() ? std::filesystem::path()
                         : executable.parent_path().parent_path() / "share" / "skyramp";
  for (const auto& candidate : std::array{besideBinary, sourceAssets, installedAssets}) {
    if (HoldsAssets(candidate)) return candidate;
  }
  return installedAssets;
}

std::filesystem::path AssetDirectory() {
  // getenv gives null for an unset variable, which must not become a string_view; unset and empty
  // both mean no override.
  const char* environment = std::getenv("SKYRAMP_ASSETS");
  return ChooseAssetDirectory(environment ? environment : "", Executable(), SKYRAMP_SOURCE_ASSETS,
                              SKYRAMP_INSTALLED_ASSETS);
}

std::filesystem::path AssetPath(std::string_view relative) {
  return AssetDirectory() / relative;
}

}  // namespace engine

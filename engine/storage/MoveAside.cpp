/*
 * Gives a file that cannot be used a new timestamped name in the same folder and lets its
 * companions follow under the same new base name. The main file goes first: if its rename fails,
 * the companions have not been touched and the caller gets the error. Trouble with a companion
 * does not change the result.
 */
#include "engine/storage/MoveAside.h"

#include <chrono>
#include <ctime>
#include <system_error>

namespace engine {
namespace {

std::string UtcStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &utc);
  return buffer;
}

// Looks at the entry itself and not at what a link points to, so a dangling link counts as taken;
// a POSIX rename would silently replace it.
bool Taken(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

}  // namespace

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                               std::span<const std::string_view> companionSuffixes,
                                               std::string& error) {
  const std::string base = file.string() + ".corrupt-" + UtcStamp();
  std::filesystem::path target = base;
  for (int n = 1; Taken(target); ++n) target = base + "-" + std::to_string(n);

  std::error_code ec;
  std::filesystem::rename(file, target, ec);
  if (ec) {
    error = ec.message();
    return std::nullopt;
  }
  for (const std::string_view suffix : companionSuffixes) {
    const std::filesystem::path companion = file.string() + std::string(suffix);
    if (!Taken(companion)) continue;
    std::filesystem::rename(companion, target.string() + std::string(suffix), ec);
    // A companion that stays behind would be applied to the fresh file; remove it instead.
    if (ec) std::filesystem::remove(companion, ec);
  }
  return target;
}

}  // namespace engine

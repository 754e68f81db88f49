#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The folder that holds all persistent data, and the file operations inside it by file name.
/// Names may come from downloaded data, so anything that could leave the folder is refused.
class DataDirectory {
 public:
  /// Files larger than this are refused by the reads (a damaged or hostile file must not exhaust
  /// memory).
  static constexpr std::uintmax_t kMaxReadBytes = 64u << 20;

  explicit DataDirectory(std::filesystem::path root) : root_(std::move(root)) {}

  /// The folder for this run: `explicitPath` when not empty, else `$XDG_DATA_HOME/skyramp`, else
  /// `~/.local/share/skyramp`.
  static std::filesystem::path Resolve(const std::filesystem::path& explicitPath);
  /// Resolve with the environment given (empty = unset); used by Resolve and tests.
  static std::filesystem::path Resolve(const std::filesystem::path& explicitPath,
                                       std::string_view xdgDataHome, std::string_view home);

  /// The process's data directory; resolved from the environment until SetCurrent is called.
  static const DataDirectory& Current();
  static void SetCurrent(DataDirectory directory);

  /// True for a plain file name: not empty, no '/', no "..", no NUL.
  static bool IsValidFileName(std::string_view name);

  const std::filesystem::path& root() const { return root_; }
  /// Creates the folder (and its parents) if needed; a failure is logged.
  bool EnsureExists() const;
  /// root/name, or nothing (with a log line) when the name is not a plain file name.
  std::optional<std::filesystem::path> PathFor(std::string_view name) const;

  bool Exists(std::string_view name) const;
  /// The whole file; nothing when it is absent (silently) or unreadable (logged).
  std::optional<std::string> ReadAllText(std::string_view name) const;
  std::optional<std::vector<std::uint8_t>> ReadAllBytes(std::string_view name) const;
  /// Atomic replacement of the file (see AtomicFile); creates the folder first.
  bool WriteAllText(std::string_view name, std::string_view text) const;
  bool WriteAllBytes(std::string_view name, std::span<const std::uint8_t> bytes) const;
  /// True when the file is gone afterwards (also when it never existed).
  bool Delete(std::string_view name) const;

 private:
  std::filesystem::path root_;
};

}  // namespace engine

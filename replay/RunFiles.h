#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/DataDirectory.h"
#include "replay/RunRecording.h"

namespace game {

/// The recordings under "replays/" in the data directory: the last run played, and the best
/// finished run per level and vehicle class. Every file is replaced atomically, so a failed
/// write (a full disk) leaves the earlier one whole.
class RunFiles {
 public:
  /// The folder under `dataDir`; created when a run is first stored.
  explicit RunFiles(const engine::DataDirectory& dataDir);

  static constexpr std::string_view kLastRun = "last.run";
  /// "career_03-car.best.run": the best of one level for one vehicle class.
  static std::string BestName(std::string_view levelFile, std::string_view vehicleClass);

  /// The run in `name`; nothing when there is none (silently) or the file is damaged or
  /// foreign (one line naming it and the fault).
  std::optional<RunRecording> Load(std::string_view name) const;
  /// The same for a file anywhere. With `problem`, nothing is logged: the fault is put there
  /// ("does not exist", "checksum mismatch", ...) for the caller's own line (--replay).
  static std::optional<RunRecording> LoadFile(const std::filesystem::path& path,
                                              std::string* problem = nullptr);

  /// Keeps `run` as the last run and, when it finished faster than the stored best of its
  /// level and class (or there is none), as that best. False when a write failed (logged).
  bool Store(const RunRecording& run, std::string_view vehicleClass) const;

 private:
  engine::DataDirectory dir_;
};

}  // namespace game

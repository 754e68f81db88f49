/*
 * Stores encoded runs in the replays folder and reads them back. Store writes the last run, then
 * loads the current best to decide whether to replace it; both reads and writes go through names
 * resolved by the data directory.
 */
#include "replay/RunFiles.h"

#include "engine/core/Debug.h"
#include "engine/storage/DataFile.h"

namespace game {

namespace {

// A 10-minute run is well under 1 MB; anything far past that is not ours.
constexpr std::uintmax_t kMaxRunBytes = 8u << 20;

// Cuts at the last dot only: "a.b.json" gives "a.b", and a name without a dot is returned whole.
std::string StemOf(std::string_view file) {
  const std::size_t dot = file.rfind('.');
  return std::string(dot == std::string_view::npos ? file : file.substr(0, dot));
}

}  // namespace

RunFiles::RunFiles(const engine::DataDirectory& dataDir) : dir_(dataDir.root() / "replays") {}

std::string RunFiles::BestName(std::string_view levelFile, std::string_view vehicleClass) {
  return StemOf(levelFile) + "-" + std::string(vehicleClass) + ".best.run";
}

std::optional<RunRecording> RunFiles::LoadFile(const std::filesystem::path& path,
                                               std::string* problem) {
  const engine::DataFileRead file = engine::ReadDataFile(path, kMaxRunBytes);
  // The fault starts as the reader's problem; if there were bytes, DecodeRun replaces it when it
  // rejects them.
  std::string fault = file.problem;
  std::optional<RunRecording> run;
  if (file.bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(file.bytes->data());
    run = DecodeRun({data, file.bytes->size()}, fault);
  }
  if (run) return run;
  if (problem) {
    *problem = fault;
  } else if (!file.missing) {
    engine::Debug::LogWarning("Run " + path.string() + " " + fault + "; ignored");
  }
  return std::nullopt;
}

std::optional<RunRecording> RunFiles::Load(std::string_view name) const {
  const std::optional<std::filesystem::path> path = dir_.PathFor(name);
  return path ? LoadFile(*path) : std::nullopt;
}

bool RunFiles::Store(const RunRecording& run, std::string_view vehicleClass) const {
  const std::vector<std::uint8_t> bytes = EncodeRun(run);
  bool stored = dir_.WriteAllBytes(kLastRun, bytes);
  // An unfinished run counts as the last run but cannot become a best.
  if (!run.finished()) return stored;
  const std::string bestName = BestName(run.levelFile, vehicleClass);
  // A best that is absent or fails to decode loads as nothing, so the new run takes its place. On
  // an equal step count the earlier best stays.
  const std::optional<RunRecording> best = Load(bestName);
  // A best of an older version of the level no longer counts.
  const bool beats = !best || best->levelHash != run.levelHash || run.finishStep < best->finishStep;
  // The write comes before `&& stored`, so the best is still attempted when writing the last run
  // failed.
  if (beats) stored = dir_.WriteAllBytes(bestName, bytes) && stored;
  return stored;
}

}  // namespace game

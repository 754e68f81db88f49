/*
 * Ties the recording and replaying of runs to the building of a level. RequestReplay leaves a run
 * in RunPlayback::requested, and the next level build uses it: KeepReplayFor drops it if the level
 * differs, SeedLevelRun takes its seed, and AddLevelRunParts hands it to the recorder and clears
 * it. That order matters, since the later two treat whatever request is left as valid. Without a
 * request the level is recorded as played, and may get a ghost.
 */
#include "replay/LevelRuns.h"

#include <limits>
#include <memory>

#include "common/PrefKeys.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/storage/Crc32.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/DataFile.h"
#include "engine/storage/PlayerPrefs.h"
#include "replay/GhostCar.h"
#include "replay/ReplayBanner.h"
#include "replay/RunFiles.h"
#include "replay/RunPlayback.h"
#include "replay/RunRecorder.h"
#include "vehicles/VehicleStandardInput.h"

namespace game {

namespace {

constexpr std::uintmax_t kMaxLevelBytes = 4u << 20;
constexpr int kKidsMode = 2;
constexpr std::string_view kPlayerLevelPrefix = "my-";

}  // namespace

// The folder is dropped: a path ending in "levels/career_00.json" gives "my-career_00.json", which
// PlayerLevelOfRun turns back into "career_00.json".
std::string PlayerLevelRunName(const std::filesystem::path& file) {
  return std::string(kPlayerLevelPrefix) + file.filename().string();
}

std::string PlayerLevelOfRun(std::string_view runLevelFile) {
  if (!runLevelFile.starts_with(kPlayerLevelPrefix)) return {};
  return std::string(runLevelFile.substr(kPlayerLevelPrefix.size()));
}

std::uint32_t LevelFileHash(const std::filesystem::path& path) {
  const engine::DataFileRead file = engine::ReadDataFile(path, kMaxLevelBytes);
  if (!file.bytes) return 0;
  const auto* data = reinterpret_cast<const std::uint8_t*>(file.bytes->data());
  return engine::Crc32({data, file.bytes->size()});
}

bool KeepReplayFor(const LevelRunPlace& place) {
  const std::shared_ptr<const RunRecording>& replay = RunPlayback::requested;
  if (!replay) return false;
  // The hash is compared last, so the level file is read only when the name, mode and level
  // already agree.
  if (replay->levelFile == place.levelFile && replay->mode == place.mode &&
      replay->level == place.level && replay->levelHash == LevelFileHash(place.levelPath)) {
    return true;
  }
  // `replay` is a reference to the request itself, so the warning has to be logged before the
  // reset empties it.
  engine::Debug::LogWarning("Replay: the run was recorded on another version of " +
                            replay->levelFile + "; the level is played instead");
  RunPlayback::requested.reset();
  return false;
}

// Reseeding with the recorded seed makes the level's random draws repeat those of the live run, as
// long as they are made in the same order. A fresh seed is drawn before InitState replaces the
// generator's state.
std::uint32_t SeedLevelRun() {
  const std::uint32_t seed =
      RunPlayback::requested
          ? RunPlayback::requested->seed
          : static_cast<std::uint32_t>(engine::Random::Range(0, std::numeric_limits<int>::max()));
  engine::Random::InitState(seed);
  return seed;
}

void AddLevelRunParts(const LevelRunPlace& place, std::uint32_t seed, VehicleStandardInput& input,
                      int vehicle) {
  RunRecorder& recorder = engine::GameObject::Create("RunRecorder").AddComponent<RunRecorder>();
  recorder.run.levelFile = place.levelFile;
  recorder.run.levelHash = LevelFileHash(place.levelPath);
  recorder.run.mode = place.mode;
  recorder.run.level = place.level;
  recorder.run.vehicle = vehicle;
  recorder.run.seed = seed;
  // Taking the request out of the static makes this a one-time replay: the next level build finds
  // none and plays normally.
  recorder.expected = std::exchange(RunPlayback::requested, nullptr);
  if (recorder.expected) {
    BuildReplayBanner();
    return;
  }
  // Reached only when the level is played, so asks fed back by a replay are not recorded again.
  input.listener = &recorder;

  if (engine::PlayerPrefs::GetInt(PrefKeys::GhostsOff) == 1) return;
  // Kids levels draw their car at random; their ghost is whichever car the best run drew.
  const RunFiles files(engine::DataDirectory::Current());
  // ClassKey reads just the mode and the vehicle, so the probe needs nothing else filled in.
  RunRecording probe;
  probe.mode = place.mode;
  probe.vehicle = place.mode == kKidsMode ? 0 : vehicle;
  std::optional<RunRecording> best =
      files.Load(RunFiles::BestName(place.levelFile, RunRecorder::ClassKey(probe)));
  // A best run recorded on different level contents is passed over, since its path may no longer
  // fit the track.
  if (!best || !best->finished() || best->levelHash != recorder.run.levelHash) return;
  engine::Debug::Log("Ghost: the best run of " + place.levelFile + ", " +
                     std::to_string(best->finishStep) + " steps");
  GhostCar::Create(std::make_shared<const RunRecording>(std::move(*best)));
}

// The preferences are written first because the run is moved into the request afterwards.
void RequestReplay(RunRecording run, bool quitWhenDone) {
  engine::PlayerPrefs::SetInt(PrefKeys::Mode, run.mode);
  engine::PlayerPrefs::SetInt(PrefKeys::LevelNo, run.level);
  // The kids' car comes from the run's seed, not from the garage.
  if (run.mode != kKidsMode) engine::PlayerPrefs::SetInt(PrefKeys::CurrentVehicle, run.vehicle);
  RunPlayback::requested = std::make_shared<const RunRecording>(std::move(run));
  RunPlayback::quitWhenDone = quitWhenDone;
}

bool ReplayLastRun() {
  std::optional<RunRecording> last =
      RunFiles(engine::DataDirectory::Current()).Load(RunFiles::kLastRun);
  if (!last) {
    engine::Debug::LogWarning("Replay: there is no last run to play");
    return false;
  }
  RequestReplay(std::move(*last), false);
  // A time scale left over from the finished level would otherwise carry into the replay. The
  // request is already set, as the scene being loaded looks for it while it is built.
  engine::Time::SetTimeScale(1.0f);
  engine::SceneManager::LoadScene(2);
  return true;
}

}  // namespace game

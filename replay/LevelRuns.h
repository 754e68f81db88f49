#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "replay/RunRecording.h"

namespace game {

class VehicleStandardInput;

/// The level a run is played on, as the gameplay scene's builder knows it.
struct LevelRunPlace {
  std::string levelFile;            ///< "career_00.json"
  std::filesystem::path levelPath;  ///< the file itself, for its content hash
  int mode = 0;                     ///< the file's mode: 0 career, 1 free, 2 kids
  int level = 0;
};

/// The name a run of a player's own level file is recorded under: "my-" and its file name, so a
/// copy of a shipped level (saved under the same file name) never shares that level's best run
/// or ghost.
std::string PlayerLevelRunName(const std::filesystem::path& file);
/// The file name in the player's levels folder of a run recorded under PlayerLevelRunName; empty
/// for a shipped level's run.
std::string PlayerLevelOfRun(std::string_view runLevelFile);

/// CRC-32 of a level file's bytes; 0 when it cannot be read.
std::uint32_t LevelFileHash(const std::filesystem::path& path);

/// Whether the requested replay (if any) was recorded on this very level file; a replay of
/// another level or of an edited file is dropped with one line.
bool KeepReplayFor(const LevelRunPlace& place);

/// Before the level's objects exist: the random source reseeded for this run, with the replayed
/// run's seed or a fresh one drawn from the process's source. Returns the seed.
std::uint32_t SeedLevelRun();

/// Adds the run's recorder, listening to `input`, and on a level played (not replayed) with
/// ghosts on, the ghost of the best run for the vehicle's class. Clears the replay request.
void AddLevelRunParts(const LevelRunPlace& place, std::uint32_t seed, VehicleStandardInput& input,
                      int vehicle);

/// The gameplay scene's next build plays `run` back: its mode, level and vehicle are chosen as
/// the menu would. `quitWhenDone`: the game ends with it (--replay), else the level list opens.
void RequestReplay(RunRecording run, bool quitWhenDone);

/// The level-complete panel's Replay button: the last run played back in a fresh load of the
/// level, with its cameras. False, with one line, when there is no last run to play.
bool ReplayLastRun();

}  // namespace game

#pragma once

#include <filesystem>
#include <string>

#include "editor/LevelDocument.h"

namespace game {

struct DriveStart {
  bool started = false;
  std::string error;  ///< why not, one line
};

/// Drives the document's level as it stands, saved or not, in the gameplay scene (a race in the
/// race scene): by the player, or by the autopilot. The run comes back to the editor scene at its
/// end or on Escape and leaves its result there (LevelFileRuns::TakeResult; the autopilot's time
/// can then set the level's times, LevelDocument::SetTimesFromRun). A level with problems is not
/// started.
DriveStart DriveLevel(const LevelDocument& document, bool autopilot);

/// Where DriveLevel writes the level it drives: "editor" in the data directory, under the
/// document's file name (so a test drive's records are the level's own).
std::filesystem::path DriveFile(const LevelDocument& document);

}  // namespace game

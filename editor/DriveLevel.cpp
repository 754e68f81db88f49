/*
 * Starts a test drive of the edited level: it checks for problems, writes the level to a file,
 * requests a run of that file and loads a scene. A problem or a failed write returns first, so no
 * scene change happens then.
 */
#include "editor/DriveLevel.h"

#include "engine/core/SceneManager.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataDirectory.h"
#include "levelplay/LevelFileRun.h"
#include "scenes/level/LevelWriter.h"

namespace game {

namespace {

// The gameplay scene plays career, kids and free-map levels; the race scene races.
constexpr int kGameplayScene = 2;
constexpr int kRaceScene = 3;

}  // namespace

std::filesystem::path DriveFile(const LevelDocument& document) {
  return engine::DataDirectory::Current().root() / "editor" / document.path().filename();
}

DriveStart DriveLevel(const LevelDocument& document, bool autopilot) {
  if (!document.Problems().empty()) return {false, document.Problems().front().text};
  const std::filesystem::path file = DriveFile(document);
  std::error_code error;
  // The error code only keeps this from throwing; a missing folder then shows up as a failed
  // write.
  std::filesystem::create_directories(file.parent_path(), error);
  if (!engine::AtomicFile::Write(file, WriteLevelText(document.level()))) {
    return {false, file.filename().string() + ": cannot be written"};
  }
  LevelFileRuns::Request({file, true, autopilot});
  engine::SceneManager::LoadScene(document.level().mode == 3 ? kRaceScene : kGameplayScene);
  return {true, ""};
}

}  // namespace game

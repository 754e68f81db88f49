/*
 * Carries one launch from parsed options to an exit code. Launch handles the log, settings and
 * script first, then takes the data directory and its lock, opens the stored preferences and
 * prepares a replay if asked. An edit script ends the run there; otherwise a World is built,
 * StartScene chooses and checks the first scene, and Run drives the frames. The helpers report
 * trouble through an error text and a false result, which Launch prints through Fail with code 2;
 * a failed input script gives 1.
 */
#include "app/Launcher.h"

#include <charconv>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <utility>

#include "app/HeadlessRun.h"
#include "app/SettingsFile.h"
#include "app/WindowedRun.h"
#include "editor/EditScript.h"
#include "editor/LevelDocument.h"
#include "engine/core/BuildSettings.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Display.h"
#include "engine/platform/Screenshot.h"
#include "engine/platform/ScriptParser.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/InstanceLock.h"
#include "engine/storage/PlayerPrefs.h"
#include "levelplay/Autopilot.h"
#include "levelplay/LevelFileRun.h"
#include "menus/DisplaySettings.h"
#include "replay/LevelRuns.h"
#include "replay/RunFiles.h"
#include "replay/RunPlayback.h"
#include "scenes/GameplayScene.h"
#include "scenes/RaceScene.h"
#include "scenes/Scenes.h"
#include "scenes/level/LevelLoader.h"
#include "vehicles/BindingsFile.h"

namespace app {
namespace {

constexpr int kBadArgument = 2;

int Fail(const std::string& message) {
  std::cerr << "skyramp: " << message << "\n";
  return kBadArgument;
}

bool ConfigureLog(const LaunchOptions& options, std::string& error) {
  engine::LogLevel level = engine::LogLevel::Info;
  engine::ParseLogLevel(options.logLevel, level);
  engine::Debug::SetMinimumLevel(level);
  if (!options.logFile.empty() && !engine::Debug::SetLogFile(options.logFile)) {
    error = "cannot open log file " + options.logFile;
    return false;
  }
  return true;
}

// The folder exists afterwards, or `error` says in one line why it cannot.
bool PrepareDataDirectory(const std::filesystem::path& root, std::string& error) {
  std::error_code ec;
  // The error_code overloads report failure through ec instead of throwing. A path that does not
  // exist yet passes this check and is created below.
  const auto status = std::filesystem::status(root, ec);
  if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) {
    error = "data directory " + root.string() + " is not a directory";
    return false;
  }
  std::filesystem::create_directories(root, ec);
  // An existing folder makes create_directories return false without an error, so its result is
  // not used: ec and a fresh look at the path decide.
  if (ec || !std::filesystem::is_directory(root, ec)) {
    error = "cannot create data directory " + root.string() + ": " +
            (ec ? ec.message() : "not a directory");
    return false;
  }
  return true;
}

// One game per data directory: a second one would overwrite the first one's progress.
bool LockDataDirectory(const std::filesystem::path& root, engine::InstanceLock& lock,
                       std::string& error) {
  std::string reason;
  switch (lock.Acquire(root, reason)) {
    case engine::InstanceLock::Result::Held:
      return true;
    case engine::InstanceLock::Result::HeldElsewhere:
      error = "another Skyramp is already running on the data directory " + root.string();
      return false;
    case engine::InstanceLock::Result::Failed:
      engine::Debug::LogWarning("Data directory " + root.string() + " is not locked (" + reason +
                                "); a second game on it would not be noticed");
      return true;
  }
  return true;
}

bool StartScene(const LaunchOptions& options, std::string& error) {
  std::string fileScene = "2";
  if (!options.playFile.empty()) {
    game::LevelFileRuns::Request({options.playFile});
    // A race file races in the race scene.
    const game::LevelLoadResult file =
        game::LoadLevelFile(options.playFile, game::kModeFromFile, 0);
    if (file.level && file.level->mode == 3) fileScene = "3";
  }
  // An explicit --scene wins. Without it the scene is 0, or with a level file 3 for mode 3 and 2
  // otherwise. The choice yields a temporary string, which the const reference keeps alive to the
  // end of the function.
  const std::string& scene =
      !options.scene.empty() ? options.scene : (options.playFile.empty() ? "0" : fileScene);
  int index = -1;
  const auto [end, ec] = std::from_chars(scene.data(), scene.data() + scene.size(), index);
  // The whole text must parse as a number to count as an index: "2" is index 2, while "2x" stops
  // early and is looked up as a name.
  const bool numeric = ec == std::errc() && end == scene.data() + scene.size();
  if (numeric ? !engine::SceneManager::IsRegistered(index)
              : !engine::SceneManager::IsRegistered(scene)) {
    error = "--scene " + scene + ": no such scene";
    return false;
  }
  // A level that does not load is a bad file, reported before anything starts.
  if (numeric ? index == 2 : scene == "GamePlay" || scene == "Gameplay") {
    error = game::GameplayLevelError();
    if (!error.empty()) return false;
  }
  if (numeric ? index == 3 : scene == "Race" || scene == "Multiplayer") {
    error = game::RaceLevelError();
    if (!error.empty()) return false;
  }
  if (numeric) {
    engine::SceneManager::LoadScene(index);
  } else {
    engine::SceneManager::LoadScene(scene);
  }
  return true;
}

// --replay FILE: the recorded run, its level, mode and vehicle chosen as the menu would, and
// the gameplay scene to start with.
bool PrepareReplay(LaunchOptions& options, std::string& error) {
  if (options.replayFile.empty()) return true;
  std::string problem;
  std::optional<game::RunRecording> run = game::RunFiles::LoadFile(options.replayFile, &problem);
  if (!run) {
    error = "--replay " + options.replayFile + ": " + problem;
    return false;
  }
  // A run of the player's own level plays that file from the player's levels folder.
  const std::string playerFile = game::PlayerLevelOfRun(run->levelFile);
  const std::string shipped = game::LevelFileName(run->mode, run->level);
  // For a shipped level, the recorded mode and level must still lead to the recorded file name;
  // otherwise the replay would run on a different level.
  if (playerFile.empty() && (shipped.empty() || shipped != run->levelFile)) {
    error = "--replay " + options.replayFile + ": no level " + run->levelFile;
    return false;
  }
  const std::filesystem::path levelPath = playerFile.empty()
                                              ? game::LevelDirectory() / shipped
                                              : game::PlayerLevelDirectory() / playerFile;
  // A matching name is not enough: a level file changed since the recording has another hash and
  // is refused before the replay is requested.
  if (game::LevelFileHash(levelPath) != run->levelHash) {
    error = "--replay " + options.replayFile + ": recorded on another version of " + run->levelFile;
    return false;
  }
  if (!playerFile.empty()) options.playFile = levelPath.string();
  game::RequestReplay(std::move(*run), true);
  // Overrides what the user gave: --replay with --scene 3 and --autoplay still starts scene 2 with
  // the autopilot off.
  options.scene = "2";
  options.autoplay = false;
  return true;
}

// The --script file, parsed before anything starts so a malformed one is a bad argument.
bool LoadScriptOption(const LaunchOptions& options, std::optional<engine::Script>& script,
                      std::string& error) {
  if (options.scriptFile.empty()) return true;
  engine::ScriptParseResult parsed = engine::LoadScript(options.scriptFile);
  if (!parsed.script) {
    error = parsed.error;
    return false;
  }
  script = std::move(parsed.script);
  return true;
}

int Run(engine::World& world, const LaunchOptions& options, engine::ScriptRunner* script) {
  BeforeFrame beforeFrame;
  if (script) beforeFrame = [&world, script] { script->BeforeFrame(world); };
  int code = 0;
  if (options.headless) {
    code = RunHeadless(world, options, beforeFrame);
    // Nothing is rendered headless; the capture says so in one line.
    if (!options.screenshotFile.empty()) engine::Screenshot::Capture(options.screenshotFile);
  } else {
    code = RunWindowed(world, options, beforeFrame);
  }
  if (script) {
    // Comes before the failure test, so a failure noted at the end of the run still counts. A
    // failed script returns 1 whatever code the run gave.
    script->RunEnded();
    if (script->failed()) {
      std::cerr << script->failure() << "\n";
      return 1;
    }
  }
  return code;
}

}  // namespace

int Launch(const LaunchOptions& options) {
  std::string error;
  std::optional<engine::Script> script;
  // The steps run left to right and stop at the first failure, so error holds that step's message,
  // and a bad option is reported before the data directory is prepared.
  if (!ConfigureLog(options, error) || !LoadSettings(options, error) ||
      !LoadScriptOption(options, script, error)) {
    return Fail(error);
  }

  engine::DataDirectory dataDir(engine::DataDirectory::Resolve(options.dataDir));
  // Declared before the world, so it is destroyed after it and lasts for the whole run.
  engine::InstanceLock lock;
  if (!PrepareDataDirectory(dataDir.root(), error) ||
      !LockDataDirectory(dataDir.root(), lock, error)) {
    return Fail(error);
  }
  engine::DataDirectory::SetCurrent(dataDir);
  // Follows the lock: a second start that finds the directory held elsewhere has already returned
  // and leaves the running game's files alone.
  engine::AtomicFile::RemoveStaleTemporaries(dataDir.root());
  // From here on, each return path closes the preferences first.
  engine::PlayerPrefs::Open(dataDir.root());
  // Written in command-line order, so --set a=1 --set a=2 leaves 2, and ahead of the replay and
  // scene steps.
  for (const auto& [key, value] : options.presetInts) engine::PlayerPrefs::SetInt(key, value);
  // PrepareReplay rewrites playFile, scene and autoplay, so StartScene and the autopilot flag have
  // to read this copy.
  LaunchOptions launch = options;
  if (!PrepareReplay(launch, error)) {
    engine::PlayerPrefs::Close();
    return Fail(error);
  }

  if (!options.editScript.empty()) {
    game::EditScript edits;
    const bool ran = edits.RunFile(options.editScript);
    engine::PlayerPrefs::Close();
    return ran ? 0 : Fail(edits.error());
  }

  engine::World world;
  // A fresh seed every start (the kids' car is a surprise); --seed repeats a run.
  const std::uint32_t seed = options.seed.value_or(std::random_device{}());
  engine::Random::InitState(seed);
  // Shown with --log-level debug; passing the number back through --seed starts the random source
  // from the same state.
  engine::Debug::Write(engine::LogLevel::Debug, "Random seed " + std::to_string(seed));
  engine::Application::ApplySettings(world);
  game::BindingsFile::Load();
  game::DisplaySettings::ApplyStored();
  // For this run only: the stored choice stays for the next.
  if (options.fullscreen) engine::Display::SetFullScreen(*options.fullscreen);
  // StartScene asks whether a scene is registered, so this has to come before it.
  game::RegisterScenes();
  game::Autopilot::requested = launch.autoplay;
  if (!StartScene(launch, error)) {
    engine::PlayerPrefs::Close();
    return Fail(error);
  }

  std::optional<engine::ScriptRunner> runner;
  if (script) runner.emplace(std::move(*script));
  const int code = Run(world, options, runner ? &*runner : nullptr);
  // Done while the preferences are still open, since the slot it hands back is a stored one.
  game::LevelFileRuns::End();  // a level file played last hands the stored slot back
  engine::PlayerPrefs::Close();
  return code;
}

}  // namespace app

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

/// What the command line asks of one run of the game.
struct LaunchOptions {
  bool headless = false;
  std::optional<long long> frames;
  std::string dataDir;
  std::string settingsFile;
  std::string scene;  // build index or name; empty = scene 0
  std::vector<std::pair<std::string, std::int32_t>> presetInts;
  std::string scriptFile;
  std::string screenshotFile;
  std::optional<std::uint32_t> seed;
  std::string platform;  // "desktop" or "touch"; empty = from the settings
  std::string logLevel = "info";
  std::string logFile;
  bool developer = false;  // --dev: the desktop test keys work
  bool autoplay = false;   // --autoplay: the autopilot drives the player's vehicle
  bool noAds = false;      // --no-ads: this run shows no advertisements
  std::string replayFile;  // --replay: play this recorded run back, then quit
  std::string editScript;  // --edit-script: run the track editor's commands, then exit
  std::string playFile;    // --play-file: scene 2 plays this level file
  // --fullscreen / --windowed: this run's window mode over the stored display settings.
  std::optional<bool> fullscreen;
};

/// Either options to run with, or an exit code (0 after --help, 2 after a bad argument, with its
/// one line already printed).
struct ParseResult {
  std::optional<LaunchOptions> options;
  int exitCode = 0;
};

ParseResult ParseCommandLine(int argc, char** argv);

/// "skyramp 0.14.0 (revision)"; the revision is left out when the build came from no checkout.
std::string VersionText();

}  // namespace app

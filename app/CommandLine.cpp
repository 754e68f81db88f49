/*
 * Turns the program arguments into LaunchOptions or an exit code. CLI11 fills most fields
 * directly, while presets, frame count, seed and window mode land in locals and are converted or
 * copied after the parse. A refused argument prints its reason to the error stream and returns
 * code 2 without options.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <iostream>
#include <limits>

#include "app/Version.h"
#include "engine/core/Debug.h"

namespace app {
namespace {

constexpr int kBadArgument = 2;

// "KEY=INT" with a non-empty key and a value that fits a 32-bit signed integer.
std::optional<std::pair<std::string, std::int32_t>> ParsePreset(const std::string& text,
                                                                std::string& error) {
  // Splits at the first equals sign: "coins=12" gives the key "coins" and 12, while "a=b=3" leaves
  // "b=3" as the value, which is refused below.
  const std::size_t equals = text.find('=');
  if (equals == std::string::npos || equals == 0) {
    error = "--set " + text + ": expected KEY=INT";
    return std::nullopt;
  }
  const std::string value = text.substr(equals + 1);
  std::int32_t parsed = 0;
  const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), parsed);
  // from_chars stops at the first character it cannot use, so the end check refuses "12x"; an
  // overflow such as 2147483648 comes back in ec.
  if (value.empty() || ec != std::errc() || end != value.data() + value.size()) {
    error = "--set " + text + ": '" + value + "' is not a 32-bit integer";
    return std::nullopt;
  }
  return std::make_pair(text.substr(0, equals), parsed);
}

// A frame count from 0 up to the largest long long; anything else is refused, not clamped.
std::optional<long long> ParseFrames(const std::string& text, std::string& error) {
  long long parsed = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  // A leading minus parses, so the sign needs its own test; "1.5" stops at the point and fails the
  // end check.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || parsed < 0) {
    error = "--frames " + text + ": expected a whole number from 0 to " +
            std::to_string(std::numeric_limits<long long>::max());
    return std::nullopt;
  }
  return parsed;
}

}  // namespace

std::string VersionText() {
  // The macro is joined to the text as an adjacent literal, so SKYRAMP_VERSION has to be a string
  // literal.
  std::string text = "skyramp " SKYRAMP_VERSION;
  if (const std::string_view revision = SKYRAMP_REVISION; !revision.empty()) {
    text += " (" + std::string(revision) + ")";
  }
  return text;
}

ParseResult ParseCommandLine(int argc, char** argv) {
  LaunchOptions options;
  std::vector<std::string> presets;
  std::string frames;
  std::uint32_t seed = 0;

  CLI::App cli{"Skyramp, a stunt-driving game", "skyramp"};
  cli.add_flag("--headless", options.headless, "Run without window, renderer or audio device");
  // Taken as text, so that ParseFrames decides what is valid and its message names the accepted
  // range.
  cli.add_option("--frames", frames, "Stop after N frames")->type_name("UINT");
  cli.add_option("--data-dir", options.dataDir, "Directory of the saved progress");
  cli.add_option("--settings", options.settingsFile, "Settings file instead of the built-in one");
  cli.add_option("--scene", options.scene, "Start scene: 0-3 or a name such as playground");
  cli.add_option("--set", presets, "Preset a preferences key before start (KEY=INT, repeatable)");
  cli.add_option("--script", options.scriptFile, "Run a script of timed input and checks");
  cli.add_option("--screenshot", options.screenshotFile, "Write a PNG of the last frame");
  cli.add_option("--seed", seed, "Seed of the random source");
  cli.add_option("--platform", options.platform, "desktop or touch")
      ->check(CLI::IsMember({"desktop", "touch"}));
  cli.add_option("--log-level", options.logLevel, "debug, info, warning, error or off")
      ->check(CLI::IsMember({"debug", "info", "warning", "error", "off"}));
  cli.add_option("--log-file", options.logFile, "Also write the log to this file");
  cli.add_flag("--dev", options.developer, "Developer mode: the desktop test keys work");
  cli.add_flag("--autoplay", options.autoplay, "The autopilot drives the player's vehicle");
  cli.add_flag("--no-ads", options.noAds, "Play this run without advertisements");
  cli.add_option("--replay", options.replayFile, "Play a recorded run back, then quit");
  cli.add_option("--edit-script", options.editScript,
                 "Run a file of track editor commands (editor/EditScript.h), then exit");
  cli.add_option("--play-file", options.playFile, "Play a level file (scene 2 unless --scene)");
  bool fullscreen = false, windowed = false;
  auto* fullscreenFlag = cli.add_flag("--fullscreen", fullscreen,
                                      "This run fullscreen, whatever the display settings say");
  // Giving both window flags is a parse error, so at most one of the two is true afterwards.
  cli.add_flag("--windowed", windowed, "This run in a window, whatever the display settings say")
      ->excludes(fullscreenFlag);
  cli.set_version_flag("--version", VersionText(), "Print the version and exit");

  try {
    // Help and version arrive as exceptions too. Both derive from ParseError, so their handlers
    // have to stand before the general one, or --help would end with code 2.
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    std::cout << cli.help();
    return {std::nullopt, 0};
  } catch (const CLI::CallForVersion& version) {
    std::cout << version.what() << "\n";
    return {std::nullopt, 0};
  } catch (const CLI::ParseError& e) {
    std::cerr << "skyramp: " << e.what() << " (see --help)\n";
    return {std::nullopt, kBadArgument};
  }

  for (const std::string& preset : presets) {
    std::string error;
    auto parsed = ParsePreset(preset, error);
    if (!parsed) {
      std::cerr << "skyramp: " << error << "\n";
      return {std::nullopt, kBadArgument};
    }
    options.presetInts.push_back(std::move(*parsed));
  }
  // The count tells a given 0 from an absent option: --frames 0 stores 0, while without the option
  // the field stays empty and sets no limit.
  if (cli.count("--frames") > 0) {
    std::string error;
    options.frames = ParseFrames(frames, error);
    if (!options.frames) {
      std::cerr << "skyramp: " << error << "\n";
      return {std::nullopt, kBadArgument};
    }
  }
  if (cli.count("--seed") > 0) options.seed = seed;
  // --windowed alone stores false; with neither flag the field stays empty and the display
  // settings decide.
  if (fullscreen || windowed) options.fullscreen = fullscreen;
  return {std::move(options), 0};
}

}  // namespace app

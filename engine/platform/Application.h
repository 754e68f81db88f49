#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/input/InputSystem.h"

namespace engine {

class World;

/// The running application as the game sees it: its identity and platform kind from the
/// settings, links opened in the system browser, quitting, frame-rate cap and screen sleep.
class Application {
 public:
  /// Hands an allowed http(s) address to the system; false when it could not.
  using UrlOpener = std::function<bool(const std::string& address)>;

  /// "application.identifier" of the settings (the store id the game links to itself with).
  static std::string identifier();
  /// "platform.kind" of the settings: desktop unless it says "touch".
  static PlatformKind platformKind();
  static bool isMobilePlatform() { return platformKind() == PlatformKind::Touch; }
  /// The folder of the persistent data (the data directory of this run).
  static std::filesystem::path persistentDataPath();

  /// Opens an http, https or market link without a shell (see ResolveOpenUrl); anything else is
  /// refused with one log line. False when refused or when the opener failed.
  static bool OpenURL(std::string_view url);
  /// The windowed platform installs the system opener; without one, allowed links are only
  /// logged ("Application.OpenURL: <address>"), as headless runs and tests want.
  static void SetUrlOpener(UrlOpener opener);

  /// Ends the run after the current frame.
  static void Quit();

  /// Frames per second the windowed loop waits for; -1 (the default) uses "display.fpsCap",
  /// 0 does not wait.
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  /// The cap the loop uses now: targetFrameRate, else the setting (60 when absent).
  static int effectiveFrameCap();

  /// Keeps the display from dimming or sleeping while the game runs (on by default).
  static bool keepScreenOn();
  static void SetKeepScreenOn(bool keep);

  /// Prepares a new world: creates the engine's services (input, UI events, audio, renderer),
  /// gives its input the platform kind and its renderer "display.qualityLevel".
  static void ApplySettings(World& world);

  /// Focus loss or regain, from the window or a script: held input is released and the world
  /// gets OnApplicationPause(true/false). Call between frames, never from inside a hook.
  static void SetFocused(World& world, bool focused);

  /// Back to the defaults (tests).
  static void Reset();
};

}  // namespace engine

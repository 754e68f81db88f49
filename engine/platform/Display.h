#pragma once

namespace engine {

/// The window mode the game asks for: fullscreen or a window, and vsync. Until set, each follows
/// its setting ("display.fullscreen", off; "display.vsync", on). The windowed loop opens the
/// window that way and applies a change before the next frame; a headless run only keeps it.
class Display {
 public:
  static bool fullScreen();
  static void SetFullScreen(bool on);
  static bool vSync();
  static void SetVSync(bool on);

  /// Back to following the settings (tests).
  static void Reset();
};

}  // namespace engine

#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

/// How the window opens ("display.*" settings).
struct WindowSettings {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool vsync = true;
  std::string title = "Skyramp";

  /// "display.width", "display.height" (sizes outside 64..16384 fall back to 1280 × 720); the
  /// fullscreen and vsync of Display.
  static WindowSettings FromBuildSettings();
};

/// The SDL2 window with its OpenGL 3.3 core context, current on the calling thread while the
/// window lives. Resizable; fullscreen toggles to the desktop's resolution. With no display SDL
/// falls back to its offscreen driver, which still renders (see videoDriver()).
class Window {
 public:
  /// Initialises SDL video; nullptr with SDL's reason when no window or context can be made.
  static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Fullscreen at the desktop's resolution, or back to the window; false (logged) when refused.
  bool SetFullscreen(bool on);
  bool fullscreen() const { return fullscreen_; }
  /// Asks for vsync on or off; whether it was granted is vsync().
  void SetVSync(bool on);

  /// Size in points (what mouse events use) and in pixels (what GL draws).
  void GetWindowSize(int& width, int& height) const;
  void GetDrawableSize(int& width, int& height) const;

  void SwapBuffers();
  /// Lets the display dim and sleep, or keeps it awake.
  void SetScreenSaverAllowed(bool allowed);

  /// "x11", "wayland", "offscreen", ...
  const std::string& videoDriver() const { return driver_; }
  /// Whether vsync was granted (Xvfb refuses it).
  bool vsync() const { return vsync_; }

 private:
  Window() = default;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;  // SDL_GLContext
  std::string driver_;
  bool fullscreen_ = false;
  // The window's own size (as opened, or before it last went fullscreen), given back when it
  // leaves fullscreen.
  int windowedWidth_ = 0;
  int windowedHeight_ = 0;
  bool vsync_ = false;
  bool screenSaverAllowed_ = true;
};

}  // namespace engine

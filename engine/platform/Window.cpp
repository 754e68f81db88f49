/*
 * Turns the build settings into one SDL window with an OpenGL 3.3 core context and switches its
 * modes while it lives. FromBuildSettings gathers size and title; Open builds the window in steps,
 * and when one fails it reports SDL's reason in `error` and leaves the half-built object to the
 * destructor. The last windowed size is kept beside the fullscreen flag so that SetFullscreen can
 * restore it.
 */
#include "engine/platform/Window.h"

#include <SDL2/SDL.h>

#include "engine/core/BuildSettings.h"
#include "engine/core/Debug.h"
#include "engine/platform/Display.h"
#include "engine/platform/DriverAllocations.h"

namespace engine {
namespace {

// Both ends are allowed: 64 and 16384 pass, 63 and 16385 do not.
bool ValidSize(int size) {
  return size >= 64 && size <= 16384;
}

}  // namespace

WindowSettings WindowSettings::FromBuildSettings() {
  WindowSettings s;
  const int width = BuildSettings::GetInt("display.width", s.width);
  const int height = BuildSettings::GetInt("display.height", s.height);
  // The pair is taken or refused as a whole: 1920 x 20 gives 1280 x 720, not 1920 x 720.
  if (ValidSize(width) && ValidSize(height)) {
    s.width = width;
    s.height = height;
  } else {
    Debug::LogWarning("display size " + std::to_string(width) + "x" + std::to_string(height) +
                      " out of range; using 1280x720");
  }
  s.fullscreen = Display::fullScreen();
  s.vsync = Display::vSync();
  s.title = BuildSettings::GetString("application.name", s.title);
  return s;
}

std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string& error) {
  // Fingers come as touch events; the mouse never pretends to be a finger.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("SDL video: ") + SDL_GetError();
    return nullptr;
  }
  // From here an early return destroys the object, so the destructor must cope with a null window_
  // or context_.
  std::unique_ptr<Window> window(new Window());
  // SDL returns null when no driver is active, and a std::string must not be built from null.
  window->driver_ = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";

  // SDL reads these attributes when it creates the window and context, so they have to be set
  // before SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window->window_ =
      SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       settings.width, settings.height, flags);
  if (!window->window_) {
    error = std::string("SDL window: ") + SDL_GetError();
    return nullptr;
  }
  window->fullscreen_ = settings.fullscreen;
  // Stored even when opening fullscreen, so the first switch back has a size to return to.
  window->windowedWidth_ = settings.width;
  window->windowedHeight_ = settings.height;
  window->context_ = SDL_GL_CreateContext(window->window_);
  if (!window->context_) {
    error = std::string("OpenGL 3.3 core context: ") + SDL_GetError();
    return nullptr;
  }
  SDL_GL_MakeCurrent(window->window_, static_cast<SDL_GLContext>(window->context_));
  // The swap interval belongs to the current context, so this must follow SDL_GL_MakeCurrent.
  window->SetVSync(settings.vsync);
  // screenSaverAllowed_ starts true, so this call gets past the early return and reaches SDL.
  window->SetScreenSaverAllowed(false);

  if (window->driver_ == "offscreen") {
    Debug::Log("Window: no display, rendering offscreen");
  } else {
    Debug::Write(LogLevel::Debug, "Window: video driver " + window->driver_ +
                                      (window->vsync_ ? ", vsync on" : ", vsync off"));
  }
  return window;
}

Window::~Window() {
  const DriverAllocations drivers;
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_) SDL_DestroyWindow(window_);
  SDL_EnableScreenSaver();
  // The window is the process's only SDL user; a full quit also closes SDL's D-Bus link.
  SDL_Quit();
}

bool Window::SetFullscreen(bool on) {
  if (on == fullscreen_) return true;
  // Read before the switch; afterwards SDL would report the fullscreen size.
  if (on) SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Debug::LogWarning(std::string("Window: fullscreen change failed: ") + SDL_GetError());
    return false;
  }
  // Set only after SDL agreed, because WindowedLoop::ApplyDisplayMode copies this flag back to
  // Display after a refusal.
  fullscreen_ = on;
  // Without a window manager (Xvfb) the window keeps the desktop's size: give it its own back.
  if (!on) SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
  return true;
}

void Window::SetVSync(bool on) {
  // With `on` false the && stops before SDL is asked and vsync_ becomes false.
  vsync_ = on && SDL_GL_SetSwapInterval(1) == 0;
  if (!on) SDL_GL_SetSwapInterval(0);  // refused on Xvfb, which never waits anyway
}

void Window::GetWindowSize(int& width, int& height) const {
  SDL_GetWindowSize(window_, &width, &height);
}

void Window::GetDrawableSize(int& width, int& height) const {
  SDL_GL_GetDrawableSize(window_, &width, &height);
}

void Window::SwapBuffers() {
  SDL_GL_SwapWindow(window_);
}

void Window::SetScreenSaverAllowed(bool allowed) {
  // WindowedLoop::Run calls this each frame; SDL hears of it only on a change.
  if (allowed == screenSaverAllowed_) return;
  screenSaverAllowed_ = allowed;
  if (allowed) {
    SDL_EnableScreenSaver();
  } else {
    SDL_DisableScreenSaver();
  }
}

}  // namespace engine

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/FrameTimer.h"
#include "engine/platform/SdlEventTranslator.h"
#include "engine/platform/Window.h"

namespace engine {

class World;

/// The windowed run: an SDL window with the GL renderer installed in the world and sound
/// through OpenAL (the null backend stays when no device opens). Each frame:
///   SDL events → input injection, pause, quit, resize, fullscreen
///   → the Display's fullscreen and vsync, where they changed
///   → the caller's before-frame hook (scripts) → World::Step(measured seconds, ≤ 0.1)
///   → swap → captures asked for during the frame → wait for the frame cap.
class WindowedLoop {
 public:
  using FrameHook = std::function<void(float seconds)>;

  /// Opens the window and installs the GL renderer and OpenAL in `world` (which must be
  /// current); nullptr with the reason when the window or the renderer cannot be made.
  static std::unique_ptr<WindowedLoop> Create(World& world, const WindowSettings& settings,
                                              std::string& error);
  /// Puts the null renderer back while the context still exists, then closes the window.
  ~WindowedLoop();

  /// Runs until the game quits or `maxFrames` frames have run; returns the frames run.
  long long Run(std::optional<long long> maxFrames, const FrameHook& beforeFrame = {});

  Window& window() { return *window_; }
  const FrameTimer& timer() const { return timer_; }

 private:
  WindowedLoop(World& world, std::unique_ptr<Window> window);
  void PollEvents();
  void ApplySize();
  /// Follows a change of the Display's fullscreen or vsync since the last frame.
  void ApplyDisplayMode();

  World& world_;
  std::unique_ptr<Window> window_;
  SdlEventTranslator translator_;
  FrameTimer timer_;
  bool fullScreen_;
  bool vSync_;
};

}  // namespace engine

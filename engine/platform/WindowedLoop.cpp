#include "engine/platform/WindowedLoop.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Display.h"
#include "engine/platform/DriverAllocations.h"
#include "engine/platform/Screenshot.h"
#include "engine/platform/UrlPolicy.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Renderer.h"

namespace engine {

std::unique_ptr<WindowedLoop> WindowedLoop::Create(World& world, const WindowSettings& settings,
                                                   std::string& error) {
  const DriverAllocations drivers;
  std::unique_ptr<Window> window = Window::Open(settings, error);
  if (!window) return nullptr;
  std::unique_ptr<GlRenderer> gl = GlRenderer::Create();
  if (!gl) {
    error = "the OpenGL 3.3 renderer could not start (see the log)";
    return nullptr;
  }
  Debug::Write(LogLevel::Debug, "Renderer: " + gl->deviceName());
  world.Get<Renderer>().Install(std::move(gl));
  std::unique_ptr<WindowedLoop> loop(new WindowedLoop(world, std::move(window)));
  loop->ApplySize();
  world.Get<AudioSystem>().UseOpenAl();
  Application::SetUrlOpener([](const std::string& address) {
    // SDL forks xdg-open and reports success before the child finds it missing: look first,
    // so a machine without an opener says so instead of doing nothing.
    const char* path = std::getenv("PATH");
    if (!ProgramOnPath("xdg-open", path ? path : "")) return false;
    return SDL_OpenURL(address.c_str()) == 0;  // forks xdg-open directly, no shell
  });
  return loop;
}

WindowedLoop::WindowedLoop(World& world, std::unique_ptr<Window> window)
    : world_(world),
      window_(std::move(window)),
      translator_(world),
      fullScreen_(Display::fullScreen()),
      vSync_(Display::vSync()) {}

WindowedLoop::~WindowedLoop() {
  const DriverAllocations drivers;
  Application::SetUrlOpener(nullptr);
  if (Renderer* renderer = world_.Find<Renderer>()) renderer->Install(nullptr);
  if (const FrameStats s = timer_.Summary(); s.frames > 0) {
    char line[160];
    std::snprintf(line, sizeof line,
                  "Frames after the first second: %zu, work median %.2f ms, 99th percentile "
                  "%.2f ms, max %.2f ms",
                  s.frames, s.median, s.p99, s.max);
    Debug::Write(LogLevel::Debug, line);
  }
}

namespace {

// Start-up is measured from outside the process (tests/perf/startup.sh), so the moment the first
// scene is on screen goes out as a wall-clock time.
void LogSceneOnScreen(const Scene& scene) {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  const double ms = std::chrono::duration<double, std::milli>(sinceEpoch).count();
  char line[120];
  std::snprintf(line, sizeof line, "Scene %d on screen at %.1f ms wall clock", scene.buildIndex,
                ms);
  Debug::Write(LogLevel::Debug, line);
}

}  // namespace

void WindowedLoop::ApplySize() {
  int windowWidth = 0, windowHeight = 0, drawableWidth = 0, drawableHeight = 0;
  window_->GetWindowSize(windowWidth, windowHeight);
  window_->GetDrawableSize(drawableWidth, drawableHeight);
  translator_.SetSizes(windowWidth, windowHeight, drawableWidth, drawableHeight);
  world_.Get<Renderer>().SetViewport(drawableWidth, drawableHeight);
}

void WindowedLoop::PollEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    switch (translator_.Handle(event)) {
      case SdlEventTranslator::Action::ToggleFullscreen:
        Display::SetFullScreen(!window_->fullscreen());
        break;
      case SdlEventTranslator::Action::Resized:
        ApplySize();
        break;
      case SdlEventTranslator::Action::None:
        break;
    }
  }
}

void WindowedLoop::ApplyDisplayMode() {
  if (Display::fullScreen() != fullScreen_) {
    // Refused, the choice goes back to what the window is, so it is not asked for again.
    if (!window_->SetFullscreen(Display::fullScreen())) {
      Display::SetFullScreen(window_->fullscreen());
    }
    fullScreen_ = Display::fullScreen();
    ApplySize();
  }
  if (Display::vSync() != vSync_) {
    vSync_ = Display::vSync();
    window_->SetVSync(vSync_);
  }
}

long long WindowedLoop::Run(std::optional<long long> maxFrames, const FrameHook& beforeFrame) {
  long long frames = 0;
  bool sceneShown = false;
  while (!world_.quitRequested() && (!maxFrames || frames < *maxFrames)) {
    const float seconds = timer_.BeginFrame(FrameTimer::Clock::now());
    PollEvents();
    ApplyDisplayMode();
    window_->SetScreenSaverAllowed(!Application::keepScreenOn());
    if (beforeFrame) beforeFrame(seconds);
    if (world_.quitRequested()) break;
    // The scene asked for at launch is built at the end of the first frame and drawn by the next.
    const Scene scene = SceneManager::GetActiveScene();
    {
      // The GL driver compiles and caches as it first draws things; headless runs and the unit
      // tests leave the game's own allocations to the leak checker.
      const DriverAllocations drivers;
      world_.Step(seconds);
      translator_.PlayRumble();
      window_->SwapBuffers();
    }
    if (!sceneShown && !scene.name.empty()) {
      sceneShown = true;
      LogSceneOnScreen(scene);
    }
    Screenshot::ProcessPending();
    ++frames;
    timer_.EndWork(FrameTimer::Clock::now());
    std::this_thread::sleep_until(timer_.NextStart(Application::effectiveFrameCap()));
  }
  return frames;
}

}  // namespace engine

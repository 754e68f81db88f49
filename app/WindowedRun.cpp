#include "app/WindowedRun.h"

#include <iostream>
#include <string>

#include "engine/platform/Screenshot.h"
#include "engine/platform/WindowedLoop.h"

namespace app {

int RunWindowed(engine::World& world, const LaunchOptions& options,
                const BeforeFrame& beforeFrame) {
  std::string error;
  auto loop =
      engine::WindowedLoop::Create(world, engine::WindowSettings::FromBuildSettings(), error);
  if (!loop) {
    std::cerr << "skyramp: cannot open a window: " << error << "\n";
    return 1;
  }
  engine::WindowedLoop::FrameHook hook;
  if (beforeFrame) hook = [&beforeFrame](float) { beforeFrame(); };
  loop->Run(options.frames, hook);
  // The picture must be read while the window and its renderer still exist.
  if (!options.screenshotFile.empty() && !engine::Screenshot::Capture(options.screenshotFile)) {
    return 2;  // the file could not be written; the capture said why
  }
  return 0;
}

}  // namespace app

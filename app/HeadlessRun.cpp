#include "app/HeadlessRun.h"

#include "engine/platform/Screenshot.h"

namespace app {

int RunHeadless(engine::World& world, const LaunchOptions& options,
                const BeforeFrame& beforeFrame) {
  constexpr float kFrame = 1.0f / 60.0f;
  // The scene requested at launch is applied at the end of the first frame, like any load.
  for (long long frame = 0; !world.quitRequested(); ++frame) {
    if (options.frames && frame >= *options.frames) break;
    if (beforeFrame) beforeFrame();
    if (world.quitRequested()) break;
    world.Step(kFrame);
    engine::Screenshot::ProcessPending();
  }
  return 0;
}

}  // namespace app

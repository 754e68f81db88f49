#include "app/HeadlessRun.h"

namespace app {

int RunHeadless(engine::World& world, const LaunchOptions& options) {
  constexpr float kFrame = 1.0f / 60.0f;
  // The scene requested at launch is applied at the end of the first frame, like any load.
  for (long long frame = 0; !world.quitRequested(); ++frame) {
    if (options.frames && frame >= *options.frames) break;
    world.Step(kFrame);
  }
  return 0;
}

}  // namespace app

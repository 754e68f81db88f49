#pragma once

#include <functional>

#include "app/CommandLine.h"
#include "engine/core/World.h"

namespace app {

/// Called between frames (a script's next steps); it may ask the world to quit.
using BeforeFrame = std::function<void()>;

/// Runs the world at a fixed 1/60 s frame until --frames is reached or the game quits.
int RunHeadless(engine::World& world, const LaunchOptions& options,
                const BeforeFrame& beforeFrame = {});

}  // namespace app

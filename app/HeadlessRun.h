#pragma once

#include "app/CommandLine.h"
#include "engine/core/World.h"

namespace app {

/// Runs the world at a fixed 1/60 s frame until --frames is reached or the game quits.
int RunHeadless(engine::World& world, const LaunchOptions& options);

}  // namespace app

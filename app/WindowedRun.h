#pragma once

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "engine/core/World.h"

namespace app {

/// Opens the window (GL renderer, OpenAL when a device opens) and runs the world with measured
/// frames until --frames is reached or the game quits; then writes --screenshot from the last
/// frame. 1 with one line when no window can be opened; 2 when the screenshot cannot be written.
int RunWindowed(engine::World& world, const LaunchOptions& options,
                const BeforeFrame& beforeFrame = {});

}  // namespace app

#pragma once

#include "app/CommandLine.h"

namespace app {

/// Sets up logging, settings, the data directory and the progress store from the options, builds
/// the world with the game's scenes, and runs it (headless or windowed). Returns the exit code.
int Launch(const LaunchOptions& options);

}  // namespace app

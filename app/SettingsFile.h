#pragma once

#include <string>

#include "app/CommandLine.h"

namespace app {

/// Loads the build's settings (--settings FILE, else the shipped assets/settings.json when it is
/// there) and applies --platform, --dev and --no-ads. False, with `error` as one line, when the
/// file is not a regular file, cannot be read, is not a JSON object, or gives one of the shipped
/// file's sections a value that is not an object.
bool LoadSettings(const LaunchOptions& options, std::string& error);

}  // namespace app

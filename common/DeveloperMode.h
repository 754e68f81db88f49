#pragma once

#include "engine/core/BuildSettings.h"

namespace game {

/// The setting `--dev` turns on. The desktop test keys (complete a level, time scale, free
/// nitro, the screenshot key) work only while it is true, so a player cannot use them.
inline constexpr const char* kDeveloperSetting = "developer.enabled";

/// Developer mode is on (`--dev` or the setting), off by default.
inline bool DeveloperMode() {
  return engine::BuildSettings::GetBool(kDeveloperSetting, false);
}

}  // namespace game

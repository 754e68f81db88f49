#pragma once

#include <string>

namespace game {

/// Registers scene 2, the gameplay scene of career, free and kids levels (also "GamePlay").
void RegisterGameplayScene();

/// Builds scene 2 for the stored "Mode", "LevelNo" and "CurrentVehicle". A level file that does
/// not load gives its one log line and the menu instead, never a half-built scene.
void BuildGameplayScene();

/// The error line of the level that scene 2 would build now, empty when it loads. The command
/// line checks it before starting scene 2 directly.
std::string GameplayLevelError();

}  // namespace game

#pragma once

namespace game {

/// Registers "speedway", a test scene reached by name: a 3 km straight of the career's look with
/// the stored garage vehicle, driven from the keyboard under the game's chase camera, its speed
/// shown large, so the speed feel can be judged and captured at any speed.
void RegisterSpeedwayScene();

}  // namespace game

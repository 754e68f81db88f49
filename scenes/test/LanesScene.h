#pragma once

namespace game {

/// "lanes": a lane circuit with computer lane cars lapping it and a player-driven police car
/// seen through the vehicle camera, with its own controls and display.
void RegisterLanesScene();

}  // namespace game

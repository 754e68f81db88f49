#pragma once

namespace game {

/// Registers the physics playground, reached by name ("playground"; build index -1): a flat
/// yard, a ramp, a row of boxes and one wheeled vehicle driven with the arrow keys or WASD,
/// Space for the handbrake and R to put it back on its wheels.
void RegisterPlaygroundScene();

}  // namespace game

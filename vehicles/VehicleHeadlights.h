#pragma once

namespace engine {
class GameObject;
}

namespace game {

/// Night driving: the vehicle's head lamps glow and a light ahead of its nose (+z) lights the
/// road. Returns how many lamps were found (0: the vehicle has none and nothing was added).
int SwitchOnHeadlights(engine::GameObject& vehicle);

}  // namespace game

#pragma once

namespace game {

/// Registers every scene of the game (0 start, 1 menu, 2 gameplay, 3 race) and the named test
/// scenes with the current world.
void RegisterScenes();

}  // namespace game

#pragma once

namespace game {

/// Builds scene 1, the menu: the lit garage backdrop and the garage row, the main panel, the mode
/// panel, the three level lists, the garage panel, settings, store, daily reward, achievements,
/// privacy panel, loading overlay and the first-run hints.
void BuildMenuScene();
/// Registers scene 1 ("MainMenu", "Menu") with the current world.
void RegisterMenuScene();

}  // namespace game

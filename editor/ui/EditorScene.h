#pragma once

namespace game {

/// Registers the track editor as the scene "editor".
void RegisterEditorScene();

}  // namespace game

#include "scenes/Scenes.h"

#include "engine/core/SceneManager.h"

namespace game {

void RegisterScenes() {
  // The start scene; the persistent services join it as their subsystems land.
  engine::SceneManager::Register({0, {"Start", "Splash"}, [] {}});
}

}  // namespace game

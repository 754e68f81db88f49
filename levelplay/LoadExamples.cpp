/*
 * Hands a button's scene name straight to the scene manager.
 */
#include "levelplay/LoadExamples.h"

#include "engine/core/SceneManager.h"

namespace game {

void LoadExamples::LoadExample(const std::string& level) {
  engine::SceneManager::LoadScene(level);
}

}  // namespace game

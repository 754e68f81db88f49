/*
 * Clears `current` on destruction only while it still names this level, so a newer level stays
 * published.
 */
#include "common/LevelState.h"

#include "engine/core/GameObject.h"

namespace game {

LevelState::~LevelState() {
  if (current == this) current = nullptr;
}

bool LevelState::DrivingControlsShown() const {
  return !gameplayPanel || gameplayPanel->activeInHierarchy();
}

}  // namespace game

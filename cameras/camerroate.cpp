/*
 * Circles the camera around Player by a frame-time-scaled angle; a full turn takes about 5.5
 * seconds, or 12 on the slow level.
 */
#include "cameras/camerroate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "levelplay/GameManager.h"

namespace game {

void camerroate::Update() {
  if (!Player) return;
  const bool slow = GameManager::instance && GameManager::instance->currentLevel == kSlowLevel;
  transform().RotateAround(Player->transform().position(), engine::Vector3::up(),
                           (slow ? kSlowSpeed : kSpeed) * engine::Time::deltaTime());
}

}  // namespace game

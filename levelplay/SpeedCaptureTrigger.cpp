/*
 * Start picks both objects; Update waits until both exist, then overwrites only the yaw of the
 * stored angles.
 */
#include "levelplay/SpeedCaptureTrigger.h"

#include "levelplay/GameManager.h"

namespace game {

void SpeedCaptureTrigger::Start() {
  if (GameManager* gm = GameManager::instance) target = gm->vehicleObj;
  own = &gameObject();
}

void SpeedCaptureTrigger::Update() {
  if (!target || !own) return;
  eulerAngles.y = target->transform().eulerAngles().y;
  own->transform().SetEulerAngles(eulerAngles);
}

}  // namespace game

/*
 * Only stores the wanted values in the race manager, so the last zone entered wins until something
 * else overwrites them.
 */
#include "race/CameraChangePoint.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "race/MP_Manager.h"

namespace game {

void CameraChangePoint::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().tag() != "Player" || !MP_Manager::Instance) return;
  MP_Manager::Instance->cameraDis = Distance;
  MP_Manager::Instance->cameraHight = Height;
}

}  // namespace game

/*
 * Keeps the car's rigid body kinematic until the start flag is set, then releases it and disables
 * itself.
 */
#include "race/RaceStartHold.h"

#include "common/GlobalConstant.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void RaceStartHold::Update() {
  auto* body = GetComponent<engine::Rigidbody>();
  if (!body) return;
  if (!GlobalConstant::m_RaceStart) {
    if (!body->isKinematic()) body->SetKinematic(true);
    return;
  }
  body->SetKinematic(false);
  SetEnabled(false);
}

}  // namespace game

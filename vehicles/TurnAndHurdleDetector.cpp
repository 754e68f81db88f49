/*
 * Starts a spin on the geared car at the root of an entering "Player" object; the hurdle is spent
 * even when that root has no such car.
 */
#include "vehicles/TurnAndHurdleDetector.h"

#include "engine/core/GameObject.h"
#include "engine/kits/GearedCar.h"
#include "engine/physics/Collider.h"

namespace game {

void TurnAndHurdleDetector::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("Player") || !CompareTag("Hurdle")) return;
  // Each hurdle works once.
  if (auto* own = GetComponent<engine::Collider>()) own->SetEnabled(false);
  if (auto* car = other.transform().root().gameObject().GetComponent<engine::GearedCar>()) {
    car->StartSpin(TurnMode);
  }
}

}  // namespace game

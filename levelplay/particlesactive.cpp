/*
 * Polls the level controller each frame and latches once on the first outcome, so later frames do
 * nothing. GameoverOnce is tested before win, so if both are set the effects show and no car is
 * frozen.
 */
#include "levelplay/particlesactive.h"

#include "engine/kits/VehicleAIDriver.h"
#include "engine/physics/Rigidbody.h"
#include "levelplay/GameManager.h"

namespace game {

particlesactive::particlesactive() {
  BindMethod("wait", &particlesactive::wait);
}

void particlesactive::Start() {
  once = false;
}

void particlesactive::Update() {
  const GameManager* gm = GameManager::instance;
  if (once || !gm) return;
  if (gm->GameoverOnce) {
    once = true;
    for (const auto& effect : particles) {
      if (effect) effect->SetActive(true);
    }
  } else if (gm->win) {
    once = true;
    Invoke("wait", 1.0f);
  }
}

void particlesactive::wait() {
  for (const auto& car : cars) {
    if (!car) continue;
    if (auto* body = car->GetComponent<engine::Rigidbody>()) body->SetKinematic(true);
  }
  // The kinematic body alone leaves the AI component running, so it is disabled separately.
  if (cars[1]) {
    if (auto* driver = cars[1]->GetComponent<engine::VehicleAIDriver>()) driver->SetEnabled(false);
  }
}

}  // namespace game

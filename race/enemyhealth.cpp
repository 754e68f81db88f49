/*
 * Switches the water splash by the touched trigger's tag and the car's speed, and leaves it alone
 * once the game is won or over.
 */
#include "race/enemyhealth.h"

#include "engine/core/GameObject.h"
#include "engine/kits/WheeledVehicle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "levelplay/GameManager.h"

namespace game {

namespace {
constexpr float kSplashSpeed = 5.0f;
}  // namespace

void enemyhealth::OnTriggerStay(engine::Collider& other) {
  const GameManager* gm = GameManager::instance;
  if (!gm || gm->win || gm->gameover || !watersplash) return;
  float speed = 0.0f;
  // The vehicle's own speed is preferred to the rigid body's; with neither, it stays 0 and the
  // splash is off.
  if (const auto* vehicle = GetComponent<engine::WheeledVehicle>()) {
    speed = vehicle->speed();
  } else if (const auto* body = GetComponent<engine::Rigidbody>()) {
    speed = body->velocity().magnitude();
  }
  watersplash->SetActive(other.gameObject().tag() == "water" && speed > kSplashSpeed);
}

}  // namespace game

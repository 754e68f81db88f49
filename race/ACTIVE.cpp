/*
 * Start schedules `wait` by its bound name, and `wait` enables the driver if the car has one.
 */
#include "race/ACTIVE.h"

#include "engine/kits/VehicleAIDriver.h"

namespace game {

ACTIVE::ACTIVE() {
  BindMethod("wait", &ACTIVE::wait);
}

void ACTIVE::Start() {
  Invoke("wait", static_cast<float>(time));
}

void ACTIVE::wait() {
  if (auto* driver = GetComponent<engine::VehicleAIDriver>()) driver->SetEnabled(true);
}

}  // namespace game

/*
 * Converts lengths between a fixed reference screen and the device, and switches groups of objects
 * or colliders. It keeps no state: the screen size is read on each call, so converted values go
 * stale when the size changes.
 */
#include "services/AppController_Korvel.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Screen.h"

namespace game {
namespace {

float ScreenWidth() {
  return static_cast<float>(engine::Screen::width());
}
float ScreenHeight() {
  return static_cast<float>(engine::Screen::height());
}

}  // namespace

// Evaluated step by step in 32-bit floats, as the layouts were tuned with.
float AppController_Korvel::getMWidth(float pWidth) {
  // On a 1920 wide screen 128 becomes 10 percent of the reference, then 192.
  return pWidth * 100.0f / kReferenceWidth / 100.0f * ScreenWidth();
}

float AppController_Korvel::getMHeight(float pHeight) {
  return pHeight * 100.0f / kReferenceHeight / 100.0f * ScreenHeight();
}

float AppController_Korvel::getRWidth(float pWidth) {
  // The inverse of getMWidth: 192 on a 1920 wide screen gives 128 again.
  return pWidth * 100.0f / ScreenWidth() / 100.0f * kReferenceWidth;
}

float AppController_Korvel::getRHeight(float pHeight) {
  return pHeight * 100.0f / ScreenHeight() / 100.0f * kReferenceHeight;
}

// The flag is the new state, so true switches on despite the name.
void AppController_Korvel::ButtonsOff(
    const std::vector<engine::Handle<engine::GameObject>>& offButton, bool trueOrFalse) {
  for (const auto& button : offButton) {
    if (button) button->SetActive(trueOrFalse);
  }
}

void AppController_Korvel::CollidersOff(
    const std::vector<engine::Handle<engine::GameObject>>& offCollider, bool trueOrFalse) {
  for (const auto& object : offCollider) {
    if (!object) continue;
    // Objects without a 2D collider are passed over.
    if (auto* collider = object->GetComponent<engine::Collider2D>()) {
      collider->SetEnabled(trueOrFalse);
    }
  }
}

}  // namespace game

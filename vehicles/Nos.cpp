/*
 * Touching a tagged pad sets once, and Update then schedules wait a single time, guarded by once1.
 * Until wait clears both flags, other pads are ignored and stay unused. Ending the boost also sets
 * the level's nitro bar to full, if there is one.
 */
#include "vehicles/Nos.h"

#include "common/LevelState.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/PressHoldButton.h"

namespace game {

Nos::Nos() {
  BindMethod("wait", &Nos::wait);
}

void Nos::SetPressed(bool pressed) const {
  if (!nosbtn) return;
  if (auto* button = nosbtn->GetComponent<engine::PressHoldButton>()) button->pressed = pressed;
}

void Nos::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& pad = other.gameObject();
  if (!pad.CompareTag("Nos") || once) return;
  once = true;
  SetPressed(true);
  if (auto* renderer = pad.GetComponent<engine::MeshRenderer>(); renderer && activmat) {
    renderer->SetSharedMaterial(activmat);
  }
  // Without the tag the pad fails the check above, so it cannot start another boost.
  pad.SetTag("Untagged");
}

void Nos::Update() {
  if (!once) return;
  // Pressed again each frame, so a release from elsewhere lasts no longer than the next Update.
  SetPressed(true);
  if (!once1) {
    once1 = true;
    Invoke("wait", kBoostSeconds);
  }
}

void Nos::wait() {
  once = false;
  once1 = false;
  if (LevelState::current && LevelState::current->Nosbar) {
    LevelState::current->Nosbar->SetFillAmount(1.0f);
  }
  SetPressed(false);
}

}  // namespace game

/*
 * Spins the vehicle shown in the garage about vehicleRoot. OnEnable finds the selection and touch
 * pad and turns the model to its starting angle. Update then eases the turn x towards a swipe or
 * idle speed and applies it every frame.
 */
#include "garage/SelectionCamMovemoment.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/TouchPad.h"
#include "garage/VehicleSelection.h"

namespace game {
namespace {

// Null for an index outside the list, so callers must check before using the model.
engine::GameObject* Shown(const VehicleSelection& vs) {
  const int i = vs.currentVehicle;
  if (i < 0 || i >= static_cast<int>(vs.vehicles.size())) return nullptr;
  return vs.vehicles[i].get();
}

}  // namespace

void SelectionCamMovemoment::OnEnable() {
  vs = engine::GameObject::FindObjectOfType<VehicleSelection>(true);
  touchPad = engine::GameObject::FindObjectOfType<engine::TouchPad>();
  if (vs) {
    if (engine::GameObject* model = Shown(*vs)) {
      model->transform().SetLocalRotation(engine::Quaternion::Euler(0.0f, -90.0f, 0.0f));
    }
  }
}

void SelectionCamMovemoment::Update() {
  if (!vs) return;
  const float blend = engine::Time::deltaTime() * 3.0f;
  if (!engine::EventSystem::IsPointerOverGameObject()) {
    const int touches = engine::Input::touchCount();
    const bool moving =
        touches == 1 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Moved;
    if (moving && touchPad) {
      // With the default speed of 5, a swipe aims for at most 10 either way and idling for 0.1. At
      // 60 frames per second blend is 0.05, so a released spin of 10 drops to 9.505 in the next
      // frame. A finger held still matches neither branch and keeps x as it is.
      x = engine::Mathf::Lerp(
          x, std::clamp(touchPad->horizontalAxis(), -2.0f, 2.0f) * cameraRotateSpeed, blend);
    } else if (touches != 1) {
      x = engine::Mathf::Lerp(x, cameraRotateSpeed * 0.02f, blend);
    }
  }
  engine::GameObject* model = Shown(*vs);
  if (model && vehicleRoot) {
    model->transform().RotateAround(vehicleRoot->position(), engine::Vector3::down(), x);
  }
}

}  // namespace game

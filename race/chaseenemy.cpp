/*
 * Reacts to trigger volumes by tag. Staying in water shows the splash, runs the wheel animators
 * and hides the skid marks, and leaving it undoes all three; staying on a ramp pushes the body.
 */
#include "race/chaseenemy.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "vehicles/Skidmarks1.h"

namespace game {

namespace {
void Paddle(const engine::Handle<engine::GameObject>& wheel, bool on) {
  if (!wheel) return;
  if (auto* animator = wheel->GetComponent<engine::Animator>()) animator->SetEnabled(on);
}
}  // namespace

void chaseenemy::Start() {
  wait = false;
}

void chaseenemy::SkidMarksShown(bool shown) {
  // Looked up again on each call, and a scene without skid marks is accepted.
  auto* marks = engine::GameObject::FindObjectOfType<Skidmarks1>();
  auto* renderer = marks ? marks->GetComponent<engine::MeshRenderer>() : nullptr;
  if (renderer) renderer->SetEnabled(shown);
}

void chaseenemy::OnTriggerStay(engine::Collider& other) {
  const std::string& tag = other.gameObject().tag();
  if (tag == "water") {
    if (watersplash) watersplash->SetActive(true);
    SkidMarksShown(false);
    for (const auto& wheel : carwheels) Paddle(wheel, true);
  } else if (tag == "ramp") {
    if (auto* body = GetComponent<engine::Rigidbody>()) {
      // Applied on every stay call, so the push lasts as long as the contact. It points about 17°
      // above the car's own forward axis.
      body->AddForce(transform().forward() * kRampForward + transform().up() * kRampUp);
    }
  }
}

void chaseenemy::OnTriggerExit(engine::Collider& other) {
  if (other.gameObject().tag() != "water") return;
  if (watersplash) watersplash->SetActive(false);
  for (const auto& wheel : carwheels) {
    if (!wheel) continue;
    // Clears whatever angle the paddling left on the wheel.
    wheel->transform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    Paddle(wheel, false);
  }
  // The left wheels are mirrored.
  for (std::size_t i : {std::size_t{0}, std::size_t{2}}) {
    // Slots 0 and 2 replace the zero angle set above; the size check allows shorter wheel lists.
    if (i < carwheels.size() && carwheels[i]) {
      carwheels[i]->transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    }
  }
  SkidMarksShown(true);
}

}  // namespace game

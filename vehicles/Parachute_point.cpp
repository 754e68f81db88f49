#include "vehicles/Parachute_point.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "vehicles/ParachuteController.h"

namespace game {

namespace {
constexpr float kPackAwayDelay = 5.0f;
}  // namespace

Parachute_point::Parachute_point() {
  BindMethod("CheckGameWin", &Parachute_point::CheckGameWin);
}

void Parachute_point::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("Player")) return;
  // Found by its controller: a vehicle's children are its effects and parts in no fixed order.
  engine::Transform& root = other.transform().root();
  auto* chute = root.gameObject().GetComponentInChildren<ParachuteController>(true);
  parachute_ = chute ? &chute->gameObject() : &BuildParachute(root);
  parachute_->SetActive(true);
  Invoke("CheckGameWin", kPackAwayDelay);
}

void Parachute_point::CheckGameWin() {
  if (engine::GameObject* chute = parachute_.get()) chute->SetActive(false);
}

}  // namespace game

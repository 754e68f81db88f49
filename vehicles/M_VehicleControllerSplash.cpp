/*
 * Holds the car at full throttle and shifts a road piece on each accepted trigger contact. The
 * contact closes canTriggerEnter_, moves the piece held in currentPath_, then chooses the piece
 * for the next contact. A delayed call by name opens the gate again, so the name bound in the
 * constructor must match the one given to Invoke.
 */
#include "vehicles/M_VehicleControllerSplash.h"

#include "engine/core/GameObject.h"
#include "engine/kits/GearedCar.h"
#include "engine/physics/Collider.h"

namespace game {

namespace {
constexpr float kRearmDelay = 2.0f;
}  // namespace

M_VehicleControllerSplash::M_VehicleControllerSplash() {
  BindMethod("EnableTriggerEnter", &M_VehicleControllerSplash::EnableTriggerEnter);
}

void M_VehicleControllerSplash::Start() {
  vc_ = GetComponent<engine::GearedCar>();
  currentPath_ = path2;
}

void M_VehicleControllerSplash::Update() {
  if (engine::GearedCar* car = vc_.get()) car->throttleInput = 1.0f;
}

void M_VehicleControllerSplash::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().name() != "trigger" || !canTriggerEnter_) return;
  // Closed before the move, so further contacts in the next 2 s cannot shift a piece again.
  canTriggerEnter_ = false;
  Invoke("EnableTriggerEnter", kRearmDelay);
  if (engine::GameObject* piece = currentPath_.get()) {
    engine::Transform& t = piece->transform();
    // The piece travels along its own negative forward axis, so its orientation decides where it
    // lands.
    t.SetPosition(t.position() - t.forward() * kLeap);
  }
  currentPath_ = flag_ ? path1 : path2;
  flag_ = !flag_;
}

void M_VehicleControllerSplash::EnableTriggerEnter() {
  canTriggerEnter_ = true;
}

}  // namespace game

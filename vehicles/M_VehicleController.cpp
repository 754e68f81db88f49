/*
 * Turns key presses and on-screen control calls into inputs for the player's geared car. Steering
 * is kept in steerInputUser_ and copied to the car on each Update, while the pedal calls write the
 * car's throttle fields at once. Start looks the car up, and later uses check the handle, so
 * without a car the calls have no effect on driving.
 */
#include "vehicles/M_VehicleController.h"

#include <string>

#include "common/LevelState.h"
#include "common/PrefKeys.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/kits/GearedCar.h"
#include "engine/render/ParticleSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"

namespace game {

using engine::Input;
using engine::KeyCode;

// Only stores the value; the next Update hands it to the car. With the scale at 0.5 an amount of
// -1 gives -0.5, the same as the left key, and 0 centres the wheel.
void M_VehicleController::CarSteer(float amount) {
  steerInputUser_ = currentSteerInputUser * amount;
}

void M_VehicleController::CarAccelForward(float amount) {
  if (engine::GearedCar* car = vehicleControl_.get()) car->forwardThrottleInput = amount;
}

// The amount is passed on unscaled and stays in force until the next call, so a release has to
// send 0. The keyboard sends -1 for a full press.
void M_VehicleController::CarAccelBack(float amount) {
  if (engine::GearedCar* car = vehicleControl_.get()) car->backThrottleInput = amount;
}

void M_VehicleController::Start() {
  vehicleControl_ = GetComponent<engine::GearedCar>();
  coins_ = engine::PlayerPrefs::GetInt(PrefKeys::Coins);
  if (const LevelState* gm = LevelState::current) {
    if (engine::Text* text = gm->coinsText.get()) text->SetText(std::to_string(coins_));
  }
  if (engine::ParticleSystem* coin = coinParticle.get()) coin->gameObject().SetActive(false);
}

void M_VehicleController::Update() {
  // The two speeds add up to 1.7, so P switches between them: from 1 the game slows to 0.7, and
  // the next press brings back 1.
  if (Input::GetKeyDown(KeyCode::P)) engine::Time::SetTimeScale(1.7f - engine::Time::timeScale());
  // Reacts to presses and releases, not to held keys, so a value set through CarSteer survives the
  // frames in between. Polling the keys here would overwrite the on-screen steering every frame.
  if (Input::GetKeyDown(KeyCode::LeftArrow) || Input::GetKeyDown(KeyCode::A)) {
    steerInputUser_ = -currentSteerInputUser;
  }
  if (Input::GetKeyUp(KeyCode::LeftArrow) || Input::GetKeyUp(KeyCode::A)) steerInputUser_ = 0.0f;
  if (Input::GetKeyDown(KeyCode::RightArrow) || Input::GetKeyDown(KeyCode::D)) {
    steerInputUser_ = currentSteerInputUser;
  }
  if (Input::GetKeyUp(KeyCode::RightArrow) || Input::GetKeyUp(KeyCode::D)) steerInputUser_ = 0.0f;
  // The pedals on the keyboard too, as the on-screen ones press them.
  if (Input::GetKeyDown(KeyCode::UpArrow) || Input::GetKeyDown(KeyCode::W)) CarAccelForward(1.0f);
  if (Input::GetKeyUp(KeyCode::UpArrow) || Input::GetKeyUp(KeyCode::W)) CarAccelForward(0.0f);
  if (Input::GetKeyDown(KeyCode::DownArrow) || Input::GetKeyDown(KeyCode::S)) CarAccelBack(-1.0f);
  if (Input::GetKeyUp(KeyCode::DownArrow) || Input::GetKeyUp(KeyCode::S)) CarAccelBack(0.0f);
  if (engine::GearedCar* car = vehicleControl_.get()) car->steerInput = steerInputUser_;
}

// Leaving any trigger puts the steering scale back to its default. A steer already held keeps the
// old scale until the next press, because the scale is applied when the key goes down.
void M_VehicleController::OnTriggerExit(engine::Collider&) {
  currentSteerInputUser = 0.5f;
}

void M_VehicleController::OnDisable() {
  if (engine::GearedCar* car = vehicleControl_.get()) car->throttleInput = 0.0f;
}

}  // namespace game

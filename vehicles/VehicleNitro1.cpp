/*
 * Runs a vehicle's nitro as a bar that pickups fill and boosting drains. The static NitroClicked
 * is the switch: the input code and this class set it, and the update hooks act on it. FixedUpdate
 * serves Acceleration mode, with drain, push and look applied per step, while Update serves
 * Impulse mode and ends the boost when the bar runs out. The level of the bar lives in the UI
 * widget, reached through BarFill and SetBarFill, so there is no second copy to keep in step.
 */
#include "vehicles/VehicleNitro1.h"

#include <algorithm>

#include "common/DeveloperMode.h"
#include "common/LevelState.h"
#include "common/MenuFlags.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"

namespace game {

namespace {

constexpr int kFreeMode = 1;
constexpr int kKidsMode = 2;
constexpr float kDrainPerSecond = 0.175f;
constexpr float kRefillPerSecond = 5.0f;
constexpr float kRefillDelay = 3.0f;
constexpr float kEmptyBar = 0.01f;
constexpr float kWidenPerSecond = 40.0f;
constexpr float kNarrowPerSecond = 60.0f;
constexpr float kReactiveDelay = 1.5f;

int CurrentMode() {
  return LevelState::current ? LevelState::current->currentMode : 0;
}

bool KidsMode() {
  return CurrentMode() == kKidsMode && MenuFlags::kidsmode;
}

void PlaySound(engine::GameObject* object) {
  if (!object) return;
  if (auto* source = object->GetComponent<engine::AudioSource>()) source->Play();
}

}  // namespace

VehicleNitro1::VehicleNitro1() {
  // Invoke refers to Reactive by this string, so it must match the one OnTriggerEnter passes.
  BindMethod("Reactive", &VehicleNitro1::Reactive);
}

void VehicleNitro1::Awake() {
  mainCamera = engine::Camera::main();
}

void VehicleNitro1::OnEnable() {
  m_rigidbody = GetComponent<engine::Rigidbody>();
}

void VehicleNitro1::Start() {
  // The flag is static, so without this a boost still on when a scene ends would carry into the
  // next.
  NitroClicked = false;
  ShowAfterburners(false);
}

// With neither widget set this is 0, which Update takes as an empty bar and so switches nitro off
// every frame.
float VehicleNitro1::BarFill() const {
  if (nitrobar) return nitrobar->fillAmount();
  const LevelState* level = LevelState::current;
  return level && level->Nosbar ? level->Nosbar->fillAmount() : 0.0f;
}

void VehicleNitro1::SetBarFill(float fill) {
  // The bar and the level controller's gauge are one widget; either may be the one set.
  if (nitrobar) nitrobar->SetFillAmount(fill);
  const LevelState* level = LevelState::current;
  if (level && level->Nosbar && level->Nosbar != nitrobar) level->Nosbar->SetFillAmount(fill);
}

void VehicleNitro1::SetNosAttention(bool on) {
  if (!Nos) return;
  if (auto* animator = Nos->GetComponent<engine::Animator>()) animator->SetEnabled(on);
}

void VehicleNitro1::SetNosHighlight(bool on) {
  if (Nos && Nos->transform().childCount() > 0) {
    Nos->transform().GetChild(0)->gameObject().SetActive(on);
  }
}

void VehicleNitro1::ShowAfterburners(bool show) {
  SetActive(Car1AfterBurner1, show);
  SetActive(Car1AfterBurner2, show);
}

void VehicleNitro1::ApplyPush(bool asImpulse) {
  if (!m_rigidbody) return;
  m_rigidbody->AddRelativeForce(
      engine::Vector3::forward() * value,
      asImpulse ? engine::ForceMode::VelocityChange : engine::ForceMode::Acceleration);
}

void VehicleNitro1::NitroButtonClickedDown1() {
  NitroClicked = true;
  if (mainCamera) {
    float fov = mainCamera->fieldOfView();
    // One call widens the view by one step: at 40 degrees per second, 60 to 75 takes about 0.4 s.
    // The min below stops the last step from overshooting EndLook.
    if (fov < EndLook) fov += kWidenPerSecond * engine::Time::deltaTime();
    mainCamera->SetFieldOfView(std::min(fov, EndLook));
  }
  ShowAfterburners(true);
}

void VehicleNitro1::NitroButtonClickedUp1() {
  // Closing the view takes repeated calls, which FixedUpdate makes on each step with nitro off.
  // isNitro blocks it while the developer key is held.
  if (mainCamera && !isNitro) {
    float fov = mainCamera->fieldOfView();
    if (fov > startLook) fov -= kNarrowPerSecond * engine::Time::deltaTime();
    mainCamera->SetFieldOfView(std::max(fov, startLook));
  }
  NitroClicked = false;
  ShowAfterburners(false);
}

void VehicleNitro1::Update() {
  const LevelState* level = LevelState::current;
  if (level && level->win) ShowAfterburners(false);
  if (mode == Mode::Impulse && NitroClicked) ApplyPush(true);
  if (BarFill() <= kEmptyBar) {
    // An empty bar ends the boost even with the finger still on the button.
    NitroClicked = false;
    if (level && level->nosbtn) level->nosbtn->SetActive(false);
  }
  // Comes after the empty-bar check, which would otherwise clear the flag again in the same frame.
  if (DeveloperMode() && mode == Mode::Impulse && engine::Input::GetKeyDown(key)) {
    NitroClicked = true;
    ApplyPush(true);
  }
}

void VehicleNitro1::FixedUpdate() {
  const float dt = engine::Time::deltaTime();
  const float fill = BarFill();
  const bool free = CurrentMode() == kFreeMode;
  // Counts the time the bar has been below full in free mode and returns to zero once it is full.
  // After 3 s the refill adds 5 per second, so an empty bar fills in about 0.2 s.
  nitroresttime = free && fill < 1.0f ? nitroresttime + dt : 0.0f;
  if (free && fill < 1.0f && nitroresttime >= kRefillDelay)
    SetBarFill(fill + kRefillPerSecond * dt);

  // Developer key: free nitro while held, the bar untouched.
  if (DeveloperMode() && mode == Mode::Acceleration && engine::Input::GetKey(key)) {
    isNitro = true;
    NitroButtonClickedDown1();
    ApplyPush(false);
    return;
  }
  isNitro = false;
  if (mode == Mode::Acceleration && NitroClicked) {
    // Reads the bar again because the refill above may have changed it since fill was taken. At
    // 0.175 per second a full bar lasts about 5.7 s.
    SetBarFill(BarFill() - kDrainPerSecond * dt);
    NitroButtonClickedDown1();
    ApplyPush(false);
  }
  if (NitroClicked) return;
  NitroButtonClickedUp1();
}

void VehicleNitro1::PlayBurst() {
  if (!nitroparticles) return;
  nitroparticles->SetActive(true);
  if (auto* particles = nitroparticles->GetComponent<engine::ParticleSystem>()) particles->Play();
  PlaySound(nitroparticles.get());
}

void VehicleNitro1::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& pickup = other.gameObject();
  const bool autoNitro = pickup.CompareTag("AutoNitro");
  if (!autoNitro && !pickup.CompareTag("Nitor")) return;
  if (nitrobar) nitrobar->SetEnabled(true);
  reactivenitro = &pickup;
  // Outside kids' mode an AutoNitro pickup carries on below and acts like an ordinary one.
  if (autoNitro && KidsMode()) {
    // Kids' pickups fire the nitro themselves.
    NitroClicked = true;
    PlaySound(engine::GameObject::Find("NosSound"));
    PlayBurst();
    SetBarFill(1.0f);
    pickup.SetActive(false);
    Invoke("Reactive", kReactiveDelay);
    return;
  }
  // VehicleStandardInput turns these off again: the animation on nitro down, the highlight on
  // nitro up.
  if (CurrentMode() != kFreeMode) {
    SetNosAttention(true);
    SetNosHighlight(true);
  }
  PlayBurst();
  SetBarFill(1.0f);
  if (const LevelState* level = LevelState::current; level && level->nosbtn) {
    level->nosbtn->SetActive(true);
  }
  pickup.SetActive(false);
  Invoke("Reactive", kReactiveDelay);
}

void VehicleNitro1::Reactive() {
  SetActive(reactivenitro, true);
}

}  // namespace game

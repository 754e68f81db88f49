#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/StaticResets.h"
#include "engine/input/KeyCode.h"

namespace engine {
class Selectable;
class Camera;
class Collider;
class GameObject;
class Image;
class Rigidbody;
}  // namespace engine

namespace game {

/// Nitro of one player vehicle: pickups fill the bar, holding the nitro button drains it and
/// pushes the vehicle forwards, widens the main camera's view and lights the afterburners.
class VehicleNitro1 final : public engine::Component {
 public:
  enum class Mode { Acceleration = 0, Impulse = 1 };

  Mode mode = Mode::Acceleration;
  /// Size of the push (m/s² as an acceleration, m/s as an impulse).
  float value = 10.0f;
  /// Field of view without nitro and the widest one during nitro, degrees.
  float startLook = 60.0f;
  float EndLook = 75.0f;
  /// Nitro is active; shared by every vehicle of the scene.
  static inline bool NitroClicked = false;
  /// The nitro bar; the same widget as the level controller's `Nosbar`.
  engine::Handle<engine::Image> nitrobar;
  engine::Handle<engine::GameObject> Car1AfterBurner1;
  engine::Handle<engine::GameObject> Car1AfterBurner2;
  /// The pickup collected last, shown again 1.5 s later.
  engine::Handle<engine::GameObject> reactivenitro;
  /// Burst played when a pickup is collected (particles and a sound).
  engine::Handle<engine::GameObject> nitroparticles;
  /// The nitro button; its first child is a highlight.
  engine::Handle<engine::Selectable> Nos;
  /// Developer-mode key: free nitro while held, the bar untouched.
  engine::KeyCode key = engine::KeyCode::N;

  VehicleNitro1();

  /// The look of nitro on: widens the view, lights the afterburners. The accelerate pedal
  /// stays as it is: a finger held on it keeps driving through and after the boost.
  void NitroButtonClickedDown1();
  /// The look of nitro off.
  void NitroButtonClickedUp1();

  /// The nitro button's attention animation on or off.
  void SetNosAttention(bool on);
  /// The nitro button's highlight (its first child) shown or hidden.
  void SetNosHighlight(bool on);

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;

  /// Back to the process-start value; tests only.
  static void ResetForTests() { NitroClicked = false; }
  static inline const bool staticsReset_ = engine::StaticResets::Add(&VehicleNitro1::ResetForTests);

 private:
  void Reactive();
  void ShowAfterburners(bool show);
  void PlayBurst();
  void ApplyPush(bool asImpulse);
  float BarFill() const;
  void SetBarFill(float fill);

  float nitroresttime = 0.0f;
  bool isNitro = false;
  engine::Handle<engine::Camera> mainCamera;
  engine::Handle<engine::Rigidbody> m_rigidbody;
};

}  // namespace game

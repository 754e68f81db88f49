#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector3.h"

namespace game {

/// Numbers of the orbit mode.
struct CameraOrbitSettings {
  float distance = 10.0f;  ///< wanted orbit distance (the scroll wheel changes it)
  float horizontalSpeed = 5.0f;
  float verticalSpeed = 2.5f;
  float distanceSpeed = 10.0f;
  float minVerticalAngle = -20.0f;
  float maxVerticalAngle = 80.0f;
  float minDistance = 5.0f;
  float maxDistance = 50.0f;
  float orbitDamping = 4.0f;     ///< per second
  float distanceDamping = 4.0f;  ///< per second
};

/// Numbers of the smooth follow mode; the level controller, countdown and stunt zones set them.
struct CameraSmoothFollowSettings {
  float distance = 10.0f;  ///< horizontal chase distance behind the target
  float height = 5.0f;     ///< camera height above the target
  float viewHeightRatio = 0.5f;
  float heightDamping = 2.0f;    ///< per second
  float rotationDamping = 3.0f;  ///< per second
  float velocityDamping = 5.0f;  ///< per second
};

/// The main camera's chase of the player's vehicle: smooth follow from behind and above (the
/// heading lines up with where the vehicle faces until the level controller's `Follow` turns
/// true, then with where it travels), a mouse orbit, or fixed.
class CamerFollow final : public engine::Component {
 public:
  enum class Mode { Fixed = 0, SmoothFollow = 1, MouseOrbit = 2 };

  Mode mode = Mode::SmoothFollow;
  /// What the camera chases (its transform); set by the level controller.
  engine::Handle<engine::GameObject> target;
  /// Set with `target`; no mode reads it.
  engine::Handle<engine::GameObject> targetFixedPosition;
  /// Cycles the mode; a developer-mode key.
  engine::KeyCode changeCameraKey = engine::KeyCode::C;
  CameraOrbitSettings orbitSettings;
  CameraSmoothFollowSettings smoothFollowSettings;

  /// A hard landing of the target shakes the camera: seconds the shake lasts, its size in
  /// metres at full strength.
  float landingShakeTime = 0.35f;
  float landingShakeSize = 0.35f;
  /// Downward speed (m/s) stopped within a frame from which a landing shakes the camera.
  float hardLandingSpeed = 7.0f;

  CamerFollow();

  /// Advances the mode as the key does (the on-screen camera button).
  void CameraButtonClicked();
  /// Starts the smooth follow afresh from the target's heading.
  void ResetCamera();
  /// Shakes the camera for `landingShakeTime`, scaled by `strength` 0..1.
  void Shake(float strength);

  void OnEnable() override;
  void LateUpdate() override;

  float smoothTargetAngle() const { return m_smoothTargetAngle; }
  bool shaking() const { return shakeLeft_ > 0.0f; }

 private:
  void AdvanceMode();
  void SmoothFollowStep(float dt);
  void OrbitStep(float dt);
  void WatchLanding(float dt);
  void ApplyShake(float dt);

  Mode m_prevMode = Mode::SmoothFollow;
  engine::Vector3 m_smoothLastPos;
  engine::Vector3 m_smoothVelocity;
  float m_smoothTargetAngle = 0.0f;
  float m_orbitX = 0.0f;
  float m_orbitY = 0.0f;
  float m_orbitDistance = 0.0f;

  // Landing watch and the shake it starts.
  float lastVerticalSpeed_ = 0.0f;
  float shakeLeft_ = 0.0f;
  float shakeStrength_ = 0.0f;
  engine::Vector3 shakeOffset_;
};

}  // namespace game

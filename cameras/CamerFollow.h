#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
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

/// How the chase sells speed: the view widens and the distance grows with speed, stretches while
/// the target speeds up and closes while it brakes, the camera trembles when fast and its speed
/// lines, if it has them, thicken.
struct CameraSpeedFeel {
  float fromKmh = 40.0f;                ///< below this nothing changes
  float fullKmh = 200.0f;               ///< the full effect from here on
  float widenDegrees = 24.0f;           ///< added to the field of view at full speed
  float pullBackFromKmh = 120.0f;       ///< from here the distance grows with speed...
  float pullBack = 0.12f;               ///< ...by this share of it at full speed
  float stretchPerAcceleration = 0.3f;  ///< metres of extra distance per m/s² of speeding up
  float maxStretch = 0.3f;              ///< stretch limit as a share of the chase distance
  float shakeFromKmh = 120.0f;          ///< the tremble starts here
  float shakeSize = 0.06f;              ///< metres of tremble at full speed
  float linesFromKmh = 90.0f;           ///< speed lines (on the camera, if it has them) start here
  /// A jump of the target further than this in one frame is a respawn or revive: the camera
  /// is put straight behind it instead of swinging round.
  float teleportDistance = 12.0f;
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
  CameraSpeedFeel speedFeel;
  /// The on-screen camera button's view of the smooth follow: chase, close or high.
  int view = 0;
  static constexpr int kViewCount = 3;

  /// A hard landing of the target shakes the camera: seconds the shake lasts, its size in
  /// metres at full strength.
  float landingShakeTime = 0.35f;
  float landingShakeSize = 0.35f;
  /// Downward speed (m/s) stopped within a frame from which a landing shakes the camera.
  float hardLandingSpeed = 7.0f;

  CamerFollow();

  /// The on-screen camera button: the next of the three chase views (from the orbit or fixed
  /// mode, back to the first); the developer key still cycles the modes.
  void CameraButtonClicked();
  /// Starts the smooth follow afresh from the target's heading.
  void ResetCamera();
  /// Shakes the camera for `landingShakeTime`, scaled by `strength` 0..1.
  void Shake(float strength);
  /// Puts the camera straight behind the target at the next frame (after a respawn or revive;
  /// a jump further than `teleportDistance` does the same by itself).
  void SnapBehind() { snapPending_ = true; }
  /// Takes over from a camera that showed the target (the stunt camera): starts at its pose and
  /// field of view and eases back to the chase from there.
  void TakeOver(const engine::Transform& pose, float fieldOfView);

  void OnEnable() override;
  /// Switched off (the finish), the camera stays as it was last drawn, lens included.
  void OnDisable() override;
  void LateUpdate() override;

  float smoothTargetAngle() const { return m_smoothTargetAngle; }
  bool shaking() const { return shakeLeft_ > 0.0f; }
  /// The target's smoothed speed as the chase measures it, km/h.
  float speedKmh() const { return speed_ * 3.6f; }
  /// The field of view drawn in the last smooth-follow frame (others read the unwidened one).
  float drawnFieldOfView() const { return drawnFieldOfView_; }

 private:
  void AdvanceMode();
  void SmoothFollowStep(float dt);
  void OrbitStep(float dt);
  void WatchLanding(float dt);
  void ApplyShake(float dt);
  void MeasureSpeed(const engine::Vector3& step, float dt);
  void ApplyFieldOfView(float dt);
  engine::Sequence RestoreFieldOfView();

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

  // Speed as measured from the target's movement, and what it adds to the view.
  float speed_ = 0.0f;
  float acceleration_ = 0.0f;
  float stretch_ = 0.0f;
  // What a take-over left to ease away: extra distance (m), field of view (degrees), aim.
  float distanceBlend_ = 0.0f;
  float fovBlend_ = 0.0f;
  float lookBlend_ = 0.0f;  ///< 1: look at the car itself, 0: the usual point above it
  // The field of view others set (the nitro widens it); the widened one is drawn this frame
  // only and put back after rendering, so their own easing never sees it.
  float baseFieldOfView_ = 0.0f;
  bool widened_ = false;
  float drawnFieldOfView_ = 0.0f;
  std::uint64_t drawnFrame_ = 0;
  bool snapPending_ = false;
};

}  // namespace game

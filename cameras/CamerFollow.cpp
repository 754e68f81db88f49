/*
 * Places a chase camera behind a moving target each LateUpdate, or lets the mouse orbit it, or
 * leaves the pose alone. In the follow mode, SmoothFollowStep measures the target's movement,
 * eases yaw, height and distance towards it, aims, and sets the lens; WatchLanding and ApplyShake
 * then lay a shake on top. Both the shake and the speed-widened field of view last one frame:
 * LateUpdate subtracts the stored offset before reading the pose, and a coroutine puts the lens
 * back at the end of the frame. The camera's own transform carries the eased yaw and height
 * between frames, so those removals must come first. OnEnable clears this carried state, and a
 * jump of the target clears the speed and blend part of it.
 */
#include "cameras/CamerFollow.h"

#include <algorithm>
#include <cmath>

#include "common/DeveloperMode.h"
#include "common/LevelState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/SpeedLines.h"

namespace game {

using engine::Vector3;
using engine::Mathf::Clamp;
using engine::Mathf::Clamp01;

namespace {

constexpr float kRadToDeg = 57.29578f;

/// Distance and height of the three chase views, as shares of the settings' own.
struct ViewScale {
  float distance;
  float height;
};
// With the default settings of 10 m and 5 m, the close view sits 6 m behind and 2.5 m up, the high
// one 15 m behind and 11 m up.
constexpr ViewScale kViews[CamerFollow::kViewCount] = {{1.0f, 1.0f}, {0.6f, 0.5f}, {1.5f, 2.2f}};

/// Rate (per second) at which a take-over's left-overs and the stretch ease away.
constexpr float kBlendRate = 2.5f;
constexpr float kStretchRate = 3.0f;

float YawOf(const engine::Transform& t) {
  return t.eulerAngles().y;
}

/// 0 below `from`, 1 from `to` on, eased in between.
float Ramp(float value, float from, float to) {
  // 120 km/h between 40 and 200 is 0.5 before easing. An empty or reversed range yields 0, which
  // avoids a division by zero and switches the effect off.
  return to > from ? engine::Mathf::SmoothStep(0.0f, 1.0f, Clamp01((value - from) / (to - from)))
                   : 0.0f;
}

}  // namespace

CamerFollow::CamerFollow() = default;

void CamerFollow::OnEnable() {
  m_orbitDistance = orbitSettings.distance;
  const Vector3 euler = transform().eulerAngles();
  m_orbitX = euler.y;
  // Angles above 180 become negative (350 turns into -10), so the vertical limits of the orbit,
  // -20 to 80 by default, compare correctly.
  m_orbitY = euler.x > 180.0f ? euler.x - 360.0f : euler.x;
  shakeLeft_ = 0.0f;
  shakeOffset_ = Vector3::zero();
  lastVerticalSpeed_ = 0.0f;
  speed_ = acceleration_ = stretch_ = distanceBlend_ = fovBlend_ = lookBlend_ = 0.0f;
  widened_ = false;
  ResetCamera();
  StartCoroutine(RestoreFieldOfView());
}

void CamerFollow::OnDisable() {
  // With the flag cleared, a pending RestoreFieldOfView will not put the base value back over the
  // picture kept here.
  widened_ = false;
  // Only a picture drawn in this or the last frame is kept (not one from before an orbit).
  if (drawnFieldOfView_ <= 0.0f || engine::Time::frameCount() > drawnFrame_ + 1) return;
  if (auto* lens = GetComponent<engine::Camera>()) lens->SetFieldOfView(drawnFieldOfView_);
}

void CamerFollow::ResetCamera() {
  if (!target) return;
  const engine::Transform& t = target->transform();
  m_smoothLastPos = t.position();
  // A forward velocity that isn't zero gives the smoothing a valid heading to start from.
  m_smoothVelocity = t.forward() * 2.0f;
  m_smoothTargetAngle = YawOf(t);
}

void CamerFollow::CameraButtonClicked() {
  if (mode == Mode::SmoothFollow) {
    view = (view + 1) % kViewCount;
  } else {
    mode = Mode::SmoothFollow;
    view = 0;
  }
}

void CamerFollow::AdvanceMode() {
  // The developer key goes from fixed to follow to orbit and then back to follow, so it does not
  // return to fixed.
  mode =
      mode == Mode::MouseOrbit ? Mode::SmoothFollow : static_cast<Mode>(static_cast<int>(mode) + 1);
}

void CamerFollow::Shake(float strength) {
  const float s = Clamp01(strength);
  // A weaker shake during a running one keeps the stronger size but restarts the time.
  shakeStrength_ = shakeLeft_ > 0.0f ? std::max(shakeStrength_, s) : s;
  shakeLeft_ = landingShakeTime;
}

// Call this after the component is enabled, because OnEnable zeroes the three blends set here.
void CamerFollow::TakeOver(const engine::Transform& pose, float fieldOfView) {
  engine::Transform& self = transform();
  self.SetPositionAndRotation(pose.position(), pose.rotation());
  shakeOffset_ = Vector3::zero();
  lookBlend_ = 1.0f;
  if (target) {
    Vector3 away = pose.position() - target->transform().position();
    away.y = 0.0f;
    // Only the surplus over the view's plain distance is kept: 14 m away in a 6 m view leaves 8 m,
    // of which about 3 m remain after 0.4 s.
    distanceBlend_ = away.magnitude() - smoothFollowSettings.distance *
                                            kViews[std::clamp(view, 0, kViewCount - 1)].distance;
  }
  if (const auto* lens = GetComponent<engine::Camera>()) {
    // While widened, the lens holds the drawn value, so the stored base is the one to compare
    // with.
    fovBlend_ = fieldOfView - (widened_ ? baseFieldOfView_ : lens->fieldOfView());
  }
}

void CamerFollow::LateUpdate() {
  // The shake is drawn on top of the chase; take it off before the chase reads the pose.
  transform().SetPosition(transform().position() - shakeOffset_);
  shakeOffset_ = Vector3::zero();

  // Cycling the mode is a desktop test key.
  if (DeveloperMode() && engine::Input::GetKeyDown(changeCameraKey)) {
    AdvanceMode();
  }
  // Comparing here catches a mode set from anywhere, including the button.
  if (mode != m_prevMode) {
    ResetCamera();
    m_prevMode = mode;
  }
  const float dt = engine::Time::deltaTime();
  switch (mode) {
    case Mode::MouseOrbit:
      OrbitStep(dt);
      break;
    // The order matters: the shake needs the finished pose and this frame's speed, and a landing
    // found now shakes in the same frame.
    case Mode::SmoothFollow:
      SmoothFollowStep(dt);
      WatchLanding(dt);
      ApplyShake(dt);
      break;
    case Mode::Fixed:
      break;
  }
}

void CamerFollow::SmoothFollowStep(float dt) {
  if (!target) return;
  const engine::Transform& t = target->transform();
  const Vector3 position = t.position();
  const CameraSmoothFollowSettings& s = smoothFollowSettings;
  engine::Transform& self = transform();
  // At 200 km/h and 60 frames a second the target moves about 0.93 m a frame, far below the
  // default 12 m jump limit.
  const Vector3 step = position - m_smoothLastPos;
  // A respawn or revive puts the car somewhere else: start behind it at once.
  const bool teleported = snapPending_ || step.magnitude() > speedFeel.teleportDistance;
  snapPending_ = false;
  if (teleported) {
    ResetCamera();
    speed_ = acceleration_ = stretch_ = distanceBlend_ = fovBlend_ = lookBlend_ = 0.0f;
    lastVerticalSpeed_ = 0.0f;
  } else if (dt > 0.0f) {
    MeasureSpeed(step, dt);
    Vector3 measured = step / dt;
    measured.y = 0.0f;
    // Below 1 m/s the direction of travel is too unsteady to steer by, so the last heading stays.
    if (measured.magnitude() > 1.0f) {
      const float k = Clamp(s.velocityDamping * dt, 0.0f, 1.0f);
      m_smoothVelocity += (measured - m_smoothVelocity) * k;
      m_smoothTargetAngle = std::atan2(m_smoothVelocity.x, m_smoothVelocity.z) * kRadToDeg;
    }
  }
  m_smoothLastPos = position;
  const LevelState* level = LevelState::current;
  // The smoothed velocity is still updated above, so the travel heading is ready when Follow turns
  // true.
  if (!level || !level->Follow) m_smoothTargetAngle = YawOf(t);

  const ViewScale scale = kViews[std::clamp(view, 0, kViewCount - 1)];
  const float lift = s.height * scale.height;
  const float yaw = teleported ? m_smoothTargetAngle
                               : engine::Mathf::LerpAngle(YawOf(self), m_smoothTargetAngle,
                                                          s.rotationDamping * dt);
  const float height =
      teleported ? position.y + lift
                 : engine::Mathf::Lerp(self.position().y, position.y + lift, s.heightDamping * dt);
  // The exponential makes the easing take the same time at any frame rate.
  const float fade = std::exp(-kBlendRate * dt);
  distanceBlend_ *= fade;
  fovBlend_ *= fade;
  const float pullBack =
      speedFeel.pullBack * Ramp(speedKmh(), speedFeel.pullBackFromKmh, speedFeel.fullKmh);
  const float distance =
      s.distance * scale.distance * (1.0f + pullBack) + stretch_ + distanceBlend_;
  Vector3 camera =
      position - engine::Quaternion::Euler(0.0f, yaw, 0.0f) * Vector3::forward() * distance;
  camera.y = height;
  self.SetPosition(camera);
  lookBlend_ *= fade;
  // Just after a take-over the camera may be close: it looks at the car before looking ahead.
  self.LookAt(position + Vector3::up() * (lift * s.viewHeightRatio * (1.0f - lookBlend_)));
  ApplyFieldOfView(dt);
}

void CamerFollow::MeasureSpeed(const Vector3& step, float dt) {
  const CameraSmoothFollowSettings& s = smoothFollowSettings;
  const float previous = speed_;
  speed_ += (step.magnitude() / dt - speed_) * Clamp01(s.velocityDamping * dt);
  // Acceleration comes from the already smoothed speed and is smoothed again, so one uneven frame
  // hardly moves the camera.
  acceleration_ += ((speed_ - previous) / dt - acceleration_) * Clamp01(s.velocityDamping * dt);
  // By default the limit is 3 m either way, reached at 10 m/s². It ignores the view's scale, so
  // the 6 m view can close to 3 m.
  const float limit = speedFeel.maxStretch * s.distance;
  const float wanted = Clamp(acceleration_ * speedFeel.stretchPerAcceleration, -limit, limit);
  stretch_ += (wanted - stretch_) * Clamp01(kStretchRate * dt);
}

void CamerFollow::ApplyFieldOfView(float dt) {
  auto* lens = GetComponent<engine::Camera>();
  if (!lens || dt <= 0.0f) return;
  // Reading the base while the lens is still widened would add the widening again on every frame.
  if (!widened_) baseFieldOfView_ = lens->fieldOfView();
  const float widen =
      speedFeel.widenDegrees * Ramp(speedKmh(), speedFeel.fromKmh, speedFeel.fullKmh);
  lens->SetFieldOfView(baseFieldOfView_ + widen + fovBlend_);
  drawnFieldOfView_ = lens->fieldOfView();
  drawnFrame_ = engine::Time::frameCount();
  widened_ = true;
  if (auto* lines = GetComponent<engine::SpeedLines>()) {
    lines->strength = Ramp(speedKmh(), speedFeel.linesFromKmh, speedFeel.fullKmh);
  }
}

engine::Sequence CamerFollow::RestoreFieldOfView() {
  for (;;) {
    co_await engine::EndOfFrame{};
    // Frames that did not widen the lens are skipped, so a value set by others is not overwritten.
    if (!widened_) continue;
    widened_ = false;
    if (auto* lens = GetComponent<engine::Camera>()) lens->SetFieldOfView(baseFieldOfView_);
  }
}

void CamerFollow::OrbitStep(float dt) {
  if (!target) return;
  CameraOrbitSettings& o = orbitSettings;
  m_orbitX += engine::Input::GetAxis("Mouse X") * o.horizontalSpeed;
  m_orbitY -= engine::Input::GetAxis("Mouse Y") * o.verticalSpeed;
  // The wheel writes to the settings themselves; m_orbitDistance then eases towards the new
  // distance.
  o.distance -= engine::Input::GetAxis("Mouse ScrollWheel") * o.distanceSpeed;
  m_orbitY = Clamp(m_orbitY, o.minVerticalAngle, o.maxVerticalAngle);
  o.distance = Clamp(o.distance, o.minDistance, o.maxDistance);
  m_orbitDistance = engine::Mathf::Lerp(m_orbitDistance, o.distance, o.distanceDamping * dt);
  engine::Transform& self = transform();
  const engine::Quaternion rotation = engine::Quaternion::Slerp(
      self.rotation(), engine::Quaternion::Euler(m_orbitY, m_orbitX, 0), dt * o.orbitDamping);
  // The position is built from the eased rotation, not the wanted one, so the target stays centred
  // while the orbit catches up.
  self.SetPositionAndRotation(
      target->transform().position() + rotation * Vector3(0.0f, 0.0f, -m_orbitDistance), rotation);
}

void CamerFollow::WatchLanding(float dt) {
  if (!target || dt <= 0.0f) return;
  const auto* body = target->GetComponent<engine::Rigidbody>();
  if (!body || body->isKinematic()) {
    // Forgetting the fall speed keeps a switch to kinematic and back from counting as a landing.
    lastVerticalSpeed_ = 0.0f;
    return;
  }
  const float vertical = body->velocity().y;
  // A fall stopped within one frame is a touch-down; its speed sets the strength.
  if (lastVerticalSpeed_ < -hardLandingSpeed && vertical - lastVerticalSpeed_ > hardLandingSpeed) {
    // With the default 7 m/s, a fall at 10.5 gives strength 0.5, and 21 or more gives the full
    // shake.
    Shake(-lastVerticalSpeed_ / (3.0f * hardLandingSpeed));
  }
  lastVerticalSpeed_ = vertical;
}

void CamerFollow::ApplyShake(float dt) {
  shakeLeft_ = std::max(shakeLeft_ - dt, 0.0f);
  const float fade = landingShakeTime > 0.0f ? shakeLeft_ / landingShakeTime : 0.0f;
  const float landing = landingShakeSize * shakeStrength_ * fade;
  // The tremble peaks 50 km/h above fullKmh, at 250 by default.
  const float fast =
      speedFeel.shakeSize * Ramp(speedKmh(), speedFeel.shakeFromKmh, speedFeel.fullKmh + 50.0f);
  if (landing <= 0.0f && fast <= 0.0f) return;
  const float t = engine::Time::time();
  engine::Transform& self = transform();
  // Differing frequencies keep the two axes from swinging in step. The offset is stored because
  // the next LateUpdate must subtract exactly this amount.
  shakeOffset_ =
      (self.right() * std::sin(t * 61.0f) + self.up() * std::sin(t * 47.0f + 1.3f)) * landing +
      (self.right() * std::sin(t * 23.0f + 0.4f) + self.up() * std::sin(t * 31.0f)) * fast;
  self.SetPosition(self.position() + shakeOffset_);
}

}  // namespace game

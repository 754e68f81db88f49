/*
 * Places the camera once per frame in LateUpdate, after the ordinary updates. Each pass takes off
 * last frame's shake, reacts to a mode change, and runs the step of the current mode. In smooth
 * follow the landing check and the new shake come after the chase. The shake must stay the last
 * thing added, because shakeOffset_ is subtracted at the start of the next frame; otherwise the
 * chase would ease from a shaken position. Without a target the chase and orbit steps leave the
 * pose alone.
 */
#include "cameras/CamerFollow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "levelplay/DeveloperMode.h"
#include "levelplay/GameManager.h"

namespace game {

using engine::Vector3;
using engine::Mathf::Clamp;
using engine::Mathf::Clamp01;

namespace {

constexpr float kRadToDeg = 57.29578f;

float YawOf(const engine::Transform& t) {
  return t.eulerAngles().y;
}

}  // namespace

CamerFollow::CamerFollow() = default;

void CamerFollow::OnEnable() {
  m_orbitDistance = orbitSettings.distance;
  const Vector3 euler = transform().eulerAngles();
  m_orbitX = euler.y;
  // Brings an angle from 0..360 into -180..180, so 350 becomes -10. Left as it is, 350 would be
  // clamped to the upper limit of the orbit.
  m_orbitY = euler.x > 180.0f ? euler.x - 360.0f : euler.x;
  shakeLeft_ = 0.0f;
  shakeOffset_ = Vector3::zero();
  lastVerticalSpeed_ = 0.0f;
  ResetCamera();
}

void CamerFollow::ResetCamera() {
  if (!target) return;
  const engine::Transform& t = target->transform();
  m_smoothLastPos = t.position();
  // A starting velocity along the target's facing gives the smoothing a sensible heading before
  // the first real movement is measured.
  m_smoothVelocity = t.forward() * 2.0f;
  m_smoothTargetAngle = YawOf(t);
}

void CamerFollow::CameraButtonClicked() {
  AdvanceMode();
}

// Fixed leads to SmoothFollow and that to MouseOrbit, which goes back to SmoothFollow. Cycling
// therefore never returns to Fixed; it has to be set directly.
void CamerFollow::AdvanceMode() {
  mode =
      mode == Mode::MouseOrbit ? Mode::SmoothFollow : static_cast<Mode>(static_cast<int>(mode) + 1);
}

void CamerFollow::Shake(float strength) {
  const float s = Clamp01(strength);
  // During a running shake the stronger one wins: 0.3 arriving on top of 0.8 leaves 0.8, but the
  // time starts over. After the shake has ended the old strength no longer counts.
  shakeStrength_ = shakeLeft_ > 0.0f ? std::max(shakeStrength_, s) : s;
  shakeLeft_ = landingShakeTime;
}

void CamerFollow::LateUpdate() {
  // The shake is drawn on top of the chase; take it off before the chase reads the pose.
  transform().SetPosition(transform().position() - shakeOffset_);
  // Must be cleared here because only smooth follow sets a new offset; in the other modes a
  // leftover would be subtracted again every frame.
  shakeOffset_ = Vector3::zero();

  // Cycling the mode is a desktop test key.
  if (DeveloperMode() && engine::Input::GetKeyDown(changeCameraKey)) {
    AdvanceMode();
  }
  // The mode is a public field, so comparing it with the last one seen catches direct changes as
  // well as the key and the button.
  if (mode != m_prevMode) {
    ResetCamera();
    m_prevMode = mode;
  }
  const float dt = engine::Time::deltaTime();
  switch (mode) {
    case Mode::MouseOrbit:
      OrbitStep(dt);
      break;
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
  if (dt > 0.0f) {
    Vector3 measured = (position - m_smoothLastPos) / dt;
    measured.y = 0.0f;
    // Below 1 m/s the direction of travel is mostly noise, so the previous heading is kept. Height
    // is left out, so a jump or fall does not count as travel.
    if (measured.magnitude() > 1.0f) {
      const float k = Clamp(s.velocityDamping * dt, 0.0f, 1.0f);
      m_smoothVelocity += (measured - m_smoothVelocity) * k;
      // With x first, 0 degrees points along +z and 90 along +x, the same convention as the yaw
      // used below.
      m_smoothTargetAngle = std::atan2(m_smoothVelocity.x, m_smoothVelocity.z) * kRadToDeg;
    }
  }
  m_smoothLastPos = position;
  const GameManager* level = GameManager::instance;
  // Overrides the travel heading until the level turns Follow on. The velocity smoothing above
  // still runs meanwhile, so it is up to date when the switch comes.
  if (!level || !level->Follow) m_smoothTargetAngle = YawOf(t);

  engine::Transform& self = transform();
  const float yaw =
      engine::Mathf::LerpAngle(YawOf(self), m_smoothTargetAngle, s.rotationDamping * dt);
  const float height =
      engine::Mathf::Lerp(self.position().y, position.y + s.height, s.heightDamping * dt);
  // Steps back from the target against the smoothed yaw: at 90 degrees and distance 10 the camera
  // is 10 units towards -x. Height is eased separately and written afterwards.
  Vector3 camera =
      position - engine::Quaternion::Euler(0.0f, yaw, 0.0f) * Vector3::forward() * s.distance;
  camera.y = height;
  self.SetPosition(camera);
  self.LookAt(position + Vector3::up() * (s.height * s.viewHeightRatio));
}

void CamerFollow::OrbitStep(float dt) {
  if (!target) return;
  // A reference, so wheel input changes the public settings themselves; m_orbitDistance then eases
  // towards the wanted distance.
  CameraOrbitSettings& o = orbitSettings;
  m_orbitX += engine::Input::GetAxis("Mouse X") * o.horizontalSpeed;
  m_orbitY -= engine::Input::GetAxis("Mouse Y") * o.verticalSpeed;
  o.distance -= engine::Input::GetAxis("Mouse ScrollWheel") * o.distanceSpeed;
  m_orbitY = Clamp(m_orbitY, o.minVerticalAngle, o.maxVerticalAngle);
  o.distance = Clamp(o.distance, o.minDistance, o.maxDistance);
  m_orbitDistance = engine::Mathf::Lerp(m_orbitDistance, o.distance, o.distanceDamping * dt);
  engine::Transform& self = transform();
  // The position below is computed from this same eased rotation, which keeps the target in the
  // centre of the view while the camera swings.
  const engine::Quaternion rotation = engine::Quaternion::Slerp(
      self.rotation(), engine::Quaternion::Euler(m_orbitY, m_orbitX, 0), dt * o.orbitDamping);
  self.SetPositionAndRotation(
      target->transform().position() + rotation * Vector3(0.0f, 0.0f, -m_orbitDistance), rotation);
}

void CamerFollow::WatchLanding(float dt) {
  if (!target || dt <= 0.0f) return;
  const auto* body = target->GetComponent<engine::Rigidbody>();
  if (!body || body->isKinematic()) {
    // Forgets the fall speed, so a body that becomes dynamic again is not compared with an old
    // value.
    lastVerticalSpeed_ = 0.0f;
    return;
  }
  const float vertical = body->velocity().y;
  // A fall stopped within one frame is a touch-down; its speed sets the strength.
  if (lastVerticalSpeed_ < -hardLandingSpeed && vertical - lastVerticalSpeed_ > hardLandingSpeed) {
    // Full strength is reached at three times the threshold. With 7, a fall at 10 m/s cut to 1
    // within a frame gives 10 / 21, about 0.48, while one slowed only to 6 does not shake at all.
    Shake(-lastVerticalSpeed_ / (3.0f * hardLandingSpeed));
  }
  lastVerticalSpeed_ = vertical;
}

void CamerFollow::ApplyShake(float dt) {
  if (shakeLeft_ <= 0.0f) return;
  shakeLeft_ = std::max(shakeLeft_ - dt, 0.0f);
  // Fades linearly to zero, so the last offset is zero and the camera does not jump. The check
  // avoids dividing by zero if the duration is set to 0 during a shake.
  const float fade = landingShakeTime > 0.0f ? shakeLeft_ / landingShakeTime : 0.0f;
  const float size = landingShakeSize * shakeStrength_ * fade;
  const float t = engine::Time::time();
  engine::Transform& self = transform();
  // Different frequencies on the camera's right and up axes keep the motion from running along a
  // single line.
  shakeOffset_ =
      (self.right() * std::sin(t * 61.0f) + self.up() * std::sin(t * 47.0f + 1.3f)) * size;
  self.SetPosition(self.position() + shakeOffset_);
}

}  // namespace game

/*
 * Orbits the camera around a target using a wanted yaw, pitch and distance (xDeg, yDeg,
 * desiredDistance). Dragging changes the angles directly in LateUpdate, while the preset methods
 * start MoveTo, which walks all three values over several frames. LateUpdate alone turns those
 * values into a pose, easing the transform towards them each frame. Init supplies the starting
 * distance and rotation, and runs on both enable and start.
 */
#include "garage/CameraRotate.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"

namespace game {

// Takes off at most one full turn before clamping: 365 becomes 5 and -365 becomes -5.
float CameraRotate::ClampAngle(float angle, float min, float max) {
  if (angle < -360.0f) angle += 360.0f;
  if (angle > 360.0f) angle -= 360.0f;
  return std::clamp(angle, min, max);
}

void CameraRotate::Init() {
  if (!targetObject) {
    engine::GameObject& target = engine::GameObject::Create("Cam Target");
    // Placed averageDistance ahead, so with a zero targetOffset the position computed below equals
    // the camera's present one.
    target.transform().SetPosition(transform().position() +
                                   transform().forward() * averageDistance);
    targetObject = &target.transform();
  }
  currentDistance = desiredDistance = averageDistance;
  currentRotation = desiredRotation = rotation = transform().rotation();
  position = targetObject->position() -
             (rotation * engine::Vector3::forward() * currentDistance + targetOffset);
}

void CameraRotate::Start() {
  instance = this;
  Init();
}

void CameraRotate::OnEnable() {
  Init();
}

void CameraRotate::OnDestroy() {
  // Cleared only by its owner, so a newer instance that has replaced this one stays registered.
  if (instance == this) instance = nullptr;
}

void CameraRotate::LateUpdate() {
  if (!targetObject) return;
  // With zoomDampening 5 the turn covers 0.2 of the remaining way per frame, and 0.1 while
  // dragging.
  float blend = zoomDampening * 0.04f;
  if (isDragging) {
    xDeg += engine::Input::GetAxis("Mouse X") * xSpeed * 0.02f;
    yDeg -= engine::Input::GetAxis("Mouse Y") * ySpeed * 0.02f;
    xDeg = ClampAngle(xDeg, -360.0f, 360.0f);
    blend = zoomDampening * 0.02f;
  }
  // Applied outside the drag branch too, so a pitch set by MoveTo obeys the same limits.
  yDeg = ClampAngle(yDeg, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));
  desiredRotation = engine::Quaternion::Euler(yDeg, xDeg, 0.0f);
  currentRotation = transform().rotation();
  rotation = engine::Quaternion::Lerp(currentRotation, desiredRotation, blend);
  transform().SetRotation(rotation);
  desiredDistance = std::clamp(desiredDistance, minDistance, maxDistance);
  currentDistance = engine::Mathf::Lerp(currentDistance, desiredDistance, zoomDampening * 0.02f);
  // Backs off from the target along the view direction. The offset is subtracted as well, so a
  // positive y offset lowers the camera.
  position = targetObject->position() -
             (rotation * engine::Vector3::forward() * currentDistance + targetOffset);
  transform().SetPosition(position);
}

engine::Sequence CameraRotate::MoveTo(float x, float y, float d) {
  d *= distanceScale;
  // Step sizes are fixed at the start so that all three values arrive together: yaw from 0 to 50
  // moves 2.5 degrees a frame.
  const float stepX = std::abs(x - xDeg) / 20.0f;
  const float stepY = std::abs(y - yDeg) / 20.0f;
  const float stepD = std::abs(d - desiredDistance) / 20.0f;
  for (int i = 0; i < 20; ++i) {
    co_await engine::NextFrame{};
    xDeg = engine::Mathf::MoveTowards(xDeg, x, stepX);
    yDeg = engine::Mathf::MoveTowards(yDeg, y, stepY);
    desiredDistance = engine::Mathf::MoveTowards(desiredDistance, d, stepD);
  }
}

void CameraRotate::SetMianPos() {
  StartCoroutine(MoveTo(15, 10, 4.3f));
}
void CameraRotate::SetHoodPaintPos() {
  StartCoroutine(MoveTo(-10, 20, 4.3f));
}
void CameraRotate::SetRoofPaintPos() {
  StartCoroutine(MoveTo(35, 50, 4));
}
void CameraRotate::SetBodyPaintPos() {
  StartCoroutine(MoveTo(-70, 15, 4));
}
void CameraRotate::SetWindowPaintPos() {
  StartCoroutine(MoveTo(-10, 35, 4));
}
void CameraRotate::SetRimPos() {
  StartCoroutine(MoveTo(35, 10, 4));
}
void CameraRotate::SetTuningStancePos() {
  StartCoroutine(MoveTo(50, 10, 4));
}
void CameraRotate::SetLEDPos() {
  StartCoroutine(MoveTo(-80, 10, 4));
}
void CameraRotate::SetVinylsPos() {
  StartCoroutine(MoveTo(20, 20, 4.3f));
}
void CameraRotate::SetUpgradePos() {
  StartCoroutine(MoveTo(20, 5, 4));
}

}  // namespace game

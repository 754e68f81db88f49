/*
 * Orbits the camera around a target. Dragging and the preset positions change the wanted angles
 * and distance, and LateUpdate eases towards them: first the distance, then a smoothed position,
 * then a partial step of the transform itself.
 */
#include "garage/CameraDrag.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace game {

// Turns are taken off before clamping, so 725 goes to 365 and then 5 instead of sticking at the
// maximum.
float CameraDrag::ClampAngle(float angle, float min, float max) {
  // Whole turns off until it lies within one turn either way.
  while (angle < -360.0f || angle > 360.0f) angle += angle < -360.0f ? 360.0f : -360.0f;
  return std::clamp(angle, min, max);
}

void CameraDrag::Start() {
  // Clamped first, so the starting distance that SetMianPos returns to is within the limits.
  Distance = std::clamp(Distance, DistanceMin, DistanceMax);
  startingDistance = desiredDistance = Distance;
  mouseX = 0.0f;
  mouseY = 10.0f;
}

void CameraDrag::OnDrag() {
  mouseX += engine::Input::GetAxis("Mouse X") * X_MouseSensitivity;
  mouseY -= engine::Input::GetAxis("Mouse Y") * Y_MouseSensitivity;
  mouseX = ClampAngle(mouseX, -360.0f, 360.0f);
  mouseY = ClampAngle(mouseY, Y_MinLimit, Y_MaxLimit);
  const float scroll = engine::Input::GetAxis("Mouse ScrollWheel");
  // Small wheel values are ignored. The step counts from the current distance, not the wanted one:
  // with a sensitivity of 5, a scroll of 0.1 at distance 6 asks for 5.5.
  if (scroll < -0.02f || scroll > 0.02f) {
    desiredDistance =
        std::clamp(Distance - scroll * MouseWheelSensitivity, DistanceMin, DistanceMax);
  }
}

void CameraDrag::LateUpdate() {
  if (!TargetLookAt) return;
  const float dt = engine::Time::deltaTime();
  const float inf = std::numeric_limits<float>::infinity();
  // `velocityDistance` is carried from frame to frame, as are velX, velY and velZ below; resetting
  // them would make the motion jerk.
  Distance = engine::Mathf::SmoothDamp(Distance, desiredDistance, velocityDistance, DistanceSmooth,
                                       inf, dt);
  // The offset points back along the rotated z axis, so with both angles at 0 the camera sits at
  // the target's position minus Distance in z.
  desiredPosition = TargetLookAt->position() + engine::Quaternion::Euler(mouseY, mouseX, 0.0f) *
                                                   engine::Vector3{0, 0, -Distance};
  if (keepAboveWater && desiredPosition.y < 0.4f) desiredPosition.y = 0.4f;
  // x and z share one smoothing time so horizontal motion eases equally in both directions, while
  // height has its own.
  position.x = engine::Mathf::SmoothDamp(position.x, desiredPosition.x, velX, X_Smooth, inf, dt);
  position.y = engine::Mathf::SmoothDamp(position.y, desiredPosition.y, velY, Y_Smooth, inf, dt);
  position.z = engine::Mathf::SmoothDamp(position.z, desiredPosition.z, velZ, X_Smooth, inf, dt);
  const engine::Vector3 from = transform().position();
  // `speed` is the share of the remaining gap covered per frame: 0 holds the camera still, 0.5
  // halves the gap and 1 closes it.
  transform().SetPosition(from + (position - from) * std::clamp(speed, 0.0f, 1.0f));
  transform().LookAt(*TargetLookAt);
}

// Values are taken unclamped, so a preset may lie outside the drag limits; the next OnDrag clamps
// the angles again.
void CameraDrag::Want(float x, float y, float d) {
  mouseX = x;
  mouseY = y;
  desiredDistance = d;
}

void CameraDrag::SetMianPos() {
  // Setting Distance as well skips the eased zoom that the other presets go through.
  Distance = startingDistance;
  Want(0.0f, 10.0f, startingDistance);
}
void CameraDrag::Reset() {
  SetMianPos();
}
void CameraDrag::SetHoodPos() {
  // 340 degrees is the same direction as -20. Positions are smoothed rather than angles, so the
  // camera does not circle the long way round.
  Want(340.0f, 10.0f, 4.6f);
}
void CameraDrag::SetRoofPos() {
  Want(20.0f, 35.0f, 4.0f);
}
void CameraDrag::SetBodyPos() {
  Want(35.0f, 15.0f, 5.0f);
}
void CameraDrag::SetWindowPos() {
  Want(10.0f, 20.0f, 4.0f);
}
void CameraDrag::SetRimPos() {
  Want(30.0f, -15.0f, 4.0f);
}
void CameraDrag::SetTuningStancePos() {
  Want(260.0f, 12.0f, 4.0f);
}
void CameraDrag::SetLEDPos() {
  Want(15.0f, 15.0f, 5.0f);
}
void CameraDrag::SetVinylsPos() {
  Want(10.0f, 15.0f, 5.0f);
}

}  // namespace game

/*
 * Does the arithmetic of an orbiting camera. Pivot, yaw, pitch and distance are the whole state;
 * Rotation and Eye derive the camera pose from them, so there is no stored pose to keep in step.
 */
#include "editor/ui/OrbitView.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace game {

using engine::Vector3;

namespace {
constexpr float kZoomShare = 0.85f;  // the distance kept per wheel step
constexpr float kFrameMargin = 1.1f;
}  // namespace

engine::Quaternion OrbitView::Rotation() const {
  return engine::Quaternion::Euler(pitch, yaw, 0.0f);
}

Vector3 OrbitView::Eye() const {
  return pivot - Rotation() * Vector3::forward() * distance;
}

void OrbitView::Orbit(float yawDegrees, float pitchDegrees) {
  // fmod keeps the sign, so yaw stays between -360 and 360: -370 becomes -10.
  yaw = std::fmod(yaw + yawDegrees, 360.0f);
  pitch = engine::Mathf::Clamp(pitch + pitchDegrees, kMinPitch, kMaxPitch);
}

void OrbitView::Pan(engine::Vector2 pixels, float viewportHeight, float fieldOfView) {
  if (viewportHeight <= 0.0f) return;
  // The view's height in metres at the pivot's depth, divided by its pixels: distance 100, 60
  // degrees and 1000 pixels give about 0.115.
  const float metresPerPixel =
      2.0f * distance * std::tan(fieldOfView * 0.5f * engine::Mathf::Deg2Rad) / viewportHeight;
  const engine::Quaternion r = Rotation();
  // Dragging the world right moves the pivot left.
  pivot -= (r * Vector3::right() * pixels.x + r * Vector3::up() * pixels.y) * metresPerPixel;
}

void OrbitView::Zoom(float steps) {
  distance =
      engine::Mathf::Clamp(distance * std::pow(kZoomShare, steps), kMinDistance, kMaxDistance);
}

void OrbitView::Frame(const engine::Bounds& box, float fieldOfView, float aspect) {
  pivot = box.center;
  // The floor keeps an empty box from giving a zero radius.
  const float radius = std::max(box.extents.magnitude(), 1.0f);
  // The narrower of the two fields decides.
  const float halfV = fieldOfView * 0.5f * engine::Mathf::Deg2Rad;
  const float halfH = std::atan(std::tan(halfV) * std::max(aspect, 0.1f));
  const float half = std::min(halfV, halfH);
  // Dividing by the sine makes the sphere touch the view's edges: radius 10 and a half angle of 30
  // degrees give 11 / 0.5 = 22.
  distance =
      engine::Mathf::Clamp(radius * kFrameMargin / std::sin(half), kMinDistance, kMaxDistance);
}

}  // namespace game

/*
 * Turns the field of view, clip distances, viewport rectangle and transform into matrices and into
 * conversions between world, viewport and screen points. Screen conversions go through pixelRect,
 * which is worked out from the screen size on each call, so nothing has to be refreshed after a
 * resize. Enabling a camera adds it to the renderer and disabling removes it; the static lookups
 * ask the renderer and cope with there being none.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderMath.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace engine {

Camera* Camera::main() {
  const Renderer* renderer = Renderer::Find();
  return renderer ? renderer->mainCamera() : nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  Renderer* renderer = Renderer::Find();
  return renderer ? renderer->cameras() : std::vector<Camera*>{};
}

// NaN and infinity leave the old angle in place. The clamp keeps the half angle below 90 degrees,
// where the tangent used by the conversions has no finite value.
void Camera::SetFieldOfView(float degrees) {
  if (std::isfinite(degrees)) fieldOfView_ = std::clamp(degrees, 1.0f, 179.0f);
}

void Camera::SetNearClipPlane(float metres) {
  if (std::isfinite(metres)) near_ = std::max(0.01f, metres);
}

// Raises a far plane that is too close to 0.01 past the near one: near 5 with far 2 gives 5.01.
// Doing this on reading lets the two setters be called in either order.
float Camera::farClipPlane() const {
  const float far = farSet_ ? far_ : QualitySettings::drawDistance();
  return std::max(far, near_ + 0.01f);
}

void Camera::SetFarClipPlane(float metres) {
  if (!std::isfinite(metres)) return;
  far_ = metres;
  farSet_ = true;
}

Rect Camera::pixelRect() const {
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  // Edges are rounded, not sizes, so viewports that share an edge meet without a gap: on a screen
  // 101 wide, two halves cover 0 to 51 and 51 to 101. Clamping the upper edges from x0 and y0
  // keeps the size from going negative.
  const float x0 = std::clamp(rect_.xMin(), 0.0f, 1.0f), y0 = std::clamp(rect_.yMin(), 0.0f, 1.0f);
  const float x1 = std::clamp(rect_.xMax(), x0, 1.0f), y1 = std::clamp(rect_.yMax(), y0, 1.0f);
  return Rect::MinMaxRect(std::round(x0 * w), std::round(y0 * h), std::round(x1 * w),
                          std::round(y1 * h));
}

int Camera::pixelWidth() const {
  return static_cast<int>(pixelRect().width);
}
int Camera::pixelHeight() const {
  return static_cast<int>(pixelRect().height);
}

float Camera::aspect() const {
  const Rect r = pixelRect();
  // An empty viewport reports 1, because WorldToViewportPoint divides by this value.
  return r.height > 0.0f && r.width > 0.0f ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  return ViewMatrix(t.position(), t.rotation());
}

Matrix4x4 Camera::projectionMatrix() const {
  return Matrix4x4::Perspective(fieldOfView_, aspect(), near_, farClipPlane());
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
  const float tanHalf = std::tan(fieldOfView_ * Mathf::Deg2Rad * 0.5f);
  // Points on the camera plane have no projection; keep them finite.
  const float z = std::fabs(view.z) < 1e-6f ? (view.z < 0.0f ? -1e-6f : 1e-6f) : view.z;
  // With a 90 degree field of view and aspect 1, the view-space point (1, 0, 2) gives nx 0.5 and
  // so x 0.75.
  const float nx = view.x / (z * tanHalf * aspect());
  const float ny = view.y / (z * tanHalf);
  return {0.5f + nx * 0.5f, 0.5f + ny * 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  const Vector3 v = WorldToViewportPoint(world);
  const Rect r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

// Undoes WorldToScreenPoint. A viewport without width or height uses its middle, and z 0 gives the
// camera's own position whatever x and y are.
Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  const Rect r = pixelRect();
  const float vx = r.width > 0.0f ? (screen.x - r.x) / r.width : 0.5f;
  const float vy = r.height > 0.0f ? (screen.y - r.y) / r.height : 0.5f;
  const float tanHalf = std::tan(fieldOfView_ * Mathf::Deg2Rad * 0.5f);
  const Vector3 local{(vx * 2.0f - 1.0f) * tanHalf * aspect() * screen.z,
                      (vy * 2.0f - 1.0f) * tanHalf * screen.z, screen.z};
  const Transform& t = transform();
  return t.position() + t.rotation() * local;
}

Ray Camera::ViewportPointToRay(const Vector2& viewport) const {
  const float tanHalf = std::tan(fieldOfView_ * Mathf::Deg2Rad * 0.5f);
  // Left unnormalized with z at 1, so that scaling by near_ lands on the near plane; a unit vector
  // would fall short of it away from the view's centre.
  const Vector3 local{(viewport.x * 2.0f - 1.0f) * tanHalf * aspect(),
                      (viewport.y * 2.0f - 1.0f) * tanHalf, 1.0f};
  const Transform& t = transform();
  const Vector3 direction = (t.rotation() * local).normalized();
  // Start on the near plane, as a click "on the screen" does.
  return Ray(t.position() + t.rotation() * (local * near_), direction);
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
  const Rect r = pixelRect();
  const Vector2 viewport{r.width > 0.0f ? (screen.x - r.x) / r.width : 0.5f,
                         r.height > 0.0f ? (screen.y - r.y) / r.height : 0.5f};
  return ViewportPointToRay(viewport);
}

void Camera::OnEnable() {
  Renderer::Current().Add(*this);
}

void Camera::OnDisable() {
  if (Renderer* renderer = Renderer::Find()) renderer->Remove(*this);
}

}  // namespace engine

/*
 * Converts between screen points and UI rectangles, either through a camera or, without one, with
 * world x and y taken as screen pixels. Screen points become a ray that is met with the
 * rectangle's plane, then brought into local space; the other way, corners are projected one by
 * one. The rectangle conversions refresh the layout chain first.
 */
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Ray.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                              const Vector2& screen,
                                                              const Camera* camera,
                                                              Vector3& world) {
  rect.UpdateLayoutChain();
  const Transform& t = rect.transform();
  // Without a camera the ray runs straight along z, so the hit keeps the screen x and y even on a
  // tilted rectangle.
  Ray ray({screen.x, screen.y, -1.0e5f}, Vector3::forward());
  if (camera) ray = camera->ScreenPointToRay(screen);
  const Vector3 normal = t.rotation() * Vector3::forward();
  const float denom = Vector3::Dot(normal, ray.direction);
  // The plane is seen edge-on: there is no single crossing point, and the division below would
  // blow up.
  if (std::fabs(denom) < 1e-6f) return false;
  // For an unrotated rectangle at z 0 and the camera-less ray, this is 100000 / 1, which lands on
  // z 0.
  const float distance = Vector3::Dot(t.position() - ray.origin, normal) / denom;
  // Rejects a plane behind the camera; without a camera, depth does not matter.
  if (camera && distance < 0.0f) return false;
  world = ray.GetPoint(distance);
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              const Vector2& screen,
                                                              const Camera* camera,
                                                              Vector2& local) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
  const Vector3 p = rect.transform().InverseTransformPoint(world);
  local = {p.x, p.y};
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect,
                                                        const Vector2& screen,
                                                        const Camera* camera) {
  Vector2 local;
  // The test is made in local space, where rect() is also given, so rotation and scale are
  // accounted for. `local` is read only after a successful conversion.
  return ScreenPointToLocalPointInRectangle(rect, screen, camera, local) &&
         rect.rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& world) {
  if (!camera) return {world.x, world.y};
  const Vector3 s = camera->WorldToScreenPoint(world);
  return {s.x, s.y};
}

Rect RectTransformUtility::RectToScreenRect(const RectTransform& rect, const Camera* camera) {
  const auto corners = rect.GetWorldCorners();
  Vector2 lo = WorldToScreenPoint(camera, corners[0]);
  Vector2 hi = lo;
  for (const Vector3& c : corners) {
    const Vector2 s = WorldToScreenPoint(camera, c);
    lo = Vector2::Min(lo, s);
    hi = Vector2::Max(hi, s);
  }
  return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

}  // namespace engine

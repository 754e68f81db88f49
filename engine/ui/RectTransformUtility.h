#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class RectTransform;

/// Conversions between screen pixels and rectangles. `camera` is the camera a world-space
/// canvas is seen through; nullptr for screen canvases (whose world space is screen pixels).
class RectTransformUtility {
 public:
  /// The point of the rectangle's plane under the screen point, in its local units (relative to
  /// the pivot); false when the plane is edge-on or behind the camera.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screen,
                                                 const Camera* camera, Vector2& local);
  static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screen,
                                                 const Camera* camera, Vector3& world);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screen,
                                           const Camera* camera = nullptr);
  /// Screen pixels of a world point (x, y of the point itself without a camera).
  static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& world);
  /// The screen rectangle the rect's corners cover.
  static Rect RectToScreenRect(const RectTransform& rect, const Camera* camera = nullptr);
};

}  // namespace engine

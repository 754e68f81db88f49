#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

/// What a camera clears before drawing.
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

/// A perspective view of the scene. Enabled cameras draw from the lowest depth to the highest;
/// the enabled one tagged "MainCamera" is Camera::main().
class Camera : public Component {
 public:
  Camera() { SkipFrameHooks(); }
  /// The first enabled camera on an active object tagged "MainCamera" (first enabled first),
  /// or nullptr.
  static Camera* main();
  /// Every enabled camera on an active object, by depth (stable for equal depths).
  static std::vector<Camera*> allCameras();

  /// Vertical field of view in degrees, kept within 1..179.
  float fieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees);
  float nearClipPlane() const { return near_; }
  void SetNearClipPlane(float metres);
  /// The far clip set by code, else the quality level's draw distance.
  float farClipPlane() const;
  /// Wins over the quality level from now on.
  void SetFarClipPlane(float metres);
  bool hasExplicitFarClip() const { return farSet_; }

  float depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  CameraClearFlags clearFlags() const { return clearFlags_; }
  void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
  const Color& backgroundColor() const { return background_; }
  void SetBackgroundColor(const Color& color) { background_ = color; }
  /// Viewport in 0..1 of the screen, origin bottom-left.
  const Rect& rect() const { return rect_; }
  void SetRect(const Rect& viewport) { rect_ = viewport; }

  /// The viewport in screen pixels.
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  /// x, y in screen pixels (origin bottom-left), z the depth in metres along the view (negative
  /// behind the camera).
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  /// x, y in 0..1 of the viewport, z as WorldToScreenPoint.
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  /// The world point at screen (x, y) and z metres in front of the camera.
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  /// From the near plane through the screen point (pixels), direction unit length.
  Ray ScreenPointToRay(const Vector2& screen) const;
  Ray ViewportPointToRay(const Vector2& viewport) const;

  /// Only objects whose layer bit is set are drawn (all by default).
  int cullingMask() const { return cullingMask_; }
  void SetCullingMask(int mask) { cullingMask_ = mask; }

  /// World to view (x right, y up, z forward) and view to GL clip space.
  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 projectionMatrix() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  float fieldOfView_ = 60.0f;
  float near_ = 0.3f;
  float far_ = 1000.0f;
  bool farSet_ = false;
  float depth_ = 0.0f;
  CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
  Color background_{0.19f, 0.30f, 0.47f, 1.0f};
  Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
  int cullingMask_ = -1;
};

}  // namespace engine

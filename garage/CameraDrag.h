#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace game {

/// The garage's second orbit camera: dragging turns it, the wheel zooms, and each preset sets
/// the wanted view at once for the camera to glide to.
class CameraDrag : public engine::Component {
 public:
  engine::Transform* TargetLookAt = nullptr;
  float Distance = 25.0f;
  float DistanceMin = 10.0f;
  float DistanceMax = 50.0f;
  float mouseX = 0.0f;
  float mouseY = 0.0f;
  float desiredDistance = 0.0f;
  float X_MouseSensitivity = 5.0f;
  float Y_MouseSensitivity = 5.0f;
  float MouseWheelSensitivity = 5.0f;
  float Y_MinLimit = -40.0f;
  float Y_MaxLimit = 80.0f;
  float DistanceSmooth = 0.05f;
  engine::Vector3 desiredPosition;
  float X_Smooth = 0.05f;
  float Y_Smooth = 0.1f;
  /// Keeps the camera at height 0.4 or above.
  bool keepAboveWater = true;
  /// Fraction of the remaining way covered per frame.
  float speed = 0.2f;

  void Start() override;
  void LateUpdate() override;

  /// Bound to the drag area's drag event.
  void OnDrag();
  void SetMianPos();
  void Reset();
  void SetHoodPos();
  void SetRoofPos();
  void SetBodyPos();
  void SetWindowPos();
  void SetRimPos();
  void SetTuningStancePos();
  void SetLEDPos();
  void SetVinylsPos();

 private:
  void Want(float x, float y, float d);
  static float ClampAngle(float angle, float min, float max);

  float startingDistance = 0.0f;
  float velocityDistance = 0.0f;
  float velX = 0.0f, velY = 0.0f, velZ = 0.0f;
  engine::Vector3 position;
};

}  // namespace game

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"
#include "engine/core/StaticResets.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace game {

/// The garage's orbit camera: dragging turns it around the vehicle, and each customization
/// panel moves it to its own viewpoint over 20 frames.
class CameraRotate : public engine::Component {
 public:
  static inline CameraRotate* instance = nullptr;
  static inline const bool staticsReset_ = engine::StaticResets::Add([] { instance = nullptr; });

  /// The point orbited; "Cam Target" is made in front of the camera when missing.
  engine::Transform* targetObject = nullptr;
  engine::Vector3 targetOffset;
  float averageDistance = 5.0f;
  float maxDistance = 20.0f;
  float minDistance = 0.6f;
  float xSpeed = 200.0f;
  float ySpeed = 200.0f;
  int yMinLimit = -80;
  int yMaxLimit = 80;
  float zoomDampening = 5.0f;
  float xDeg = 0.0f;
  float yDeg = 0.0f;
  float desiredDistance = 0.0f;
  /// Multiplies the viewpoints' distances, so a big vehicle is framed like a small one.
  float distanceScale = 1.0f;

  void Start() override;
  void OnEnable() override;
  void LateUpdate() override;
  void OnDestroy() override;

  void SetMianPos();
  void SetHoodPaintPos();
  void SetRoofPaintPos();
  void SetBodyPaintPos();
  void SetWindowPaintPos();
  void SetRimPos();
  void SetTuningStancePos();
  void SetLEDPos();
  void SetVinylsPos();
  void SetUpgradePos();
  void OnBeginDrag() { isDragging = true; }
  void OnEndrag() { isDragging = false; }
  void OnDrag() {}

  /// Moves the wanted yaw, pitch and distance to a viewpoint over the next 20 frames.
  engine::Sequence MoveTo(float x, float y, float d);

 private:
  void Init();
  static float ClampAngle(float angle, float min, float max);

  float currentDistance = 0.0f;
  engine::Quaternion currentRotation, desiredRotation, rotation;
  engine::Vector3 position;
  bool isDragging = false;
};

}  // namespace game

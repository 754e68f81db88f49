#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"

namespace engine {
class Graphic;
class PointerEventData;
class RectTransform;
}  // namespace engine

namespace game {

class VehicleStandardInput;

/// An on-screen steering wheel: grabbed and turned by a finger, it springs back when let go,
/// and steers the driving input by its angle.
class Steeringwheel final : public engine::Component {
 public:
  /// The wheel picture.
  engine::Handle<engine::Graphic> UI_Element;
  float maximumSteeringAngle = 200.0f;
  /// Degrees per second a released wheel turns back.
  float wheelReleasedSpeed = 200.0f;
  engine::Handle<VehicleStandardInput> inp;

  /// wheelAngle ÷ maximumSteeringAngle, −1…1.
  float GetClampedValue() const;
  float GetAngle() const { return wheelAngle; }
  bool held() const { return wheelBeingHeld; }

  // Pointer handlers (registered on the picture's event trigger).
  void PressEvent(const engine::PointerEventData& data);
  void DragEvent(const engine::PointerEventData& data);
  void ReleaseEvent(const engine::PointerEventData& data);

  void Start() override;
  void Update() override;

 private:
  static float AngleFromUp(const engine::Vector2& pointer, const engine::Vector2& centre);

  engine::Handle<engine::RectTransform> rectT;
  engine::Vector2 centerPoint;
  float wheelAngle = 0.0f;
  float wheelPrevAngle = 0.0f;
  bool wheelBeingHeld = false;
};

}  // namespace game

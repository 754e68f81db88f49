/*
 * Turns finger drags on a wheel picture into a steering value. Start registers the pointer
 * handlers, a press stores the centre and starting angle, drags add angle changes to wheelAngle,
 * and Update draws that angle, springs it back after release and sends it to the driving input as
 * a fraction of the maximum.
 */
#include "vehicles/Steeringwheel.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "vehicles/VehicleStandardInput.h"

namespace game {

namespace {

constexpr float kDeadZonePixels = 20.0f;
constexpr float kTinyLength = 1e-15f;

}  // namespace

float Steeringwheel::GetClampedValue() const {
  // With the default maximum of 200, an angle of 100 gives 0.5. The maximum must not be zero.
  return wheelAngle / maximumSteeringAngle;
}

float Steeringwheel::AngleFromUp(const engine::Vector2& pointer, const engine::Vector2& centre) {
  const engine::Vector2 to{pointer.x - centre.x, pointer.y - centre.y};
  const float length = std::sqrt(to.x * to.x + to.y * to.y);
  if (length < kTinyLength) return 0.0f;
  // Unsigned angle from screen up (0, 1).
  const float cosine = engine::Mathf::Clamp(to.y / length, -1.0f, 1.0f);
  return std::acos(cosine) * engine::Mathf::Rad2Deg;
}

void Steeringwheel::Start() {
  if (!UI_Element) return;
  rectT = &UI_Element->rectTransform();
  engine::GameObject& picture = UI_Element->gameObject();
  auto* trigger = picture.GetComponent<engine::EventTrigger>();
  if (!trigger) trigger = &picture.AddComponent<engine::EventTrigger>();
  // The listeners capture this component, so it has to live as long as the trigger can call them.
  trigger->AddListener(engine::EventTriggerType::PointerDown,
                       [this](const engine::PointerEventData& d) { PressEvent(d); });
  trigger->AddListener(engine::EventTriggerType::Drag,
                       [this](const engine::PointerEventData& d) { DragEvent(d); });
  trigger->AddListener(engine::EventTriggerType::PointerUp,
                       [this](const engine::PointerEventData& d) { ReleaseEvent(d); });
}

void Steeringwheel::PressEvent(const engine::PointerEventData& data) {
  wheelBeingHeld = true;
  if (rectT) {
    centerPoint = engine::RectTransformUtility::WorldToScreenPoint(data.pressEventCamera(),
                                                                   rectT->transform().position());
  }
  // Taking the finger's angle at the grab means only later movement turns the wheel, and it
  // doesn't jump to the finger.
  wheelPrevAngle = AngleFromUp(data.position, centerPoint);
}

void Steeringwheel::DragEvent(const engine::PointerEventData& data) {
  const float newAngle = AngleFromUp(data.position, centerPoint);
  const float dx = data.position.x - centerPoint.x;
  const float dy = data.position.y - centerPoint.y;
  if (std::sqrt(dx * dx + dy * dy) > kDeadZonePixels) {
    // Measured from up on both halves, so a clockwise drag turns clockwise on either side.
    if (data.position.x > centerPoint.x) {
      // Right of the centre a clockwise move from 80 to 90 degrees adds 10. On the left a
      // clockwise move goes upwards, from 90 to 80, and subtracting that -10 also adds 10.
      wheelAngle += newAngle - wheelPrevAngle;
    } else {
      wheelAngle -= newAngle - wheelPrevAngle;
    }
  }
  wheelAngle = engine::Mathf::Clamp(wheelAngle, -maximumSteeringAngle, maximumSteeringAngle);
  // Stored even inside the dead zone, where small moves swing the angle widely, so the skipped
  // change isn't added once the finger leaves it.
  wheelPrevAngle = newAngle;
}

void Steeringwheel::ReleaseEvent(const engine::PointerEventData& data) {
  DragEvent(data);
  wheelBeingHeld = false;
}

void Steeringwheel::Update() {
  // Kept from before the spring-back, so the frame that brings the wheel to 0 still counts as a
  // change and sends a final 0.
  const float before = wheelAngle;
  if (!wheelBeingHeld && !engine::Mathf::Approximately(wheelAngle, 0.0f)) {
    wheelAngle = engine::Mathf::MoveTowards(wheelAngle, 0.0f,
                                            wheelReleasedSpeed * engine::Time::deltaTime());
  }
  // Positive wheelAngle is clockwise, while a positive z rotation is anticlockwise, hence the
  // minus.
  if (rectT) rectT->transform().SetLocalEulerAngles({0.0f, 0.0f, -wheelAngle});
  // A wheel resting at 0 leaves the steering to the keyboard and the autopilot.
  if (inp && (wheelBeingHeld || wheelAngle != before)) inp->SteerInput(GetClampedValue());
}

}  // namespace game

/*
 * Turns a wheel's sideways slip into a chain of road marks. The index AddSkidMark returns is
 * handed back on the next fixed step, which links each mark to the one before. Start looks up the
 * wheel, body and mark store once for those steps to reuse.
 */
#include "vehicles/WheelSkidmarks1.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/kits/VehicleBase.h"
#include "engine/kits/WheelCollider.h"
#include "engine/physics/Rigidbody.h"
#include "vehicles/Skidmarks1.h"

namespace game {

void WheelSkidmarks1::Start() {
  skidCaller = &transform().root().gameObject();
  wheel_col = GetComponent<engine::WheelCollider>();
  skidmarks_ = engine::GameObject::FindObjectOfType<Skidmarks1>();
  if (const engine::WheelCollider* wheel = wheel_col.get()) {
    if (const engine::VehicleBase* vehicle = wheel->vehicle()) {
      body_ = vehicle->GetComponent<engine::Rigidbody>();
    }
  }
  if (!body_) body_ = skidCaller->GetComponent<engine::Rigidbody>();
}

void WheelSkidmarks1::FixedUpdate() {
  Skidmarks1* marks = skidmarks_.get();
  const engine::WheelCollider* wheel = wheel_col.get();
  engine::WheelHit hit;
  if (!marks || !wheel || !wheel->GetGroundHit(hit) ||
      std::fabs(hit.sidewaysSlip) <= startSlipValue) {
    // Breaks the chain, so the next slide does not join up with this one across the gap.
    lastSkidmark_ = -1;
    return;
  }
  const float slip = std::fabs(hit.sidewaysSlip);
  engine::Vector3 point = hit.point;
  // Ahead by the body's travel, so the mark sits under the tyre once the step has moved it.
  if (const engine::Rigidbody* body = body_.get()) {
    // At 30 m/s with a 0.02 s step, this moves the point 1.2 m.
    point += body->velocity() * (2.0f * engine::Time::deltaTime());
  }
  lastSkidmark_ = marks->AddSkidMark(point, hit.normal, slip * 0.5f, lastSkidmark_);
}

}  // namespace game

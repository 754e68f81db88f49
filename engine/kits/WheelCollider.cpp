/*
 * Answers queries about one wheel by reading the report its vehicle keeps for it; nothing is
 * simulated here. Each query goes through state(), which looks the report up by index_ in the
 * vehicle behind vehicle_. Without a report, the queries fall back to false, zero or a pose at
 * rest.
 */
#include "engine/kits/WheelCollider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/kits/VehicleBase.h"
#include "engine/kits/VehicleCore.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

VehicleBase* WheelCollider::vehicle() const {
  return vehicle_.get();
}

const VehicleWheelState* WheelCollider::state() const {
  const VehicleBase* owner = vehicle_.get();
  return owner ? owner->WheelStateOf(index_) : nullptr;
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
  const VehicleWheelState* state = this->state();
  // `hit` is left untouched on false, so check the result before reading it.
  if (!state || !state->grounded) return false;
  hit.point = FromBt(state->point);
  hit.normal = FromBt(state->normal);
  hit.collider =
      state->ground ? PhysicsWorld::ColliderOf(*state->ground, state->groundChild) : nullptr;
  hit.sidewaysSlip = state->sidewaysSlip;
  hit.forwardSlip = state->forwardSlip;
  return true;
}

bool WheelCollider::isGrounded() const {
  const VehicleWheelState* state = this->state();
  return state && state->grounded;
}

float WheelCollider::rpm() const {
  const VehicleWheelState* state = this->state();
  return state ? state->rpm : 0.0f;
}

float WheelCollider::steerAngle() const {
  const VehicleWheelState* state = this->state();
  return state ? state->steerAngle : 0.0f;
}

float WheelCollider::sidewaysSlip() const {
  const VehicleWheelState* state = this->state();
  // Drops the sign that GetGroundHit keeps: a slip of -0.3 reads as 0.3.
  return state && state->grounded ? std::fabs(state->sidewaysSlip) : 0.0f;
}

float WheelCollider::compression() const {
  const VehicleWheelState* state = this->state();
  return state ? state->compression : 0.0f;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
  const VehicleBase* owner = vehicle_.get();
  const VehicleWheelState* state = this->state();
  const Transform& body = owner ? owner->transform() : transform();
  if (!state) {
    // The wheel's own positive distance wins over the vehicle's default; with neither, the wheel
    // sits at its mount.
    const float rest = suspensionDistance > 0.0f ? suspensionDistance
                       : owner                   ? owner->def().suspensionRestLength
                                                 : 0.0f;
    position = transform().position() - body.up() * rest;
    rotation = body.rotation();
    return;
  }
  position = FromBt(state->centre);
  // The rightmost turn applies first: the wheel rolls about its axle, then steers, then takes the
  // body's rotation. Swapping the last two would tilt the steering axis as the wheel rolls.
  rotation = body.rotation() * Quaternion::AngleAxis(state->steerAngle, Vector3::up()) *
             Quaternion::AngleAxis(state->spinAngle, Vector3::right());
}

}  // namespace engine

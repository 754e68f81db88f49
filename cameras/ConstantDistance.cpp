/*
 * Start records the world direction from the target to this object, and Update keeps placing the
 * object along it. The direction is converted to the target's local space again only when its
 * rotation differs from the one Place last stored.
 */
#include "cameras/ConstantDistance.h"

#include "engine/core/GameObject.h"

namespace game {

void ConstantDistance::Start() {
  if (!Target) return;
  initialDirection = (transform().position() - Target->transform().position()).normalized();
  ComputeLocals();
  Place();
}

void ConstantDistance::Update() {
  if (!Target) return;
  if (Target->transform().rotation() != lastRotation) ComputeLocals();
  Place();
}

void ConstantDistance::ComputeLocals() {
  localDirection = Target->transform().InverseTransformDirection(initialDirection);
  // Distance is read only here, so a new value takes effect at the next recomputation.
  localPosition = localDirection * Distance;
}

void ConstantDistance::Place() {
  const engine::Transform& target = Target->transform();
  worldPosition = target.TransformPoint(localPosition);
  transform().SetPosition(worldPosition);
  lastRotation = target.rotation();
}

}  // namespace game

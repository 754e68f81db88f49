/*
 * Ties a collider's life to the physics world: enabling registers it, disabling or destruction
 * unregisters it, and changes in between ask the world to replace it. A null world_ means
 * unregistered, and the calls made through it test for that first.
 */
#include "engine/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::Collider() {
  SkipFrameHooks();  // 300 track boxes need no empty Update calls
}

Collider::~Collider() {
  ReleaseFromWorld();
}

void Collider::ReleaseFromWorld() {
  if (world_) world_->Unregister(*this);
}

void Collider::OnEnable() {
  World::Current().Get<PhysicsWorld>().Register(*this);
}

void Collider::OnDisable() {
  // Must come before the release, while world_ is still set.
  if (world_) world_->EndTriggerPairs(*this);
  ReleaseFromWorld();
}

void Collider::SetIsTrigger(bool isTrigger) {
  if (isTrigger_ == isTrigger) return;
  isTrigger_ = isTrigger;
  // The geometry is the same, so shapeDirty_ stays untouched.
  if (world_) world_->Replace(*this);
}

void Collider::ShapeChanged() {
  // Set even when unregistered, so a change made while disabled is not lost.
  shapeDirty_ = true;
  if (world_) world_->Replace(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
  for (const Transform* t = &transform(); t; t = t->parent()) {
    for (const auto& component : t->gameObject().components()) {
      auto* body = dynamic_cast<Rigidbody*>(component.get());
      // A body that is not simulated is passed over and the search goes on through the parents.
      if (body && body->isSimulated()) return body;
    }
  }
  return nullptr;
}

int Collider::layer() const {
  return gameObject().layer();
}

void Collider::ShapePose(Vector3& position, Quaternion& rotation) const {
  const Transform& t = transform();
  // The centre is scaled here by the transform; the shape's own dimensions get their scale in
  // CreateShape().
  position = t.TransformPoint(shapeCenter());
  rotation = t.rotation();
}

bool Collider::Alive() const {
  return world_ && isActiveAndEnabled();
}

bool Collider::Participates() const {
  return Alive() && !gameObject().inDestroyedHierarchy();
}

Bounds Collider::bounds() const {
  Vector3 position;
  Quaternion rotation;
  ShapePose(position, rotation);
  if (!shape_) return Bounds(position, Vector3::zero());
  btVector3 min;
  btVector3 max;
  shape_->getAabb(ToBt(position, rotation), min, max);
  Bounds box;
  box.SetMinMax(FromBt(min), FromBt(max));
  return box;
}

}  // namespace engine

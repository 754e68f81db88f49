/*
 * Builds a Bullet sphere from the collider's radius; each setter stores its value before calling
 * ShapeChanged.
 */
#include "engine/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

void SphereCollider::SetCenter(const Vector3& center) {
  center_ = center;
  ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vector3& scale) {
  const float largest = std::max({scale.x, scale.y, scale.z});
  // Radius -0.5 at scale (1, 2, 1) gives 1.0; radius 0 gives 0.001.
  return std::make_unique<btSphereShape>(std::max(std::fabs(radius_) * largest, 1e-3f));
}

}  // namespace engine

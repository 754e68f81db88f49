/*
 * Builds a Bullet box from size and scale; a setter stores its value, then has the base class
 * refresh the shape.
 */
#include "engine/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletConvert.h"

namespace engine {

void BoxCollider::SetCenter(const Vector3& center) {
  center_ = center;
  ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& size) {
  size_ = size;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vector3& scale) {
  constexpr float kMinHalf = 1e-3f;
  // Bullet takes half extents. fabs accepts mirrored scales, and the floor keeps a flat box from
  // having zero thickness.
  const Vector3 half{std::max(std::fabs(size_.x * scale.x) * 0.5f, kMinHalf),
                     std::max(std::fabs(size_.y * scale.y) * 0.5f, kMinHalf),
                     std::max(std::fabs(size_.z * scale.z) * 0.5f, kMinHalf)};
  auto box = std::make_unique<btBoxShape>(ToBt(half));
  // Bullet rounds box corners by the margin; thin boxes need a thinner one.
  box->setMargin(std::min(0.04f, 0.2f * std::min({half.x, half.y, half.z})));
  return box;
}

}  // namespace engine

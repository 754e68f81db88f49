/*
 * Turns radius, full height and axis into one of Bullet's three capsule shapes. Accepted setter
 * calls end in ShapeChanged(), so CreateShape() works from the stored fields.
 */
#include "engine/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"

namespace engine {

void CapsuleCollider::SetCenter(const Vector3& center) {
  center_ = center;
  ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
  // direction_ indexes the scale vector in CreateShape(), so a value outside the range must not be
  // stored.
  if (direction < 0 || direction > 2) {
    Debug::LogWarning("CapsuleCollider: direction must be 0, 1 or 2, not " +
                      std::to_string(direction));
    return;
  }
  direction_ = direction;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vector3& scale) {
  const float along = scale[direction_];
  // A capsule's cross-section stays round, so the larger of the two sideways scales applies to
  // both.
  const float across = std::max(scale[(direction_ + 1) % 3], scale[(direction_ + 2) % 3]);
  const float radius = std::max(std::fabs(radius_) * across, 1e-3f);
  // Bullet's height is the distance between the cap centres.
  const float between = std::max(std::fabs(height_) * along - 2.0f * radius, 0.0f);
  switch (direction_) {
    case 0:
      return std::make_unique<btCapsuleShapeX>(radius, between);
    case 2:
      return std::make_unique<btCapsuleShapeZ>(radius, between);
    default:
      return std::make_unique<btCapsuleShape>(radius, between);
  }
}

}  // namespace engine

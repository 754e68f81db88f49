#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

/// World to view for an eye at `position` turned by `rotation` (the rigid inverse, no scale).
Matrix4x4 ViewMatrix(const Vector3& position, const Quaternion& rotation);

/// Six planes (a, b, c, d) of a view-projection's frustum, normals pointing inwards.
struct Frustum {
  Vector4 planes[6];
  static Frustum FromViewProjection(const Matrix4x4& viewProjection);
  bool IntersectsSphere(const Vector3& center, float radius) const;
};

}  // namespace engine

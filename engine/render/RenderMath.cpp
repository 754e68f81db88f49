#include "engine/render/RenderMath.h"

#include <cmath>

namespace engine {

Matrix4x4 ViewMatrix(const Vector3& position, const Quaternion& rotation) {
  const Vector3 axes[3] = {rotation * Vector3::right(), rotation * Vector3::up(),
                           rotation * Vector3::forward()};
  Matrix4x4 r;
  // Rows are the camera axes (the transposed rotation), then the translation.
  for (int row = 0; row < 3; ++row) {
    r(row, 0) = axes[row].x;
    r(row, 1) = axes[row].y;
    r(row, 2) = axes[row].z;
    r(row, 3) = -Vector3::Dot(axes[row], position);
  }
  return r;
}

Frustum Frustum::FromViewProjection(const Matrix4x4& vp) {
  // Each plane is the last row plus or minus another row (Gribb and Hartmann).
  const Vector4 r0 = vp.GetRow(0), r1 = vp.GetRow(1), r2 = vp.GetRow(2), r3 = vp.GetRow(3);
  Frustum f;
  f.planes[0] = r3 + r0;
  f.planes[1] = r3 - r0;
  f.planes[2] = r3 + r1;
  f.planes[3] = r3 - r1;
  f.planes[4] = r3 + r2;
  f.planes[5] = r3 - r2;
  for (Vector4& p : f.planes) {
    const float length = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
    if (length > 0.0f) p = p / length;
  }
  return f;
}

bool Frustum::IntersectsSphere(const Vector3& c, float radius) const {
  for (const Vector4& p : planes) {
    if (p.x * c.x + p.y * c.y + p.z * c.z + p.w < -radius) return false;
  }
  return true;
}

}  // namespace engine

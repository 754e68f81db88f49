#include "engine/render/Culling.h"

#include <cmath>

namespace engine {

bool Culling::Keeps(const Frustum& frustum, const Bounds& box) {
  const Vector3& c = box.center;
  const Vector3& e = box.extents;
  for (const Vector4& p : frustum.planes) {
    // The box's reach towards the plane's inside, against the centre's distance behind it.
    const float reach = std::fabs(p.x) * e.x + std::fabs(p.y) * e.y + std::fabs(p.z) * e.z;
    if (p.x * c.x + p.y * c.y + p.z * c.z + p.w < -reach) return false;
  }
  return true;
}

bool Culling::TooSmall(const Bounds& box, const Vector3& eye, float pixelsPerUnit) {
  if (pixelsPerUnit <= 0.0f) return false;
  const float radius = box.extents.magnitude();
  const float distance = (box.center - eye).magnitude();
  return 2.0f * radius * pixelsPerUnit < kMinPixels * distance;
}

}  // namespace engine

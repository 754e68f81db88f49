/*
 * Works on box corners while storage stays center and half-size. Both Encapsulate overloads merge
 * the min and max corners and convert back through SetMinMax. Contains and Intersects compare
 * corners inclusively, which is what makes touching count.
 */
#include "engine/math/Bounds.h"

#include <ostream>

namespace engine {

void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
  // Corners at 1 and 5 give extents 2 and center 3.
  extents = (max - min) * 0.5f;
  center = min + extents;
}

bool Bounds::Contains(const Vector3& point) const {
  const Vector3 lo = min();
  const Vector3 hi = max();
  return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y &&
         point.z >= lo.z && point.z <= hi.z;
}

void Bounds::Encapsulate(const Vector3& point) {
  SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
  SetMinMax(Vector3::Min(min(), other.min()), Vector3::Max(max(), other.max()));
}

void Bounds::Expand(float amount) {
  // Half goes to each side: an amount of 2 grows a size of 4 to 6, and a negative amount shrinks
  // it.
  const float half = amount * 0.5f;
  extents += Vector3{half, half, half};
}

bool Bounds::Intersects(const Bounds& other) const {
  const Vector3 lo = min(), hi = max();
  const Vector3 otherLo = other.min(), otherHi = other.max();
  return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y &&
         lo.z <= otherHi.z && hi.z >= otherLo.z;
}

Vector3 Bounds::ClosestPoint(const Vector3& point) const {
  return Vector3::Min(Vector3::Max(point, min()), max());
}

float Bounds::SqrDistance(const Vector3& point) const {
  // Clamping leaves an inside point unchanged, so the distance there is 0.
  return (ClosestPoint(point) - point).sqrMagnitude();
}

std::ostream& operator<<(std::ostream& os, const Bounds& b) {
  return os << "Center: " << b.center << ", Extents: " << b.extents;
}

}  // namespace engine

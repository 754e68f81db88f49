#include "cameras/SubjectFraming.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace game {

namespace {

constexpr float kFallbackSize = 2.5f;
/// Share of the picture's half height the subject's radius takes.
constexpr float kSubjectShare = 0.3f;
/// Margin kept between the camera and a surface it was pulled in front of.
constexpr float kSurfaceMargin = 0.6f;

bool BelongsTo(const engine::Collider& collider, const engine::GameObject& subject) {
  for (const engine::Transform* t = &collider.transform(); t; t = t->parent()) {
    if (&t->gameObject() == &subject) return true;
  }
  return false;
}

}  // namespace

engine::Bounds SubjectBounds(const engine::GameObject& subject) {
  engine::Bounds box;
  bool any = false;
  for (const engine::Collider* collider : subject.GetComponentsInChildren<engine::Collider>()) {
    if (collider->isTrigger() || !collider->enabled()) continue;
    const engine::Bounds piece = collider->bounds();
    // A collider without its shape yet (before the first physics step) has no size to frame.
    if (piece.extents.sqrMagnitude() < 1e-6f) continue;
    if (any) {
      box.Encapsulate(piece);
    } else {
      box = piece;
      any = true;
    }
  }
  if (!any)
    box = engine::Bounds(subject.transform().position(), engine::Vector3::one() * kFallbackSize);
  return box;
}

float FramingDistance(float radius, float fieldOfView) {
  const float half = std::clamp(fieldOfView, 10.0f, 170.0f) * 0.5f * engine::Mathf::Deg2Rad;
  return radius / (kSubjectShare * std::tan(half));
}

engine::Vector3 ClearOfGeometry(const engine::Vector3& from, const engine::Vector3& wanted,
                                const engine::GameObject& subject, float nearest) {
  const engine::Vector3 path = wanted - from;
  const float length = path.magnitude();
  if (length <= nearest) return wanted;
  const engine::Vector3 direction = path / length;
  for (const engine::RaycastHit& hit :
       engine::Physics::RaycastAll(from, direction, length + kSurfaceMargin)) {
    if (!hit.collider || BelongsTo(*hit.collider, subject)) continue;
    const float clear = std::max(hit.distance - kSurfaceMargin, nearest);
    return clear < length ? from + direction * clear : wanted;
  }
  return wanted;
}

}  // namespace game

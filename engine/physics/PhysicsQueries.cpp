// Physics:: — settings and queries of the current world's physics.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Rays longer than this are cut: Bullet's broadphase needs finite ends.
constexpr float kMaxRayLength = 1e5f;

// Looked up on each call, so queries and settings follow a change of the current world.
PhysicsWorld& Current() {
  return World::Current().Get<PhysicsWorld>();
}

// Tests in two stages: Wants rejects a whole Bullet object by its group, then Accept judges the
// collider that was actually hit.
struct Filter {
  int layerMask;
  bool triggers;

  // Cheap object-level test before Bullet looks at the shape.
  bool Wants(const btBroadphaseProxy* proxy) const {
    return triggers || (proxy->m_collisionFilterGroup & PhysicsGroups::kTriggers) == 0;
  }
  // childIndex picks the collider out of a body's compound. Returns null for a hit that should not
  // count.
  Collider* Accept(const btCollisionObject& object, int childIndex) const {
    Collider* collider = PhysicsWorld::ColliderOf(object, childIndex);
    if (!collider || (collider->isTrigger() && !triggers)) return nullptr;
    // Destroy takes an object out of queries at once, though Bullet keeps it to the frame's end.
    if (collider->gameObject().inDestroyedHierarchy()) return nullptr;
    const int layer = collider->layer();
    // The range test comes first because shifting by a negative or too large amount is undefined.
    // With the default ray mask, layer 2 finds its bit clear and is refused, while layer 3 passes.
    if (layer < 0 || layer >= LayerMask::kLayerCount || ((layerMask >> layer) & 1) == 0) {
      return nullptr;
    }
    return collider;
  }
};

RaycastHit MakeHit(Collider& collider, const btVector3& point, const btVector3& normal,
                   float distance) {
  RaycastHit hit;
  hit.point = FromBt(point);
  // A normal close to zero is passed on as it is, since normalising it would divide by almost
  // nothing.
  hit.normal = FromBt(normal.fuzzyZero() ? normal : normal.normalized());
  hit.distance = distance;
  hit.collider = &collider;
  hit.rigidbody = collider.attachedRigidbody();
  hit.transform = hit.rigidbody ? &hit.rigidbody->transform() : &collider.transform();
  return hit;
}

// Visits every hit of the ray that passes the filter; `keepNearest` lets Bullet skip hits
// farther than the nearest so far.
struct RayCollector final : btCollisionWorld::RayResultCallback {
  RayCollector(const btVector3& from, const btVector3& to, Filter filter, bool keepNearest)
      : from(from), to(to), filter(filter), keepNearest(keepNearest) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Wants(proxy); }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                           bool normalInWorldSpace) override {
    // For a convex child of a compound, Bullet puts the child's index in m_triangleIndex. Without
    // shape info there is no child to name, hence -1.
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    Collider* collider = filter.Accept(*result.m_collisionObject, child);
    // Returning the unchanged fraction keeps a refused collider from shortening the ray and hiding
    // what lies behind it.
    if (!collider) return m_closestHitFraction;
    const btVector3 normal =
        normalInWorldSpace
            ? result.m_hitNormalLocal
            : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    const float fraction = result.m_hitFraction;
    // Fractions run along the whole ray: from x = 0 to x = 20, a fraction of 0.25 is the point x =
    // 5.
    const btVector3 point = from.lerp(to, fraction);
    hits.push_back({collider, point, normal, fraction});
    // Bullet's hasHit() tests this pointer.
    m_collisionObject = result.m_collisionObject;
    if (keepNearest) m_closestHitFraction = std::min(m_closestHitFraction, fraction);
    // Returning 1 leaves the ray at full length, so farther hits keep being reported.
    return keepNearest ? m_closestHitFraction : btScalar(1.0f);
  }

  struct Found {
    Collider* collider;
    btVector3 point;
    btVector3 normal;
    float fraction;
  };
  btVector3 from;
  btVector3 to;
  Filter filter;
  bool keepNearest;
  std::vector<Found> hits;
};

// Fills unit and length for a usable ray. On false, length is left untouched.
bool PrepareRay(const Vector3& direction, float maxDistance, Vector3& unit, float& length) {
  unit = direction.normalized();
  // Written as a negated comparison so that a NaN distance is refused as well.
  if (unit == Vector3::zero() || !(maxDistance > 0.0f)) return false;
  // An infinite distance therefore becomes a ray of 1e5 units.
  length = std::min(maxDistance, kMaxRayLength);
  return true;
}

// The common path of the ray queries: prepare, flush, collect, sort by distance, then reduce to
// one hit per collider. An unusable ray gives an empty list before the world is looked up.
std::vector<RaycastHit> Cast(const Vector3& origin, const Vector3& direction, float maxDistance,
                             int layerMask, QueryTriggerInteraction triggers, bool nearestOnly) {
  Vector3 unit;
  float length = 0.0f;
  if (!PrepareRay(direction, maxDistance, unit, length)) return {};
  PhysicsWorld& physics = Current();
  // Colliders added or changed since the last step must have their Bullet objects before the ray
  // is tested.
  physics.Flush();
  const btVector3 from = ToBt(origin);
  const btVector3 to = ToBt(origin + unit * length);
  RayCollector collector(from, to, {layerMask, triggers == QueryTriggerInteraction::Collide},
                         nearestOnly);
  physics.dynamicsWorld().rayTest(from, to, collector);
  auto& found = collector.hits;
  // Hits arrive in Bullet's traversal order, not by distance. Being stable, the sort keeps that
  // order for equal fractions.
  std::stable_sort(found.begin(), found.end(),
                   [](const auto& x, const auto& y) { return x.fraction < y.fraction; });
  std::vector<RaycastHit> hits;
  for (const auto& f : found) {
    // A mesh can be hit on several triangles. After the sort the first hit of a collider is its
    // nearest: A at 0.2, B at 0.3 and A at 0.5 leave A, B.
    const bool seen = std::any_of(hits.begin(), hits.end(),
                                  [&f](const RaycastHit& h) { return h.collider == f.collider; });
    if (seen) continue;
    // unit has length 1, so the fraction times the ray length is a world distance: 0.25 of a 40
    // unit ray is 10.
    hits.push_back(MakeHit(*f.collider, f.point, f.normal, f.fraction * length));
    if (nearestOnly) break;
  }
  return hits;
}

// Gathers the colliders that touch the probe; the probe is held by reference and has to outlive
// the collector.
struct OverlapCollector final : btCollisionWorld::ContactResultCallback {
  OverlapCollector(const btCollisionObject& probe, Filter filter) : probe(probe), filter(filter) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Wants(proxy); }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int,
                           int indexA, const btCollisionObjectWrapper* b, int,
                           int indexB) override {
    // Bullet also reports points where the shapes are near but still apart, with a positive
    // distance. Exactly 0 counts as touching.
    if (point.getDistance() > 0.0f) return 0.0f;
    // Bullet may pass the probe as either side, and the child index must be taken from the other
    // one.
    const bool probeIsA = a->getCollisionObject() == &probe;
    const btCollisionObject& other = *(probeIsA ? b : a)->getCollisionObject();
    Collider* collider = filter.Accept(other, probeIsA ? indexB : indexA);
    // One collider can yield several contact points, yet it is listed once, in the order first
    // met.
    if (collider && std::find(found.begin(), found.end(), collider) == found.end()) {
      found.push_back(collider);
    }
    return 0.0f;
  }

  const btCollisionObject& probe;
  Filter filter;
  std::vector<Collider*> found;
};

}  // namespace

Vector3 Physics::gravity() {
  return Current().gravity();
}

void Physics::SetGravity(const Vector3& gravity) {
  Current().SetGravity(gravity);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  Current().IgnoreLayerCollision(a, b, ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
  return !Current().LayersCollide(a, b);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      RaycastHit& hit, int layerMask, QueryTriggerInteraction triggers) {
  // On a miss the caller's hit is left as it was.
  const auto hits = Cast(origin, direction, maxDistance, layerMask, triggers, true);
  if (hits.empty()) return false;
  hit = hits.front();
  return true;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
  return !Cast(origin, direction, maxDistance, layerMask, triggers, true).empty();
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
  return Cast(origin, direction, maxDistance, layerMask, triggers, false);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
  // The negated form turns away NaN along with negative radii; a radius of 0 goes on.
  if (!(radius >= 0.0f)) {
    Debug::LogWarning("Physics.OverlapSphere: negative radius " + std::to_string(radius));
    return {};
  }
  PhysicsWorld& physics = Current();
  physics.Flush();
  // A radius of 0 is raised to 0.0001, so that a point query still has a sphere to test.
  btSphereShape sphere(std::max(radius, 1e-4f));
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
  OverlapCollector collector(probe, {layerMask, triggers == QueryTriggerInteraction::Collide});
  // The probe is never added to the world, so it and its shape can live on the stack for the
  // length of this call.
  physics.dynamicsWorld().contactTest(&probe, collector);
  return collector.found;
}

}  // namespace engine

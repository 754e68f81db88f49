#include "levelplay/TrackItemPrefabs.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/ConstructionScope.h"
#include "engine/core/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticBatching.h"
#include "levelplay/HazardItemPrefabs.h"
#include "levelplay/TrackItemLooks.h"
#include "levelplay/WinCelebration.h"
#include "levelplay/camerhight.h"
#include "levelplay/checkpoint.h"
#include "vehicles/VehiclePrefabs.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;
namespace mesh = engine::MeshFactory;

/// What one builder gets: the item, its parent, and its look.
struct ItemContext {
  // These are references, so a context is valid only during the builder call; a builder must not
  // store it or capture it in a callback.
  const TrackItemSpec& spec;
  engine::Transform& parent;
  const TrackItemLooks& looks;

  // A missing, zero or negative track width becomes 12 m, so sizes derived from it stay positive.
  float width() const { return spec.trackWidth > 0 ? spec.trackWidth : 12.0f; }

  /// The item's "size" extra, or `fallback`.
  Vector3 Size(const Vector3& fallback) const { return ExtraSize(spec.extras, "size", fallback); }

  /// The item's root object at its pose, tagged, named by its "name" or its tag.
  GameObject& Root(const std::string& tag) const {
    GameObject& object = GameObject::Create(spec.name.empty() ? spec.tag : spec.name);
    object.SetTag(tag);
    object.transform().SetParent(&parent, false);
    object.transform().SetPositionAndRotation(spec.position, spec.rotation);
    return object;
  }
};

/// A trigger box standing on the item's base (its origin `lift` above the surface).
engine::BoxCollider& AddVolume(GameObject& object, const Vector3& size, float lift = 0.0f) {
  auto& box = object.AddComponent<engine::BoxCollider>();
  box.SetSize(size);
  // Half the height puts the box's bottom at the origin, and `lift` moves it back down for raised
  // origins. With height 6 and lift 1 the centre is at y = 2, so the box spans -1 to 5 and still
  // starts on the surface.
  box.SetCenter({0.0f, size.y * 0.5f - lift, 0.0f});
  box.SetIsTrigger(true);
  return box;
}

/// An invisible trigger volume tagged as the item; zones default to the track's width.
GameObject* Zone(const ItemContext& c, const std::string& tag, const Vector3& fallback) {
  GameObject& object = c.Root(tag);
  AddVolume(object, c.Size(fallback));
  return &object;
}

// Builds both ring sizes from ready-made shared meshes. The radius here only places the centre and
// sizes the trigger, so changing it does not resize the visible ring. The root keeps the spec's
// tag, so "Ring" and "Ring1" stay distinguishable.
GameObject* CoinRing(const ItemContext& c, bool big) {
  GameObject& ring = c.Root(c.spec.tag);
  const float radius = big ? 4.0f : 2.4f;
  // The extra 0.6 m holds the ring off the road: radius 2.4 puts the centre at y = 3.0.
  const Vector3 centre{0.0f, radius + 0.6f, 0.0f};
  AddItemPiece(ring, "Torus", big ? c.looks.bigRing : c.looks.ring, c.looks.gold, centre);
  AddItemPiece(ring, "Glow", big ? c.looks.bigRingGlow : c.looks.ringGlow, c.looks.goldGlow,
               centre);
  // Tall enough to reach any chassis driving through the ring's lower half.
  AddVolume(ring, {radius * 1.6f, radius * 1.6f, 1.5f});
  return &ring;
}

// A stack of five coins in a glow, with a fixed 3 m trigger cube that ignores the "size" extra.
GameObject* CoinBonus(const ItemContext& c) {
  GameObject& bonus = c.Root("100Coins");
  for (int i = 0; i < 5; ++i) {
    // Coin centres run from y = 0.6 to 1.4 in steps of 0.2; each coin is 0.18 thick, which leaves
    // a thin gap that keeps them readable as separate coins.
    AddItemPiece(bonus, "Coin", mesh::Cylinder(0.9f, 0.18f, 16), c.looks.coinStack,
                 {0.0f, 0.6f + 0.2f * static_cast<float>(i), 0.0f});
  }
  AddItemPiece(bonus, "Glow", mesh::Sphere(1.6f, 10, 6), c.looks.goldGlow, {0.0f, 1.0f, 0.0f});
  AddVolume(bonus, {3.0f, 3.0f, 3.0f});
  return &bonus;
}

// A physical ball with a solid collider, unlike the trigger items: it is meant to be hit, not
// driven through.
GameObject* Ball(const ItemContext& c) {
  GameObject& ball = c.Root("Ball");
  const float radius = 0.9f;
  // Replaces the position set by Root. The lift is rotated by the track frame, so on a sloping or
  // banked road the ball rests along the surface normal instead of sinking in.
  ball.transform().SetPosition(c.spec.position + c.spec.rotation * Vector3{0, radius, 0});
  AddItemPiece(ball, "Sphere", mesh::Sphere(radius, 14, 10), c.looks.ball, Vector3::zero());
  ball.AddComponent<engine::SphereCollider>().SetRadius(radius);
  auto& body = ball.AddComponent<engine::Rigidbody>();
  body.SetMass(20.0f);
  // Still until the vehicle knocks it away.
  body.SetKinematic(true);
  return &ball;
}

// A hovering helicopter with a solid hull and a rigid body. The origin is at the cabin's centre,
// 2.5 m above the surface along the track's up axis, and the pieces are placed around it.
GameObject* Helicopter(const ItemContext& c) {
  GameObject& heli = c.Root("Helicopter");
  heli.transform().SetPosition(c.spec.position + c.spec.rotation * Vector3{0, 2.5f, 0});
  AddItemPiece(heli, "Cabin", mesh::Sphere(1.3f, 12, 8), c.looks.helicopter, Vector3::zero());
  AddItemPiece(heli, "Tail", mesh::Box({0.4f, 0.4f, 3.2f}), c.looks.helicopter, {0, 0.2f, -2.2f});
  AddItemPiece(heli, "Rotor", mesh::Box({6.0f, 0.08f, 0.35f}), c.looks.rotor, {0, 1.45f, 0});
  AddItemPiece(heli, "Mast", mesh::Cylinder(0.1f, 0.3f, 6), c.looks.rotor, {0, 1.3f, 0});
  auto& hull = heli.AddComponent<engine::BoxCollider>();
  hull.SetSize({2.6f, 2.6f, 5.0f});
  // Shifted back to take in the tail: the hull covers z from -3.3 to 1.7, while the cabin reaches
  // only from -1.3 to 1.3.
  hull.SetCenter({0, 0, -0.8f});
  auto& body = heli.AddComponent<engine::Rigidbody>();
  body.SetMass(60.0f);
  // Hovers until hit; the hit turns gravity on.
  body.SetUseGravity(false);
  return &heli;
}

// A figure made of simple shapes whose volume is a trigger, so this box does not block a vehicle.
GameObject* Dancer(const ItemContext& c) {
  GameObject& dancer = c.Root("Dancing");
  AddItemPiece(dancer, "Body", mesh::Cylinder(0.35f, 1.1f, 10), c.looks.dancer, {0, 0.95f, 0});
  AddItemPiece(dancer, "Head", mesh::Sphere(0.28f, 10, 6), c.looks.skin, {0, 1.75f, 0});
  AddItemPiece(dancer, "Arms", mesh::Box({1.5f, 0.16f, 0.16f}), c.looks.skin, {0, 1.3f, 0},
               {0, 0, 20});
  AddVolume(dancer, {2.0f, 2.5f, 2.0f});
  return &dancer;
}

// A bar on two posts across 60% of the track, which leaves room to steer round it: on a 12 m track
// the bar is 7.2 m long with posts at x = -3.6 and 3.6.
GameObject* Hurdle(const ItemContext& c) {
  GameObject& hurdle = c.Root("Hardle");
  const float span = c.width() * 0.6f;
  AddItemPiece(hurdle, "Bar", mesh::Box({span, 0.5f, 0.3f}, 1.0f), c.looks.hurdle, {0, 1.0f, 0});
  for (const float side : {-0.5f, 0.5f}) {
    AddItemPiece(hurdle, "Post", mesh::Box({0.25f, 1.3f, 0.25f}), c.looks.post,
                 {side * span, 0.65f, 0});
  }
  // The "size" extra changes only the trigger; the bar and the posts keep following the track
  // width.
  AddVolume(hurdle, c.Size({span, 2.0f, 1.0f}));
  return &hurdle;
}

// A car's origin stands this far above the road when its wheels rest on it.
constexpr float kVehicleLift = 1.0f;

/// Raises an item whose pose a car is put at to where the car's origin rests, so the car lands
/// on its wheels instead of inside the road.
void LiftToVehicleHeight(GameObject& item, const ItemContext& c) {
  item.transform().SetPosition(c.spec.position + c.spec.rotation * Vector3{0, kVehicleLift, 0});
}

/// A save point: a glowing arch (its first child, hidden once reached) and a chime. A revive
/// puts the car at its pose, so that pose is lifted like a respawn point's.
GameObject* SavePoint(const ItemContext& c) {
  GameObject& save = c.Root("Reset1");
  LiftToVehicleHeight(save, c);
  GameObject& arch = GameObject::Create("Marker");
  arch.transform().SetParent(&save.transform(), false);
  arch.transform().SetLocalPosition({0, -kVehicleLift, 0});
  const float span = c.width();
  for (const float side : {-0.5f, 0.5f}) {
    AddItemPiece(arch, "Pillar", mesh::Box({0.5f, 5.0f, 0.5f}), c.looks.savePoint,
                 {side * span, 2.5f, 0});
  }
  AddItemPiece(arch, "Beam", mesh::Box({span + 0.5f, 0.5f, 0.5f}), c.looks.savePoint, {0, 5.0f, 0});
  AddItemPiece(arch, "Glow", mesh::Box({span + 1.5f, 6.0f, 0.2f}), c.looks.savePointGlow,
               {0, 3.0f, 0});
  save.AddComponent<engine::AudioSource>().SetClip(engine::ClipLibrary::Get("coin"));
  AddVolume(save, c.Size({span, 6.0f, 3.0f}), kVehicleLift);
  return &save;
}

/// A respawn point: a fallen vehicle is put back at its origin, on its wheels.
GameObject* RespawnPoint(const ItemContext& c) {
  GameObject& point = c.Root("positions");
  LiftToVehicleHeight(point, c);
  AddVolume(point, c.Size({c.width(), 6.0f, 4.0f}), kVehicleLift);
  return &point;
}

// A visible zone: a thin pad with a beacon at each side edge, under a trigger of the same
// footprint. Here the "size" extra moves the pad and the beacons too, while its height affects
// only the trigger.
GameObject* ZonePad(const ItemContext& c, const std::string& tag,
                    const std::shared_ptr<engine::Material>& look) {
  GameObject& zone = c.Root(tag);
  const Vector3 size = c.Size({c.width(), 6.0f, 6.0f});
  AddItemPiece(zone, "Pad", mesh::Box({size.x, 0.06f, size.z}), look, {0, 0.04f, 0});
  for (const float side : {-0.5f, 0.5f}) {
    AddItemPiece(zone, "Beacon", mesh::Cylinder(0.2f, 2.5f, 8), look, {side * size.x, 1.25f, 0});
  }
  AddVolume(zone, size);
  return &zone;
}

// The finish arch with its line and trigger. On a 12 m track the span is 13 m, so the posts stand
// at x = -6.5 and 6.5, just off the road.
GameObject* FinishLine(const ItemContext& c) {
  GameObject& finish = c.Root("FinishLine");
  const float span = c.width() + 1.0f;
  for (const float side : {-0.5f, 0.5f}) {
    AddItemPiece(finish, "Post", mesh::Box({0.6f, 6.0f, 0.6f}), c.looks.post,
                 {side * span, 3.0f, 0});
  }
  AddItemPiece(finish, "Banner", mesh::Box({span, 1.2f, 0.3f}, 0.5f), c.looks.finishBanner,
               {0, 5.6f, 0});
  // Shortened by one post's thickness so that the line fits between the posts' inner faces.
  AddItemPiece(finish, "Line", mesh::Box({span - 0.6f, 0.04f, 1.0f}, 0.5f), c.looks.finishBanner,
               {0, 0.03f, 0});
  AddVolume(finish, c.Size({span, 6.0f, 2.0f}));
  // The effect is created inactive; WinCelebration keeps the handle and activates it once the
  // level is won.
  finish.AddComponent<WinCelebration>().celebration = &AddCelebration(finish, {0, 5.0f, 0});
  return &finish;
}

/// A parked car offered in free mode; it takes the offer's name so the offer table finds it.
GameObject* ParkedCar(const ItemContext& c) {
  GameObject& car = c.Root("NewCar");
  int vehicle = 0;
  int picture = 0;
  if (!camerhight::OfferForName(car.name(), vehicle, picture)) {
    engine::Debug::LogWarning("Track item \"NewCar\": \"" + car.name() +
                              "\" is not an offered car; it offers nothing");
  }
  BuildVehicleModel(vehicle, car.transform());
  // A parked car never moves: its few dozen parts draw as one mesh per material.
  engine::StaticBatching::Combine(car);
  auto& sphere = car.AddComponent<engine::SphereCollider>();
  sphere.SetRadius(4.0f);
  sphere.SetCenter({0, 1.0f, 0});
  sphere.SetIsTrigger(true);
  return &car;
}

// A tall column in a wider glow. The column's centre is at half its 8 m height, so it stands on
// the surface.
GameObject* EndPoint(const ItemContext& c) {
  GameObject& end = c.Root("EndPoint");
  AddItemPiece(end, "Column", mesh::Cylinder(0.6f, 8.0f, 12), c.looks.endPoint, {0, 4.0f, 0});
  AddItemPiece(end, "Glow", mesh::Cylinder(2.5f, 9.0f, 16), c.looks.endPointGlow, {0, 4.5f, 0});
  AddVolume(end, c.Size({6.0f, 6.0f, 6.0f}));
  return &end;
}

// A bottle with a cap, shared by both nitro tags; the tag passed in is what tells the two pickups
// apart.
GameObject* NitroPickup(const ItemContext& c, const std::string& tag) {
  GameObject& pickup = c.Root(tag);
  AddItemPiece(pickup, "Bottle", mesh::Cylinder(0.45f, 1.4f, 12), c.looks.nitro, {0, 1.2f, 0});
  // The bottle's top is at 1.2 + 0.7 = 1.9 and half the cap's height is 0.25, so a centre at 2.15
  // seats the cap exactly on it.
  AddItemPiece(pickup, "Cap", mesh::Cone(0.45f, 0.5f, 12), c.looks.nitro, {0, 2.15f, 0});
  AddItemPiece(pickup, "Glow", mesh::Sphere(1.4f, 10, 6), c.looks.nitroGlow, {0, 1.4f, 0});
  AddVolume(pickup, {3.0f, 3.0f, 3.0f});
  return &pickup;
}

/// A boost pad: its own renderer takes the used look once driven over.
GameObject* NosPad(const ItemContext& c) {
  GameObject& pad = c.Root("Nos");
  const Vector3 size = c.Size({c.width() * 0.4f, 2.0f, 4.0f});
  // The mesh and the renderer sit on the root instead of a child piece, so code holding the pad
  // can reach its renderer directly. On a 12 m track the pad is 4.8 m by 4 m.
  pad.AddComponent<engine::MeshFilter>().SetSharedMesh(mesh::Box({size.x, 0.06f, size.z}));
  pad.AddComponent<engine::MeshRenderer>().SetSharedMaterial(c.looks.nosPad);
  AddVolume(pad, size);
  return &pad;
}

/// A glowing gate; its "Marker" child lights while it is the next goal.
GameObject* CheckpointGate(const ItemContext& c) {
  GameObject& gate = c.Root("Untagged");
  GameObject& marker = GameObject::Create("Marker");
  marker.transform().SetParent(&gate.transform(), false);
  const float span = c.width() + 0.5f;
  for (const float side : {-0.5f, 0.5f}) {
    AddItemPiece(marker, "Pillar", mesh::Box({0.5f, 5.5f, 0.5f}), c.looks.gate,
                 {side * span, 2.75f, 0});
  }
  AddItemPiece(marker, "Beam", mesh::Box({span + 0.5f, 0.5f, 0.5f}), c.looks.gate, {0, 5.5f, 0});
  AddItemPiece(marker, "Glow", mesh::Box({span + 1.5f, 6.5f, 0.2f}), c.looks.gateGlow,
               {0, 3.25f, 0});
  GameObject& celebration = AddCelebration(gate, {0, 3.0f, 0});

  gate.AddComponent<engine::AudioSource>().SetClip(engine::ClipLibrary::Get("coin"));
  AddVolume(gate, c.Size({span, 6.0f, 2.0f}));
  auto& counter = gate.AddComponent<checkpoint>();
  counter.Checkpoints[0] = &marker;
  counter.Sound = &gate;
  counter.particles = &celebration;
  // Only the first gate is lit at the start; each pass lights the next.
  if (ExtraNumber(c.spec.extras, "index", 0.0) > 0.0) marker.SetActive(false);
  return &gate;
}

/// Where the checkpoint pointer turns: a faint beacon above the goal.
GameObject* PointerTarget(const ItemContext& c) {
  GameObject& target = c.Root("pointer");
  target.transform().SetPosition(c.spec.position + c.spec.rotation * Vector3{0, 2.0f, 0});
  return &target;
}

GameObject* Build(ItemBuilder builder, const ItemContext& c) {
  const float width = c.width();
  switch (builder) {
    case ItemBuilder::CoinRing:
      return CoinRing(c, false);
    case ItemBuilder::BigCoinRing:
      return CoinRing(c, true);
    case ItemBuilder::CoinBonus:
      return CoinBonus(c);
    case ItemBuilder::Ball:
      return Ball(c);
    case ItemBuilder::Helicopter:
      return Helicopter(c);
    case ItemBuilder::Dancer:
      return Dancer(c);
    case ItemBuilder::GroundZone:
      return Zone(c, c.spec.tag, {width, 2.0f, 20.0f});
    case ItemBuilder::TriggerZone:
      return Zone(c, c.spec.tag, {width, 6.0f, 4.0f});
    case ItemBuilder::FallCatcher:
      return Zone(c, c.spec.tag, {width * 4, 6.0f, 60.0f});
    case ItemBuilder::Hurdle:
      return Hurdle(c);
    case ItemBuilder::SavePoint:
      return SavePoint(c);
    case ItemBuilder::RespawnPoint:
      return RespawnPoint(c);
    case ItemBuilder::StuntZone:
      return ZonePad(c, c.spec.tag, c.looks.stuntZone);
    case ItemBuilder::SlowZone:
      return ZonePad(c, c.spec.tag, c.looks.slowZone);
    case ItemBuilder::FinishLine:
      return FinishLine(c);
    case ItemBuilder::ParkedCar:
      return ParkedCar(c);
    case ItemBuilder::EndPoint:
      return EndPoint(c);
    case ItemBuilder::NitroPickup:
      return NitroPickup(c, c.spec.tag);
    case ItemBuilder::NosPad:
      return NosPad(c);
    case ItemBuilder::CheckpointGate:
      return CheckpointGate(c);
    case ItemBuilder::PointerTarget:
      return PointerTarget(c);
    case ItemBuilder::Barrel:
    case ItemBuilder::Crate:
    case ItemBuilder::SpinHurdle:
    case ItemBuilder::Fan:
    case ItemBuilder::LaneCircuit:
    case ItemBuilder::Parachute:
      return BuildHazardItem(builder, c.spec, c.parent);
  }
  return nullptr;
}

}  // namespace

engine::GameObject* BuildTrackItem(const TrackItemSpec& spec, engine::Transform& parent) {
  const ItemKind* kind = FindItemKind(spec.tag);
  if (!kind) {
    engine::Debug::LogWarning("Unknown track item tag \"" + spec.tag + "\"");
    return nullptr;
  }
  engine::ConstructionScope scope;  // fields are filled before the items wake up
  return Build(kind->builder, ItemContext{spec, parent, TrackItemLooks::Get()});
}

}  // namespace game

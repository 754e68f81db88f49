/*
 * Assembles hazards and props in code from generated meshes, shared materials, colliders and
 * behaviour components. BuildHazardItem picks a builder by kind; each builder starts with Root,
 * which creates the tagged object at the item's pose, and then adds its pieces beneath it. Sizes
 * come from the track width or from the item's extras, with a fallback where the level gives none.
 * What happens on contact is left to the attached components, so the builders only set those up.
 */
#include "levelplay/HazardItemPrefabs.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/kits/GearedCar.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureFactory.h"
#include "levelplay/LaneCircuit.h"
#include "levelplay/TrackItemLooks.h"
#include "vehicles/ExplosionEffect.h"
#include "vehicles/ExplosiveObject.h"
#include "vehicles/FanRotation.h"
#include "vehicles/LaneCars.h"
#include "vehicles/Parachute_point.h"
#include "vehicles/TurnAndHurdleDetector.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::ShaderKind;
using engine::Vector3;
namespace mesh = engine::MeshFactory;

// Push of an explosion at its centre, m/s: enough to throw a car about, not off the track.
constexpr float kBarrelPush = 7.0f;
constexpr float kCratePush = 4.5f;

// One set of materials shared by the items built here, so changing a material on one item changes
// it on the others that use it.
struct HazardLooks {
  std::shared_ptr<Material> barrel, crate, hurdle, cone, fanBlade, fanMast;
};

const HazardLooks& Looks() {
  // Built on the first call and kept for the rest of the run; later calls return the same set
  // without creating textures again.
  static const HazardLooks looks = [] {
    HazardLooks l;
    l.barrel = Material::Create(ShaderKind::Lit, Color::white(), "Barrel");
    l.barrel->SetMainTexture(engine::TextureFactory::Stripes(64, 6, {0.85f, 0.12f, 0.08f, 1.0f},
                                                             {0.95f, 0.78f, 0.1f, 1.0f}, false));
    l.crate = Material::Create(ShaderKind::Lit, Color::white(), "Crate");
    l.crate->SetMainTexture(engine::TextureFactory::Stripes(64, 5, {0.62f, 0.42f, 0.2f, 1.0f},
                                                            {0.5f, 0.32f, 0.14f, 1.0f}));
    l.hurdle = Material::Create(ShaderKind::Lit, Color::white(), "Spin Hurdle");
    l.hurdle->SetMainTexture(engine::TextureFactory::Stripes(64, 8, {0.95f, 0.95f, 0.95f, 1.0f},
                                                             {0.2f, 0.45f, 0.95f, 1.0f}));
    l.cone = Material::Create(ShaderKind::Lit, {1.0f, 0.45f, 0.1f, 1.0f}, "Cone");
    l.fanBlade = Material::Create(ShaderKind::Lit, {0.92f, 0.94f, 0.98f, 1.0f}, "Fan Blade");
    l.fanMast = Material::Create(ShaderKind::Lit, {0.4f, 0.44f, 0.5f, 1.0f}, "Fan Mast");
    return l;
  }();
  return looks;
}

// The tag is passed in by the builder and may differ from spec.tag, which serves only as the name
// when spec.name is empty. The pose is set after parenting, so it is the item's final pose
// whatever the parent's is.
GameObject& Root(const TrackItemSpec& spec, engine::Transform& parent, const std::string& tag) {
  GameObject& object = GameObject::Create(spec.name.empty() ? spec.tag : spec.name);
  object.SetTag(tag);
  object.transform().SetParent(&parent, false);
  object.transform().SetPositionAndRotation(spec.position, spec.rotation);
  return object;
}

/// A loose barrel or crate standing on the road; rammed hard it blows up.
GameObject* Explosive(const TrackItemSpec& spec, engine::Transform& parent, ExplosionType type) {
  const bool barrel = type == ExplosionType::Barrel;
  GameObject& object = Root(spec, parent, barrel ? "Barrel" : "Crate");
  const float height = barrel ? 1.2f : 1.1f;
  // The meshes and colliders are centred on their origin, so the object is raised by half its
  // height along its own up axis. A barrel 1.2 high moves up 0.6 and stands on the road, on a
  // slope too.
  object.transform().SetPosition(spec.position + spec.rotation * Vector3{0, height * 0.5f, 0});
  object.AddComponent<engine::MeshFilter>().SetSharedMesh(
      barrel ? mesh::Cylinder(0.5f, height, 14) : mesh::Box({1.1f, height, 1.1f}, 0.04f));
  object.AddComponent<engine::MeshRenderer>().SetSharedMaterial(barrel ? Looks().barrel
                                                                       : Looks().crate);
  // The collider repeats the mesh's dimensions; change both together, or the item will be hit
  // where it is not seen.
  if (barrel) {
    auto& shape = object.AddComponent<engine::CapsuleCollider>();
    shape.SetRadius(0.5f);
    shape.SetHeight(height);
  } else {
    object.AddComponent<engine::BoxCollider>().SetSize({1.1f, height, 1.1f});
  }
  // The body is what lets the item be knocked about; a crate is lighter than a barrel and also
  // gets the weaker push below.
  auto& body = object.AddComponent<engine::Rigidbody>();
  body.SetMass(barrel ? 40.0f : 25.0f);
  auto& explosive = object.AddComponent<ExplosiveObject>();
  explosive.type = type;
  explosive.explosionObject =
      &BuildExplosion(object.transform(), barrel ? kBarrelPush : kCratePush);
  return &object;
}

/// A low striped bar between two cones: a geared car driving into it spins out, once.
GameObject* SpinHurdle(const TrackItemSpec& spec, engine::Transform& parent) {
  GameObject& hurdle = Root(spec, parent, "Hurdle");
  // Half the track, so there is room to pass: a 12 m track gives a 6 m bar. An unknown width gives
  // 5 m, and a 3 m track is held at the 2 m minimum.
  const float span = std::max(spec.trackWidth > 0 ? spec.trackWidth * 0.5f : 5.0f, 2.0f);
  AddItemPiece(hurdle, "Bar", mesh::Box({span, 0.35f, 0.35f}, 0.08f), Looks().hurdle,
               {0, 0.45f, 0});
  // The cones stand at the bar's two ends: for a 6 m span, at x = -3 and 3. Their centre height of
  // 0.45 is half their 0.9, which puts them on the ground.
  for (const float side : {-0.5f, 0.5f}) {
    AddItemPiece(hurdle, "Cone", mesh::Cone(0.35f, 0.9f, 10), Looks().cone,
                 {side * span, 0.45f, 0});
  }
  auto& volume = hurdle.AddComponent<engine::BoxCollider>();
  volume.SetSize({span, 1.5f, 1.0f});
  volume.SetCenter({0, 0.75f, 0});
  // A trigger reports the car without stopping it. The volume is 1.5 high around a centre at 0.75,
  // so it starts at road level and reaches well above the bar.
  volume.SetIsTrigger(true);
  hurdle.AddComponent<TurnAndHurdleDetector>().TurnMode = ExtraFlag(spec.extras, "right", false);
  return &hurdle;
}

/// A wind fan on a mast beside the road, its three blades turning.
GameObject* Fan(const TrackItemSpec& spec, engine::Transform& parent) {
  GameObject& fan = Root(spec, parent, "Fan");
  AddItemPiece(fan, "Mast", mesh::Cylinder(0.25f, 7.0f, 10), Looks().fanMast, {0, 3.5f, 0});
  // Matches the mast alone: 0.5 across is twice its 0.25 radius, and the centre at 3.5 puts the
  // foot of the 7 m box on the ground.
  auto& mast = fan.AddComponent<engine::BoxCollider>();
  mast.SetSize({0.5f, 7.0f, 0.5f});
  mast.SetCenter({0, 3.5f, 0});
  // Hub and blades hang under their own object so that FanRotation turns them while the mast
  // stands still. The -0.4 offset along z keeps the blades in front of the mast.
  GameObject& rotor = GameObject::Create("Rotor");
  rotor.transform().SetParent(&fan.transform(), false);
  rotor.transform().SetLocalPosition({0, 7.0f, -0.4f});
  AddItemPiece(rotor, "Hub", mesh::Sphere(0.45f, 10, 6), Looks().fanMast, Vector3::zero());
  for (int blade = 0; blade < 3; ++blade) {
    // Each arm is turned by 0, 120 or 240 degrees and its blade is then offset along the arm. A
    // 3.2 m blade centred at 1.8 runs from 0.2 to 3.4, so its inner end is hidden in the hub and
    // its tip passes 3.6 m above the ground.
    GameObject& arm = GameObject::Create("Arm");
    arm.transform().SetParent(&rotor.transform(), false);
    arm.transform().SetLocalEulerAngles({0, 0, 120.0f * static_cast<float>(blade)});
    AddItemPiece(arm, "Blade", mesh::Box({0.5f, 3.2f, 0.08f}, 0.04f), Looks().fanBlade,
                 {0, 1.8f, 0});
  }
  auto& spin = rotor.AddComponent<FanRotation>();
  spin.directionType = DirectionType::Forward;
  return &fan;
}

/// Past a race's finish: the winner's parachute opens for the roll-out.
GameObject* ParachutePoint(const TrackItemSpec& spec, engine::Transform& parent) {
  GameObject& point = Root(spec, parent, "Parachute");
  auto& volume = point.AddComponent<engine::BoxCollider>();
  // Spans the full track, unlike the hurdle, so a car on the road cannot go round it; 12 m stands
  // in when the width is unknown.
  const float width = spec.trackWidth > 0 ? spec.trackWidth : 12.0f;
  volume.SetSize({width, 6.0f, 3.0f});
  volume.SetCenter({0, 3.0f, 0});
  volume.SetIsTrigger(true);
  point.AddComponent<Parachute_point>();
  return &point;
}

/// A compact lane circuit centred on the item with computer lane cars lapping it: its turns
/// are tight, so the cars are held to a gentler pace than on a full-size circuit.
GameObject* LaneCircuitProp(const TrackItemSpec& spec, engine::Transform& parent) {
  LaneCircuitSpec circuitSpec;
  circuitSpec.straightZ = 44.0f;
  circuitSpec.straightX = 124.0f;
  circuitSpec.laneWidth = 20.0f;
  circuitSpec.turnRadius = 26.0f;
  circuitSpec.steerAmount = 0.95f;
  circuitSpec.hurdles = 2;
  constexpr float kCarSpeedLimit = 62.0f;
  GameObject& root = Root(spec, parent, "LaneCircuit");
  root.transform().SetRotation(engine::Quaternion::identity());  // the lanes run north-south
  // The circuit is laid out from a corner, so half of each straight is subtracted to centre it on
  // the item: 62 along x and 22 along z.
  const Vector3 origin =
      spec.position - Vector3{circuitSpec.straightX * 0.5f, 0, circuitSpec.straightZ * 0.5f};
  const LaneCircuit circuit = BuildLaneCircuit(circuitSpec, origin, &root.transform());
  // The infield: grass inside the lanes, drivable like the ground around.
  auto& ground = root.AddComponent<engine::BoxCollider>();
  ground.SetSize({circuitSpec.straightX, 0.4f, circuitSpec.straightZ});
  // The box is 0.4 thick, so its top lies at -0.22 + 0.2 = -0.02, just under the item's own
  // height.
  ground.SetCenter({0, -0.22f, 0});
  const int models[] = {1, 5, 8};
  // The number is cut to a whole one and held to the available grid slots, so circuit.grid[i]
  // stays in range: 3.7 gives 3 cars, and a negative value gives none.
  const int cars = std::clamp(static_cast<int>(ExtraNumber(spec.extras, "cars", 3.0)), 0,
                              static_cast<int>(circuit.grid.size()));
  for (int i = 0; i < cars; ++i) {
    // Models repeat after three, so a fourth car is model 1 again.
    const LaneCar car = BuildLaneCar(models[i % 3], LaneDriver::Computer, circuit.grid[i], 0.0f);
    car.car->settings.limitForwardSpeed = kCarSpeedLimit;
    // The car already stands on its grid slot; passing true keeps that world pose while it is
    // parented.
    car.root->transform().SetParent(&root.transform(), true);
  }
  return &root;
}

}  // namespace

engine::GameObject* BuildHazardItem(ItemBuilder builder, const TrackItemSpec& spec,
                                    engine::Transform& parent) {
  switch (builder) {
    case ItemBuilder::Barrel:
      return Explosive(spec, parent, ExplosionType::Barrel);
    case ItemBuilder::Crate:
      // Crates share the barrel's builder; a type other than Barrel gets the box shape, the lower
      // mass and the weaker push.
      return Explosive(spec, parent, ExplosionType::Wood);
    case ItemBuilder::SpinHurdle:
      return SpinHurdle(spec, parent);
    case ItemBuilder::Fan:
      return Fan(spec, parent);
    case ItemBuilder::LaneCircuit:
      return LaneCircuitProp(spec, parent);
    case ItemBuilder::Parachute:
      return ParachutePoint(spec, parent);
    // Kinds built elsewhere end up here, so the caller has to check for nullptr.
    default:
      return nullptr;
  }
}

}  // namespace game

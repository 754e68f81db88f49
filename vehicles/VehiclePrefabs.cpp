/*
 * Assembles vehicles from a VehicleSpec and the layout of its class, and finds their parts again
 * later. BuildDrivable makes the full physical vehicle and BuildModel just the visible one; both
 * place body and wheels through BuildBody and BuildWheel. FindVehicleModelParts relies on the
 * object names given during building, so a renamed piece must change on both sides.
 */
#include "vehicles/VehiclePrefabs.h"

#include <array>
#include <string>

#include "common/ParticlePresets.h"
#include "engine/core/ConstructionScope.h"
#include "engine/core/GameObject.h"
#include "engine/kits/WheelCollider.h"
#include "engine/kits/WheeledVehicle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "vehicles/Nos.h"
#include "vehicles/VehicleBody.h"
#include "vehicles/VehicleEffects.h"
#include "vehicles/VehicleLayout.h"
#include "vehicles/VehicleNitro1.h"
#include "vehicles/VehicleWheelVisual.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vector3;
using MaterialPtr = std::shared_ptr<engine::Material>;

MaterialPtr MakePaint(const VehicleSpec& spec) {
  return engine::Material::Create(engine::ShaderKind::Lit, spec.bodyColor,
                                  spec.objectName + " Paint");
}

MaterialPtr KidsPaint(int index) {
  static std::array<MaterialPtr, kKidsVehicleCount> paints;
  const VehicleSpec& spec = KidsVehicleSpec(index);
  // An index out of range uses slot 0, matching the spec, which falls back to vehicle 0 as well.
  MaterialPtr& paint =
      paints[static_cast<std::size_t>(index >= 0 && index < kKidsVehicleCount ? index : 0)];
  if (!paint) paint = MakePaint(spec);
  return paint;
}

/// The vehicle breaking apart, shown by the level's crash sequence.
void Explosion(GameObject& vehicle) {
  AddParticleChild(vehicle, "Explosion", particle_presets::kCrash).gameObject().SetActive(false);
}

/// The burst played when a nitro pickup is collected.
GameObject& NitroBurst(GameObject& vehicle) {
  GameObject& burst =
      AddParticleChild(vehicle, "NitroParticles", particle_presets::kNitroPickup).gameObject();
  burst.SetActive(false);
  return burst;
}

PlayerVehicle BuildDrivable(const VehicleSpec& spec, int variant, MaterialPtr paint,
                            engine::Transform* parent) {
  const VehicleLayout layout = LayoutOf(spec.vehicleClass);
  engine::ConstructionScope scope;  // hooks run once every field below is set
  GameObject& root = GameObject::Create(spec.objectName);
  root.SetTag("Player");
  if (parent) root.transform().SetParent(parent, false);
  Explosion(root);  // first child: the crash and "Dancing" volumes reach it by index

  PlayerVehicle built;
  built.root = &root;
  built.body = &root.AddComponent<engine::Rigidbody>();
  built.body->SetMass(spec.def.mass);
  built.body->SetCenterOfMass(spec.def.centerOfMass);
  root.AddComponent<engine::BoxCollider>().SetSize(layout.chassis);

  BuildBody(spec.vehicleClass, variant, std::move(paint), root.transform());
  // The mounts come from the class's geometry but the spring length from the spec, so the two must
  // agree or the wheels sit at the wrong height.
  const float rest = spec.def.suspensionRestLength;
  for (std::size_t i = 0; i < layout.wheels.size(); ++i) {
    const WheelMount& mount = layout.wheels[i];
    GameObject& mountObject = GameObject::Create("WheelCollider" + std::to_string(i));
    mountObject.transform().SetParent(&root.transform(), false);
    mountObject.transform().SetLocalPosition(mount.position);
    auto& collider = mountObject.AddComponent<engine::WheelCollider>();
    collider.radius = mount.radius;
    collider.suspensionDistance = rest;
    // The wheel starts where an unloaded spring would hold it, one rest length below its mount:
    // with the monster truck's class values, -0.35 - 0.5 = -0.85. The visual gets the collider
    // made in the same pass, which keeps the pair matched.
    GameObject& wheel =
        BuildWheel(mount, spec.vehicleClass, ("WheelAnchor" + std::to_string(i)).c_str(),
                   root.transform(), mount.position - Vector3{0, rest, 0});
    wheel.AddComponent<VehicleWheelVisual>().wheel = &collider;
  }
  built.physics = &root.AddComponent<engine::WheeledVehicle>();
  built.physics->SetDef(spec.def);

  const Afterburners burners = BuildAfterburners(layout, root.transform());
  // nitrobar and Nos are left unset here; until nitrobar is set, the nitro reads the level
  // controller's gauge instead.
  built.nitro = &root.AddComponent<VehicleNitro1>();
  built.nitro->Car1AfterBurner1 = burners.left;
  built.nitro->Car1AfterBurner2 = burners.right;
  built.nitro->nitroparticles = &NitroBurst(root);
  root.AddComponent<Nos>();
  // The effects keep one dust emitter per wheel, so the count must be the layout's: six for a
  // truck.
  AddVehicleEffects(root, static_cast<int>(layout.wheels.size()));
  return built;
}

GameObject& BuildModel(const VehicleSpec& spec, int variant, MaterialPtr paint,
                       engine::Transform& parent) {
  const VehicleLayout layout = LayoutOf(spec.vehicleClass);
  GameObject& root = GameObject::Create(spec.objectName + " Model");
  root.transform().SetParent(&parent, false);
  // The chassis frame sits at ride height, so the tyres stand on the model's origin.
  GameObject& chassis = GameObject::Create("Chassis");
  chassis.transform().SetParent(&root.transform(), false);
  chassis.transform().SetLocalPosition({0, layout.rideHeight, 0});
  BuildBody(spec.vehicleClass, variant, std::move(paint), chassis.transform());
  for (std::size_t i = 0; i < layout.wheels.size(); ++i) {
    const WheelMount& mount = layout.wheels[i];
    // No physics settles a model, so its wheels go straight to the loaded height. The chassis is
    // raised by rideHeight, which cancels out and leaves each wheel centre one radius above the
    // origin: a monster truck's is at 0.85 - 1.62 = -0.77 in the chassis frame, 0.85 above the
    // ground.
    BuildWheel(mount, spec.vehicleClass, ("WheelAnchor" + std::to_string(i)).c_str(),
               chassis.transform(),
               {mount.position.x, mount.radius - layout.rideHeight, mount.position.z});
  }
  return root;
}

// Searches depth first, so a match deep under an earlier child wins over a later sibling. The
// root's own name is not tested.
engine::Transform* FindDeep(engine::Transform& root, std::string_view name) {
  for (engine::Transform* child : root.children()) {
    if (child->gameObject().name() == name) return child;
    if (engine::Transform* found = FindDeep(*child, name)) return found;
  }
  return nullptr;
}

std::shared_ptr<engine::Material> MaterialOf(engine::Transform* piece) {
  if (!piece) return nullptr;
  const auto* renderer = piece->gameObject().GetComponent<engine::MeshRenderer>();
  return renderer ? renderer->sharedMaterial() : nullptr;
}

}  // namespace

VehicleModelParts FindVehicleModelParts(GameObject& vehicle) {
  VehicleModelParts parts;
  // A model keeps its body under Chassis and a drivable vehicle directly under the root, so
  // looking at direct children alone would miss one of them.
  parts.body = FindDeep(vehicle.transform(), "Body");
  if (!parts.body) return parts;
  parts.paint = MaterialOf(parts.body->Find("Shell"));
  parts.sticker = MaterialOf(parts.body->Find("Sticker"));
  if (engine::Transform* led = parts.body->Find("LED")) parts.led = &led->gameObject();
  // The body's parent is also the frame that holds the wheel anchors, in both kinds of vehicle.
  engine::Transform& frame = *parts.body->parent();
  // Stops at the first missing number, so the anchors must be numbered from 0 without gaps.
  for (int i = 0;; ++i) {
    engine::Transform* anchor = frame.Find("WheelAnchor" + std::to_string(i));
    if (!anchor) break;
    parts.wheelAnchors.push_back(anchor);
  }
  return parts;
}

// The cache shares ownership of the material, so it outlives the vehicles that use it and a
// repaint still shows on those built later.
std::shared_ptr<engine::Material> GarageVehiclePaint(int index) {
  static std::array<MaterialPtr, kGarageVehicleCount> paints;
  const VehicleSpec& spec = GarageVehicleSpec(index);
  MaterialPtr& paint =
      paints[static_cast<std::size_t>(index >= 0 && index < kGarageVehicleCount ? index : 0)];
  if (!paint) paint = MakePaint(spec);
  return paint;
}

PlayerVehicle BuildGarageVehicle(int index, engine::Transform* parent) {
  return BuildDrivable(GarageVehicleSpec(index), index, GarageVehiclePaint(index), parent);
}

// Kids' vehicles have a paint cache of their own, as both families count from 0 and would
// otherwise share slots.
PlayerVehicle BuildKidsVehicle(int index, engine::Transform* parent) {
  return BuildDrivable(KidsVehicleSpec(index), index, KidsPaint(index), parent);
}

GameObject& BuildVehicleModel(int index, engine::Transform& parent) {
  return BuildModel(GarageVehicleSpec(index), index, GarageVehiclePaint(index), parent);
}

GameObject& BuildKidsVehicleModel(int index, engine::Transform& parent) {
  return BuildModel(KidsVehicleSpec(index), index, KidsPaint(index), parent);
}

}  // namespace game

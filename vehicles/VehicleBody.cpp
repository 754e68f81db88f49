/*
 * Assembles vehicle visuals from primitive meshes: a painted body, wheels and a pair of
 * afterburner flames, each hung under a parent transform that the caller supplies. The body switch
 * hands the chassis frame to one builder per class, then adds layers common to all classes, which
 * depend on the piece named "Shell" and on the chassis size. In the frame used here +z is the
 * front, +y is up and the origin is the chassis centre, so tail parts have negative z. The LED
 * plate and the flames are built once and left inactive, to be switched on later.
 */
#include "vehicles/VehicleBody.h"

#include <string>
#include <utility>

#include "common/ParticlePresets.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "vehicles/BodyMeshes.h"
#include "vehicles/BodyParts.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using engine::MeshFactory::Box;
using engine::MeshFactory::Cylinder;
using engine::MeshFactory::Sphere;

// The spheres have radius 0.5, so their diameter is 1 and the scale is the finished size: a
// chassis 2 wide gives a shell 2.1 wide. Pieces are placed by fractions of the chassis size plus
// small fixed offsets, so they follow it when it changes. The variant wraps round by remainder,
// and a remainder without a case of its own, negative ones included, gets the siren.
void KidsBody(engine::Transform& b, const MaterialPtr& paint, const Vector3& c, int variant) {
  const Trim& t = TheTrim();
  Piece(b, "Shell", Sphere(0.5f, 14, 8), paint, {0, 0.02f, 0}, Quaternion::identity(),
        {c.x * 1.05f, c.y * 1.35f, c.z * 1.05f});
  Piece(b, "Bubble", Sphere(0.5f, 12, 8), t.glass, {0, c.y * 0.5f + 0.05f, -0.15f},
        Quaternion::identity(), {c.x * 0.68f, 0.62f, c.z * 0.42f});
  Piece(b, "Bumper", Box({c.x * 0.9f, 0.16f, 0.16f}), t.white, {0, -0.12f, c.z * 0.5f});
  for (const float side : {-1.0f, 1.0f}) {
    Piece(b, "Eye", Sphere(0.13f, 10, 6), t.head, {side * c.x * 0.26f, 0.12f, c.z * 0.44f});
    Piece(b, "Taillight", Sphere(0.08f, 8, 6), t.tail, {side * c.x * 0.3f, 0.1f, -c.z * 0.47f});
  }
  // One detail per toy that tells how it drives.
  switch (variant % kKidsVehicleCount) {
    case 0:  // the nippy one: a little wing
      Piece(b, "Wing", Box({c.x * 0.9f, 0.06f, 0.3f}), t.white, {0, c.y * 0.7f, -c.z * 0.44f});
      break;
    case 1:  // the heavy one: chunky bars front and back
      for (const float z : {0.5f, -0.5f}) {
        Piece(b, "BullBar", BevelBox({c.x * 1.02f, 0.2f, 0.18f}, 0.06f), t.dark,
              {0, -0.05f, c.z * z});
      }
      break;
    case 2:  // the bouncy one: an antenna with a ball
      Piece(b, "Antenna", Cylinder(0.025f, 0.7f, 6), t.dark, {0.3f, c.y + 0.3f, -0.6f});
      Piece(b, "AntennaBall", Sphere(0.1f, 8, 6), t.amber, {0.3f, c.y + 0.68f, -0.6f});
      break;
    case 3:  // the fast one: a racing stripe and a rocket at the tail
      Piece(b, "Stripe", Box({0.18f, 0.04f, c.z * 0.9f}), t.white, {0, c.y * 0.62f, 0.2f});
      Piece(b, "Rocket", Cylinder(0.1f, 0.4f, 10), t.dark, {0, 0.1f, -c.z * 0.55f},
            Quaternion::Euler(90, 0, 0));
      break;
    default:  // the slippery one: a siren on the roof
      Piece(b, "Siren", Cylinder(0.12f, 0.14f, 10), t.tail, {0, c.y + 0.16f, -0.15f});
      break;
  }
}

}  // namespace

GameObject& BuildBody(VehicleClass vehicleClass, int variant,
                      std::shared_ptr<engine::Material> paint, engine::Transform& parent) {
  // The body is parented without keeping its world pose, so it starts at the parent's origin with
  // the parent's orientation.
  GameObject& body = GameObject::Create("Body");
  body.transform().SetParent(&parent, false);
  const BodyFrame frame = FrameOf(LayoutOf(vehicleClass));
  const Vector3 c = frame.chassis;
  engine::Transform& b = body.transform();
  switch (vehicleClass) {
    case VehicleClass::Car:
      CarBody(b, paint, frame, variant);
      break;
    case VehicleClass::MuscleCar:
      MuscleBody(b, paint, frame, variant);
      break;
    case VehicleClass::OffRoader:
      OffRoadBody(b, paint, frame, variant);
      break;
    case VehicleClass::Truck:
      TruckBody(b, paint, frame, variant);
      break;
    case VehicleClass::MonsterTruck:
      MonsterBody(b, paint, frame, variant);
      break;
    case VehicleClass::KidsCar:
      KidsBody(b, paint, c, variant);
      break;
  }
  // The vinyl layer: the shell again, a hair larger, invisible until a sticker is applied.
  if (const engine::Transform* shell = b.Find("Shell")) {
    // The lookup goes by name, so a class builder has to call its main hull "Shell" for the
    // vehicle to get this shadow and a sticker layer.
    shell->gameObject().GetComponent<engine::MeshRenderer>()->blobShadow = true;
    auto sticker = engine::Material::Create(engine::ShaderKind::Transparent,
                                            {1.0f, 1.0f, 1.0f, 0.0f}, "Vehicle Sticker");
    // Reusing the shell's mesh and pose keeps the sticker fitted to whatever hull the class has.
    // The 1% growth stops the two surfaces from coinciding: a scale of 2 becomes 2.02.
    Piece(b, "Sticker", shell->gameObject().GetComponent<engine::MeshFilter>()->sharedMesh(),
          std::move(sticker), shell->localPosition(), shell->localRotation(),
          shell->localScale() * 1.01f);
  }
  auto glow = engine::Material::Create(engine::ShaderKind::Additive, {0.2f, 0.9f, 1.0f, 1.0f},
                                       "Vehicle LED");
  // The plate's centre lies 0.03 below the chassis underside: for a chassis 0.6 high that is y =
  // -0.33.
  Piece(b, "LED", Box({c.x * 0.85f, 0.02f, c.z * 0.85f}), std::move(glow),
        {0, -c.y * 0.5f - 0.03f, 0})
      .SetActive(false);
  return body;
}

// The anchor itself stays unrotated, so its x axis remains the axle. Only the tyre is tipped by 90
// degrees; rim, spoke and treads are its children, inherit that tilt and are laid out with y as
// the axle.
GameObject& BuildWheel(const WheelMount& mount, VehicleClass vehicleClass, const char* name,
                       engine::Transform& parent, const Vector3& position) {
  const Trim& t = TheTrim();
  GameObject& anchor = GameObject::Create(name);
  anchor.transform().SetParent(&parent, false);
  anchor.transform().SetLocalPosition(position);
  // The cylinder's axis is its y; the wheel's axle is the anchor's x.
  const Quaternion axle = Quaternion::Euler(0, 0, 90);
  const float r = mount.radius;
  const float w = mount.width;
  GameObject& tyre = Piece(anchor.transform(), "Tyre",
                           Cylinder(r, w, vehicleClass == VehicleClass::KidsCar ? 12 : 16), t.tyre,
                           Vector3::zero(), axle);
  // Rim and spoke are 0.02 and 0.04 wider than the tyre, so each stands proud of the one beneath
  // it: a tyre 0.3 wide carries a 0.32 rim and a 0.34 spoke.
  Piece(tyre.transform(), "Rim", Cylinder(r * 0.58f, w + 0.02f, 10), t.rim, Vector3::zero());
  // A spoke bar across the rim, so rolling shows.
  Piece(tyre.transform(), "Spoke", Box({r * 1.1f, w + 0.04f, r * 0.18f}), t.dark, Vector3::zero());
  if (vehicleClass == VehicleClass::MonsterTruck) {
    // Eight blocks at 45 degree steps close the circle. The same rotation places a block and turns
    // it to face outwards: i = 2 gives 90 degrees, which carries {0, 0, r} to {r, 0, 0}.
    for (int i = 0; i < 8; ++i) {
      const Quaternion around = Quaternion::Euler(0, static_cast<float>(i) * 45.0f, 0);
      Piece(tyre.transform(), "Tread", Box({0.2f, w * 0.98f, 0.14f}), t.tyre,
            around * Vector3{0, 0, r}, around);
    }
  }
  return anchor;
}

Afterburners BuildAfterburners(const VehicleLayout& layout, engine::Transform& parent) {
  const Trim& t = TheTrim();
  Afterburners burners;
  const Vector3 c = layout.chassis;
  for (const float side : {-1.0f, 1.0f}) {
    GameObject& flame = GameObject::Create(side < 0 ? "AfterBurnerL" : "AfterBurnerR");
    flame.transform().SetParent(&parent, false);
    // With a chassis 2 wide and 4 long the flames sit at x = -0.5 and 0.5 and at z = -2.05, just
    // behind the tail.
    flame.transform().SetLocalPosition({side * c.x * 0.25f, -c.y * 0.2f, -c.z * 0.5f - 0.05f});
    // The cone points along its up axis; turned to blow out backwards.
    flame.transform().SetLocalRotation(Quaternion::Euler(-90, 0, 0));
    Piece(flame.transform(), "Core", engine::MeshFactory::Cone(0.14f, 0.9f, 10), t.flame,
          {0, 0.45f, 0});
    AddParticles(flame, particle_presets::kAfterburner).material = t.burner;
    // Switching off the parent object silences cone and particles together, so lighting a flame
    // takes one SetActive call.
    flame.SetActive(false);
    (side < 0 ? burners.left : burners.right) = &flame;
  }
  return burners;
}

}  // namespace game

/*
 * Assembles vehicle models from simple meshes: bodies, wheels and afterburner flames. BuildBody
 * picks a shape by vehicle class and sizes it largely from that class's chassis, with x as width,
 * y as height, z as length and the nose at +z. The visible parts go through Piece, which makes one
 * child object with a mesh and a material. Trim materials are created once and shared, the paint
 * comes from the caller, and the sticker and LED materials are new for each body.
 */
#include "vehicles/VehicleBody.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using engine::MeshFactory::Box;
using engine::MeshFactory::Cylinder;
using engine::MeshFactory::Sphere;
using engine::MeshFactory::Wedge;
using MaterialPtr = std::shared_ptr<engine::Material>;
using MeshPtr = std::shared_ptr<engine::Mesh>;

MaterialPtr Lit(const Color& color, const char* name) {
  return engine::Material::Create(engine::ShaderKind::Lit, color, name);
}

MaterialPtr Glow(const Color& color, const char* name) {
  return engine::Material::Create(engine::ShaderKind::Emissive, color, name);
}

/// Trim shared by every vehicle; only the paint is per vehicle.
struct Trim {
  MaterialPtr glass = Lit({0.16f, 0.24f, 0.34f, 1.0f}, "Vehicle Glass");
  MaterialPtr dark = Lit({0.13f, 0.13f, 0.15f, 1.0f}, "Vehicle Trim");
  MaterialPtr chrome = Lit({0.80f, 0.82f, 0.86f, 1.0f}, "Vehicle Chrome");
  MaterialPtr white = Lit({0.95f, 0.95f, 0.93f, 1.0f}, "Vehicle Stripe");
  MaterialPtr tyre = Lit({0.10f, 0.10f, 0.11f, 1.0f}, "Tyre");
  MaterialPtr rim = Lit({0.78f, 0.80f, 0.84f, 1.0f}, "Rim");
  MaterialPtr head = Glow({1.0f, 0.96f, 0.80f, 1.0f}, "Headlight");
  MaterialPtr tail = Glow({0.95f, 0.10f, 0.08f, 1.0f}, "Taillight");
  MaterialPtr amber = Glow({1.0f, 0.62f, 0.10f, 1.0f}, "Marker Light");
  MaterialPtr flame =
      engine::Material::Create(engine::ShaderKind::Additive, {0.35f, 0.65f, 1.0f, 1.0f}, "Flame");
  MaterialPtr burner = engine::Material::Create(engine::ShaderKind::Additive,
                                                {1.0f, 0.6f, 0.2f, 1.0f}, "Afterburner");
};

// Built on the first call and kept until the program ends. The vehicles share these material
// objects, so changing a colour through one of them changes it on every vehicle that uses it.
const Trim& TheTrim() {
  static const Trim trim;
  return trim;
}

// Position, rotation and scale are relative to the parent. The returned reference lets a caller
// hang further pieces on this one, as BuildWheel does, or switch it off.
GameObject& Piece(engine::Transform& parent, const std::string& name, MeshPtr mesh,
                  MaterialPtr material, const Vector3& position,
                  const Quaternion& rotation = Quaternion::identity(),
                  const Vector3& scale = Vector3::one()) {
  GameObject& piece = GameObject::Create(name);
  piece.transform().SetParent(&parent, false);
  piece.transform().SetLocalPosition(position);
  piece.transform().SetLocalRotation(rotation);
  piece.transform().SetLocalScale(scale);
  piece.AddComponent<engine::MeshFilter>().SetSharedMesh(std::move(mesh));
  piece.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::move(material));
  return piece;
}

/// Head and tail lights on both sides at height `y`, the nose at +z and the tail at −z.
void Lamps(engine::Transform& body, float halfWidth, float y, float nose, float tail,
           const Vector3& size) {
  const Trim& t = TheTrim();
  for (const float side : {-1.0f, 1.0f}) {
    // Moved out by half the lamp's depth, so its back face touches the end of the body: a lamp
    // 0.04 deep has its centre 0.02 beyond the nose.
    Piece(body, "Headlight", Box(size), t.head, {side * halfWidth, y, nose + size.z * 0.5f});
    Piece(body, "Taillight", Box(size), t.tail, {side * halfWidth, y, tail - size.z * 0.5f});
  }
}

/// A glass cabin with a raked windscreen and rear window and a painted roof.
void Cabin(engine::Transform& body, const MaterialPtr& paint, float width, float height,
           float length, float z, float y, float rake) {
  const Trim& t = TheTrim();
  // The y passed in is the cabin's underside, while boxes are placed by their centre.
  const float mid = y + height * 0.5f;
  Piece(body, "Cabin", Box({width, height, length}), t.glass, {0, mid, z});
  // The wedge's slope rises towards +z; turned round it becomes a windscreen.
  Piece(body, "Windscreen", Wedge({width, height, rake}), t.glass,
        {0, mid, z + (length + rake) * 0.5f}, Quaternion::Euler(0, 180, 0));
  // Left unturned, so its slope rises towards the cabin. The centre lies half the cabin plus half
  // the wedge behind z, which makes the two meet. A rake of 0.7 gives a rear window 0.49 long.
  Piece(body, "RearWindow", Wedge({width, height, rake * 0.7f}), t.glass,
        {0, mid, z - (length + rake * 0.7f) * 0.5f});
  // The roof is 0.07 thick, so raising it by 0.035 rests it on the glass. The extra 2 per cent
  // makes it overhang a little.
  Piece(body, "Roof", Box({width * 1.02f, 0.07f, length * 1.02f}), paint,
        {0, y + height + 0.035f, z});
  // Pillars in paint, so the cabin reads as part of the body.
  for (const float side : {-1.0f, 1.0f}) {
    // The z scale squeezes the box to a quarter of the cabin's length. Its centre is 0.01 outside
    // the glass, so the paint stands 0.045 proud instead of sharing a face with it.
    Piece(body, "Pillar", Box({0.07f, height, length}), paint,
          {side * (width * 0.5f + 0.01f), mid, z}, Quaternion::identity(), {1, 1, 0.25f});
  }
}

void CarBody(engine::Transform& b, const MaterialPtr& paint, const Vector3& c) {
  const Trim& t = TheTrim();
  // The shell's top and the cabin's base are worked out separately. With c.y = 1 the top is 0.4 -
  // 0.04 = 0.36, which is where the cabin starts, so changes to one need a look at the other.
  Piece(b, "Shell", Box({c.x * 0.92f, c.y * 0.8f, c.z}), paint, {0, -0.04f, 0});
  Cabin(b, paint, c.x * 0.78f, 0.4f, c.z * 0.3f, -0.25f, c.y * 0.36f, 0.7f);
  Piece(b, "Spoiler", Box({c.x * 0.86f, 0.05f, 0.32f}), t.dark,
        {0, c.y * 0.36f + 0.22f, -c.z * 0.46f});
  for (const float side : {-1.0f, 1.0f}) {
    // Each post runs from 0.01 below the spoiler's base height to 0.21 above it, and so ends
    // inside the blade, whose underside is at 0.195.
    Piece(b, "SpoilerPost", Box({0.06f, 0.22f, 0.1f}), t.dark,
          {side * c.x * 0.3f, c.y * 0.36f + 0.1f, -c.z * 0.46f});
  }
  Piece(b, "Bumper", Box({c.x * 0.94f, 0.14f, 0.14f}), t.dark, {0, -c.y * 0.36f, c.z * 0.5f});
  Piece(b, "Bumper", Box({c.x * 0.94f, 0.14f, 0.14f}), t.dark, {0, -c.y * 0.36f, -c.z * 0.5f});
  Lamps(b, c.x * 0.32f, c.y * 0.08f, c.z * 0.5f, -c.z * 0.5f, {0.36f, 0.12f, 0.04f});
}

void MuscleBody(engine::Transform& b, const MaterialPtr& paint, const Vector3& c) {
  const Trim& t = TheTrim();
  Piece(b, "Shell", Box({c.x * 0.94f, c.y * 0.85f, c.z}), paint, {0, -0.02f, 0});
  Cabin(b, paint, c.x * 0.8f, 0.36f, c.z * 0.22f, -0.55f, c.y * 0.4f, 0.6f);
  Piece(b, "HoodScoop", Box({0.5f, 0.12f, 0.8f}), t.dark, {0, c.y * 0.4f + 0.06f, c.z * 0.22f});
  for (const float side : {-0.16f, 0.16f}) {
    // A thousandth longer than the shell, so the end faces don't coincide and flicker.
    Piece(b, "Stripe", Box({0.14f, 0.02f, c.z * 1.001f}), t.white, {side, c.y * 0.4f + 0.005f, 0});
  }
  Piece(b, "Wing", Box({c.x * 0.96f, 0.06f, 0.4f}), paint, {0, c.y * 0.4f + 0.36f, -c.z * 0.45f});
  for (const float side : {-1.0f, 1.0f}) {
    Piece(b, "WingPost", Box({0.07f, 0.36f, 0.12f}), t.dark,
          {side * c.x * 0.36f, c.y * 0.4f + 0.18f, -c.z * 0.45f});
    // A cylinder stands along y. The quarter turn about x lays the pipe along the length of the
    // car.
    Piece(b, "Exhaust", Cylinder(0.06f, 0.3f, 8), t.chrome,
          {side * c.x * 0.3f, -c.y * 0.35f, -c.z * 0.5f}, Quaternion::Euler(90, 0, 0));
  }
  Piece(b, "Grille", Box({c.x * 0.6f, 0.16f, 0.05f}), t.chrome, {0, 0, c.z * 0.5f + 0.02f});
  Lamps(b, c.x * 0.38f, 0.0f, c.z * 0.5f, -c.z * 0.5f, {0.28f, 0.14f, 0.04f});
}

void OffRoadBody(engine::Transform& b, const MaterialPtr& paint, const Vector3& c) {
  const Trim& t = TheTrim();
  Piece(b, "Shell", Box({c.x * 0.94f, c.y * 0.75f, c.z * 0.96f}), paint, {0, -0.05f, 0});
  Cabin(b, paint, c.x * 0.9f, 0.62f, c.z * 0.46f, -0.35f, c.y * 0.32f, 0.35f);
  // Top of the roof panel: the cabin's base, plus its height of 0.62, plus the panel's 0.07. It
  // has to follow the values given to Cabin above.
  const float roof = c.y * 0.32f + 0.62f + 0.07f;
  for (const float z : {-0.9f, -0.35f, 0.2f}) {
    // The shift of -0.35 is the cabin's own z, which puts the bars at -1.25, -0.7 and -0.15.
    Piece(b, "RackBar", Box({c.x * 0.9f, 0.05f, 0.05f}), t.dark, {0, roof + 0.1f, z - 0.35f});
  }
  Piece(b, "BullBar", Box({c.x * 0.8f, 0.36f, 0.1f}), t.dark, {0, -0.05f, c.z * 0.5f + 0.08f});
  Piece(b, "SpareWheel", Cylinder(0.36f, 0.22f, 12), t.tyre, {0, 0.1f, -c.z * 0.5f - 0.12f},
        Quaternion::Euler(90, 0, 0));
  for (const float side : {-1.0f, 1.0f}) {
    for (const float z : {1.0f, -1.0f}) {
      // The ±1.35 is a fixed distance and doesn't follow c.z, so a chassis of another length needs
      // it adjusted by hand.
      Piece(b, "Flare", Box({0.16f, 0.12f, 1.05f}), t.dark,
            {side * c.x * 0.5f, c.y * 0.18f, z * 1.35f});
    }
    Piece(b, "RoofLight", Box({0.16f, 0.1f, 0.08f}), t.amber, {side * 0.3f, roof + 0.16f, 0.05f});
  }
  Lamps(b, c.x * 0.34f, 0.08f, c.z * 0.48f, -c.z * 0.48f, {0.26f, 0.18f, 0.04f});
}

void TruckBody(engine::Transform& b, const MaterialPtr& paint, const Vector3& c) {
  const Trim& t = TheTrim();
  // Truck heights are counted up from the chassis underside. The frame fills the first 0.3, and
  // the 1.6 tall cab stands on it with its centre at 0.3 + 0.8.
  const float bottom = -c.y * 0.5f;
  Piece(b, "Frame", Box({c.x * 0.7f, 0.3f, c.z}), t.dark, {0, bottom + 0.15f, 0});
  // The cab is 1.9 long, so a centre 0.95 behind the front makes its face flush with the chassis
  // end.
  const float cabZ = c.z * 0.5f - 0.95f;
  Piece(b, "Shell", Box({c.x, 1.6f, 1.9f}), paint, {0, bottom + 0.3f + 0.8f, cabZ});
  Piece(b, "CabRoof", Wedge({c.x * 0.9f, 0.35f, 1.2f}), paint, {0, bottom + 2.07f, cabZ - 0.2f},
        Quaternion::Euler(0, 180, 0));
  Piece(b, "Windscreen", Box({c.x * 0.86f, 0.62f, 0.05f}), t.glass,
        {0, bottom + 1.5f, c.z * 0.5f + 0.01f});
  for (const float side : {-1.0f, 1.0f}) {
    Piece(b, "SideWindow", Box({0.05f, 0.55f, 0.8f}), t.glass,
          {side * (c.x * 0.5f + 0.01f), bottom + 1.5f, cabZ + 0.3f});
    // The stacks stand 2.0 behind the front, in the 0.3 gap between the cab and the cargo box.
    Piece(b, "Stack", Cylinder(0.09f, 1.9f, 8), t.chrome,
          {side * c.x * 0.42f, bottom + 1.6f, cabZ - 1.05f});
    Piece(b, "Mirror", Box({0.08f, 0.3f, 0.12f}), t.dark,
          {side * (c.x * 0.5f + 0.15f), bottom + 1.4f, c.z * 0.5f - 0.2f});
  }
  Piece(b, "Grille", Box({c.x * 0.7f, 0.6f, 0.06f}), t.chrome,
        {0, bottom + 0.75f, c.z * 0.5f + 0.02f});
  // Takes off the 1.9 of the cab and a 0.3 gap. A chassis 8 long gets a box of 5.8, set flush with
  // the tail. The chassis must be longer than 2.2 for the box to have any length.
  const float boxLength = c.z - 2.2f;
  Piece(b, "Cargo", Box({c.x * 1.02f, 2.1f, boxLength}), t.white,
        {0, bottom + 0.3f + 1.05f, -c.z * 0.5f + boxLength * 0.5f});
  for (const float side : {-1.0f, 1.0f}) {
    // The box's side is at 0.51 × c.x. The stripe is 0.02 thick and centred 0.01 further out, so
    // it lies on the surface.
    Piece(b, "CargoStripe", Box({0.02f, 0.35f, boxLength * 0.9f}), paint,
          {side * (c.x * 0.51f + 0.01f), bottom + 1.2f, -c.z * 0.5f + boxLength * 0.5f});
  }
  for (const float side : {-1.0f, 1.0f}) {
    Piece(b, "MarkerLight", Box({0.12f, 0.08f, 0.06f}), t.amber,
          {side * c.x * 0.35f, bottom + 2.35f, c.z * 0.5f - 0.95f + 0.6f});
  }
  Lamps(b, c.x * 0.4f, bottom + 0.55f, c.z * 0.5f, -c.z * 0.5f, {0.3f, 0.2f, 0.05f});
}

void MonsterBody(engine::Transform& b, const MaterialPtr& paint, const Vector3& c) {
  const Trim& t = TheTrim();
  Piece(b, "Frame", Box({1.1f, 0.28f, c.z * 0.9f}), t.dark, {0, -0.35f, 0});
  for (const float z : {1.0f, -1.0f}) {
    // Turned about z so that the cylinder lies across the vehicle.
    Piece(b, "Axle", Cylinder(0.1f, 2.3f, 8), t.dark, {0, -0.55f, z * 1.55f},
          Quaternion::Euler(0, 0, 90));
  }
  const float deck = 0.15f;
  Piece(b, "Shell", Box({c.x * 0.9f, 0.55f, c.z}), paint, {0, deck, 0});
  Cabin(b, paint, c.x * 0.8f, 0.55f, c.z * 0.24f, 0.0f, deck + 0.27f, 0.45f);
  // Top of the roof: the cabin's base at deck + 0.27, plus its height of 0.55 and the roof's 0.07.
  // With the deck at 0.15 this is 1.04.
  const float roof = deck + 0.27f + 0.62f;
  Piece(b, "LightBar", Box({c.x * 0.7f, 0.1f, 0.14f}), t.dark, {0, roof + 0.06f, 0.2f});
  for (const float x : {-0.45f, -0.15f, 0.15f, 0.45f}) {
    Piece(b, "RoofLamp", Box({0.16f, 0.12f, 0.06f}), t.head, {x, roof + 0.08f, 0.29f});
  }
  Piece(b, "RollBar", Box({c.x * 0.8f, 0.09f, 0.09f}), t.chrome, {0, deck + 0.85f, -0.75f});
  for (const float side : {-1.0f, 1.0f}) {
    Piece(b, "RollPost", Box({0.09f, 0.6f, 0.09f}), t.chrome,
          {side * c.x * 0.4f, deck + 0.55f, -0.75f});
    Piece(b, "Flare", Box({0.2f, 0.12f, 1.9f}), t.dark,
          {side * c.x * 0.46f, deck + 0.28f, c.z * 0.36f});
  }
  Lamps(b, c.x * 0.3f, deck + 0.08f, c.z * 0.5f, -c.z * 0.5f, {0.3f, 0.14f, 0.04f});
}

void KidsBody(engine::Transform& b, const MaterialPtr& paint, const Vector3& c, int variant) {
  const Trim& t = TheTrim();
  // The sphere has a diameter of 1, so the scale is directly the shell's size along each axis.
  Piece(b, "Shell", Sphere(0.5f, 14, 8), paint, {0, 0.02f, 0}, Quaternion::identity(),
        {c.x * 1.05f, c.y * 1.35f, c.z * 1.05f});
  Piece(b, "Bubble", Sphere(0.5f, 12, 8), t.glass, {0, c.y * 0.5f + 0.05f, -0.15f},
        Quaternion::identity(), {c.x * 0.68f, 0.62f, c.z * 0.42f});
  Piece(b, "Bumper", Box({c.x * 0.9f, 0.16f, 0.16f}), t.white, {0, -0.12f, c.z * 0.5f});
  for (const float side : {-1.0f, 1.0f}) {
    Piece(b, "Eye", Sphere(0.13f, 10, 6), t.head, {side * c.x * 0.26f, 0.12f, c.z * 0.44f});
    Piece(b, "Taillight", Sphere(0.08f, 8, 6), t.tail, {side * c.x * 0.3f, 0.1f, -c.z * 0.47f});
  }
  // Variants repeat in fours, so 5 gets the wing just as 1 does. A remainder of 3, or a negative
  // one, falls to the stripe.
  switch (variant % 4) {
    case 0:  // an antenna with a ball
      Piece(b, "Antenna", Cylinder(0.025f, 0.7f, 6), t.dark, {0.3f, c.y + 0.3f, -0.6f});
      // The rod ends at c.y + 0.65, and the ball of radius 0.1 is centred just above that, so it
      // covers the tip.
      Piece(b, "AntennaBall", Sphere(0.1f, 8, 6), t.amber, {0.3f, c.y + 0.68f, -0.6f});
      break;
    case 1:  // a little wing
      Piece(b, "Wing", Box({c.x * 0.9f, 0.06f, 0.3f}), t.white, {0, c.y * 0.7f, -c.z * 0.44f});
      break;
    case 2:  // a siren on the roof
      Piece(b, "Siren", Cylinder(0.12f, 0.14f, 10), t.tail, {0, c.y + 0.16f, -0.15f});
      break;
    default:  // a racing stripe
      Piece(b, "Stripe", Box({0.18f, 0.04f, c.z * 0.9f}), t.white, {0, c.y * 0.62f, 0.2f});
      break;
  }
}

}  // namespace

// The variant is read only for KidsCar. Each shape must name one piece "Shell", because the steps
// after the switch find it by that name.
GameObject& BuildBody(VehicleClass vehicleClass, int variant,
                      std::shared_ptr<engine::Material> paint, engine::Transform& parent) {
  GameObject& body = GameObject::Create("Body");
  body.transform().SetParent(&parent, false);
  const Vector3 c = LayoutOf(vehicleClass).chassis;
  engine::Transform& b = body.transform();
  switch (vehicleClass) {
    case VehicleClass::Car:
      CarBody(b, paint, c);
      break;
    case VehicleClass::MuscleCar:
      MuscleBody(b, paint, c);
      break;
    case VehicleClass::OffRoader:
      OffRoadBody(b, paint, c);
      break;
    case VehicleClass::Truck:
      TruckBody(b, paint, c);
      break;
    case VehicleClass::MonsterTruck:
      MonsterBody(b, paint, c);
      break;
    case VehicleClass::KidsCar:
      KidsBody(b, paint, c, variant);
      break;
  }
  // The vinyl layer: the shell again, a hair larger, invisible until a sticker is applied.
  if (const engine::Transform* shell = b.Find("Shell")) {
    // Set on the shell alone, not on the many small pieces.
    shell->gameObject().GetComponent<engine::MeshRenderer>()->blobShadow = true;
    // Each body gets its own sticker material, so a picture put on one vehicle doesn't appear on
    // another. Alpha 0 keeps the layer unseen.
    auto sticker = engine::Material::Create(engine::ShaderKind::Transparent,
                                            {1.0f, 1.0f, 1.0f, 0.0f}, "Vehicle Sticker");
    // Copies the shell's pose and scale as well as its mesh, which the stretched sphere of the
    // kids' car depends on. The extra 1 per cent keeps the two surfaces apart: a shell 1.8 wide
    // gets a layer 1.818 wide.
    Piece(b, "Sticker", shell->gameObject().GetComponent<engine::MeshFilter>()->sharedMesh(),
          std::move(sticker), shell->localPosition(), shell->localRotation(),
          shell->localScale() * 1.01f);
  }
  auto glow = engine::Material::Create(engine::ShaderKind::Additive, {0.2f, 0.9f, 1.0f, 1.0f},
                                       "Vehicle LED");
  // A thin plate 0.03 below the chassis underside, left inactive until something switches it on.
  Piece(b, "LED", Box({c.x * 0.85f, 0.02f, c.z * 0.85f}), std::move(glow),
        {0, -c.y * 0.5f - 0.03f, 0})
      .SetActive(false);
  return body;
}

// Returns an anchor that isn't rotated itself; the tilt that lays the cylinder on its side belongs
// to the tyre below it. A caller can therefore roll the wheel about the anchor's x without
// allowing for the tilt.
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
  // Rim and spoke are children of the tyre and share its tilt, so their y runs along the axle. The
  // rim stands out 0.01 on each side and the spoke 0.02, which keeps both visible.
  Piece(tyre.transform(), "Rim", Cylinder(r * 0.58f, w + 0.02f, 10), t.rim, Vector3::zero());
  // A spoke bar across the rim, so rolling shows.
  Piece(tyre.transform(), "Spoke", Box({r * 1.1f, w + 0.04f, r * 0.18f}), t.dark, Vector3::zero());
  if (vehicleClass == VehicleClass::MonsterTruck) {
    for (int i = 0; i < 8; ++i) {
      // Eight blocks at 45 degree steps about the axle. For i = 2 the turn is 90 degrees and moves
      // the offset from (0, 0, r) to (r, 0, 0). Each block is centred on the tyre's surface, so
      // half of its 0.14 depth sticks out.
      const Quaternion around = Quaternion::Euler(0, static_cast<float>(i) * 45.0f, 0);
      Piece(tyre.transform(), "Tread", Box({0.2f, w * 0.98f, 0.14f}), t.tyre,
            around * Vector3{0, 0, r}, around);
    }
  }
  return anchor;
}

// Makes a left and a right flame at the tail, a quarter of the chassis width from the middle, and
// returns plain pointers to them. They hang on the given parent, not on the body.
Afterburners BuildAfterburners(const VehicleLayout& layout, engine::Transform& parent) {
  const Trim& t = TheTrim();
  Afterburners burners;
  const Vector3 c = layout.chassis;
  for (const float side : {-1.0f, 1.0f}) {
    GameObject& flame = GameObject::Create(side < 0 ? "AfterBurnerL" : "AfterBurnerR");
    flame.transform().SetParent(&parent, false);
    flame.transform().SetLocalPosition({side * c.x * 0.25f, -c.y * 0.2f, -c.z * 0.5f - 0.05f});
    // The cone points along its up axis; turned to blow out backwards.
    flame.transform().SetLocalRotation(Quaternion::Euler(-90, 0, 0));
    // Half the cone's 0.9 height, so its base sits at the flame's origin and the tip points away
    // from the tail.
    Piece(flame.transform(), "Core", engine::MeshFactory::Cone(0.14f, 0.9f, 10), t.flame,
          {0, 0.45f, 0});
    auto& particles = flame.AddComponent<engine::ParticleSystem>();
    // At speed 7 for 0.25 s a particle travels about 1.75, which sets the plume's length. At 60 a
    // second about 15 are alive per burner.
    particles.main.startLifetime = 0.25f;
    particles.main.startSpeed = 7.0f;
    particles.main.startSize = 0.32f;
    particles.main.endSizeMultiplier = 0.2f;
    particles.main.startColor = {1.0f, 0.55f, 0.15f, 0.9f};
    particles.emission.rateOverTime = 60.0f;
    particles.shape.angle = 6.0f;
    particles.material = t.burner;
    // Both start switched off. Activating the object shows the cone and its particles together.
    flame.SetActive(false);
    (side < 0 ? burners.left : burners.right) = &flame;
  }
  return burners;
}

}  // namespace game

/*
 * Assembles the parts that vehicle bodies have in common, such as lamps, bumpers, arches, cabins
 * and pillars. The helpers make their meshes through the mesh builders and hang them on the body
 * by way of Piece, directly or mirrored through Pair. Trim materials come from one shared set,
 * while the paint is handed in by the caller.
 */
#include "vehicles/BodyParts.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "vehicles/BodyMeshes.h"

namespace game {

namespace {

using engine::Color;
using engine::Vector3;

MaterialPtr Lit(const Color& color, const char* name) {
  return engine::Material::Create(engine::ShaderKind::Lit, color, name);
}

MaterialPtr Glow(const Color& color, const char* name) {
  return engine::Material::Create(engine::ShaderKind::Emissive, color, name);
}

Trim MakeTrim() {
  Trim t;
  t.glass = Lit({0.16f, 0.24f, 0.34f, 1.0f}, "Vehicle Glass");
  t.dark = Lit({0.13f, 0.13f, 0.15f, 1.0f}, "Vehicle Trim");
  t.chrome = Lit({0.80f, 0.82f, 0.86f, 1.0f}, "Vehicle Chrome");
  t.white = Lit({0.95f, 0.95f, 0.93f, 1.0f}, "Vehicle Stripe");
  t.wood = Lit({0.62f, 0.45f, 0.28f, 1.0f}, "Vehicle Crate");
  t.tyre = Lit({0.10f, 0.10f, 0.11f, 1.0f}, "Tyre");
  t.rim = Lit({0.78f, 0.80f, 0.84f, 1.0f}, "Rim");
  t.head = Glow({1.0f, 0.96f, 0.80f, 1.0f}, "Headlight");
  t.tail = Glow({0.95f, 0.10f, 0.08f, 1.0f}, "Taillight");
  t.amber = Glow({1.0f, 0.62f, 0.10f, 1.0f}, "Marker Light");
  t.flame =
      engine::Material::Create(engine::ShaderKind::Additive, {0.35f, 0.65f, 1.0f, 1.0f}, "Flame");
  t.burner = engine::Material::Create(engine::ShaderKind::Additive, {1.0f, 0.6f, 0.2f, 1.0f},
                                      "Afterburner");
  return t;
}

}  // namespace

// The set is made on the first call and kept until the program ends, so all callers share the same
// materials and a change to one shows on every vehicle using it.
const Trim& TheTrim() {
  static const Trim trim = MakeTrim();
  return trim;
}

// The first wheel speaks for all of them in radius, width and distance from the middle. Heights
// are measured from the chassis centre, so a radius of 0.36 with a ride height of 0.5 puts the
// wheel centres at -0.14. Without wheels, the defaults and an empty axle list remain.
BodyFrame FrameOf(const VehicleLayout& layout) {
  BodyFrame f;
  f.chassis = layout.chassis;
  if (layout.wheels.empty()) return f;
  const WheelMount& front = layout.wheels.front();
  f.wheelRadius = front.radius;
  f.wheelWidth = front.width;
  f.wheelX = std::abs(front.position.x);
  // The model stands its tyres on the ground, the chassis centre at ride height above it.
  f.wheelY = front.radius - layout.rideHeight;
  // Wheels must be listed in pairs per axle, front axle first; four wheels give the axles of
  // entries 0 and 2.
  for (std::size_t i = 0; i < layout.wheels.size(); i += 2) {
    f.axles.push_back(layout.wheels[i].position.z);
  }
  return f;
}

engine::GameObject& Piece(engine::Transform& parent, const std::string& name, MeshPtr mesh,
                          MaterialPtr material, const Vector3& position,
                          const engine::Quaternion& rotation, const Vector3& scale) {
  engine::GameObject& piece = engine::GameObject::Create(name);
  // The parent is set first, so that the pose given below counts relative to it.
  piece.transform().SetParent(&parent, false);
  piece.transform().SetLocalPosition(position);
  piece.transform().SetLocalRotation(rotation);
  piece.transform().SetLocalScale(scale);
  piece.AddComponent<engine::MeshFilter>().SetSharedMesh(std::move(mesh));
  piece.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::move(material));
  return piece;
}

void Pair(engine::Transform& parent, const std::string& name, const MeshPtr& mesh,
          const MaterialPtr& material, const Vector3& position,
          const engine::Quaternion& rotation) {
  // Only the position is mirrored. Both sides share the same mesh and rotation, so a part that is
  // not symmetrical would look the same way round on each side.
  for (const float side : {-1.0f, 1.0f}) {
    Piece(parent, name, mesh, material, {side * position.x, position.y, position.z}, rotation);
  }
}

void Lamps(engine::Transform& body, float halfWidth, float y, float nose, float tail,
           const Vector3& size) {
  const Trim& t = TheTrim();
  const MeshPtr lamp = BevelBox(size, size.y * 0.3f);
  // The lamp's centre sits 0.3 of its depth beyond the nose. With a depth of 0.1, 0.02 stays sunk
  // in the body and 0.08 stands out, so no gap shows behind it.
  Pair(body, "Headlight", lamp, t.head, {halfWidth, y, nose + size.z * 0.3f});
  Pair(body, "Taillight", lamp, t.tail, {halfWidth, y, tail - size.z * 0.3f});
}

void WheelArches(engine::Transform& body, const BodyFrame& f, const MaterialPtr& material,
                 float flare, bool frontOnly) {
  // The arch begins 0.04 outside the tyre to leave it room to turn. A radius of 0.36 with a flare
  // of 0.08 gives a ring from 0.40 to 0.48.
  const MeshPtr arch = ArchMesh(f.wheelRadius + 0.04f, flare, f.wheelWidth + 0.1f);
  for (std::size_t axle = 0; axle < f.axles.size(); ++axle) {
    if (frontOnly && axle > 0) break;
    Pair(body, "WheelArch", arch, material, {f.wheelX, f.wheelY, f.axles[axle]});
  }
}

void Bumpers(engine::Transform& body, float width, float y, float nose, float tail,
             const MaterialPtr& material) {
  // Each bumper is centred on its end of the body, so 0.12 of its 0.24 depth projects.
  const MeshPtr bumper = BevelBox({width, 0.18f, 0.24f}, 0.07f, 0.02f);
  Piece(body, "Bumper", bumper, material, {0, y, nose});
  Piece(body, "Bumper", bumper, material, {0, y, tail});
}

void Glasshouse(engine::Transform& b, const MaterialPtr& paint, MeshPtr glass, const RoofLine& r) {
  Piece(b, "Cabin", std::move(glass), TheTrim().glass, Vector3::zero());
  // The cap starts 0.01 below the roof line and slightly wider than it, so it overlaps the top
  // edge of the glass, then narrows towards its upper face. The front must have the larger z.
  Piece(b, "Roof",
        OutlineHull({{r.back - 0.02f, r.y - 0.01f, r.halfWidth + 0.01f},
                     {r.front + 0.02f, r.y - 0.01f, r.halfWidth + 0.01f},
                     {r.front - 0.02f, r.y + 0.05f, r.halfWidth - 0.04f},
                     {r.back + 0.02f, r.y + 0.05f, r.halfWidth - 0.04f}}),
        paint, Vector3::zero());
}

void Pillars(engine::Transform& b, const MaterialPtr& paint, std::initializer_list<float> zs,
             float y, float height, float x) {
  for (const float z : zs) {
    Pair(b, "Pillar", BevelBox({0.05f, height, 0.13f}, 0.0f), paint, {x, y, z});
  }
}

}  // namespace game

// The heavy classes: a truck with a cab and a dropside bed, and a monster truck that stands its
// pickup body high on visible shocks over its huge tyres.

#include "engine/core/GameObject.h"
#include "engine/render/MeshFactory.h"
#include "vehicles/BodyMeshes.h"
#include "vehicles/BodyParts.h"

namespace game {

namespace {

using engine::Quaternion;
using engine::Vector3;
using engine::MeshFactory::Cylinder;

/// An open bed from `front` to `back` (z) with its floor at `floor`: side boards, a tailgate
/// and a headboard, `wall` high.
void Bed(engine::Transform& b, const MaterialPtr& paint, float halfWidth, float front, float back,
         float floor, float wall) {
  const Trim& t = TheTrim();
  const float length = front - back;
  const float middle = (front + back) * 0.5f;
  Piece(b, "BedFloor", BevelBox({halfWidth * 2.0f, 0.06f, length}, 0.0f), t.dark,
        {0, floor + 0.03f, middle});
  Pair(b, "BedSide", BevelBox({0.08f, wall, length}, 0.03f), paint,
       {halfWidth - 0.04f, floor + wall * 0.5f, middle});
  Piece(b, "Tailgate", BevelBox({halfWidth * 2.0f, wall, 0.08f}, 0.03f), paint,
        {0, floor + wall * 0.5f, back + 0.04f});
}

}  // namespace

void TruckBody(engine::Transform& b, const MaterialPtr& paint, const BodyFrame& f, int variant) {
  const Trim& t = TheTrim();
  const float L = f.chassis.z * 0.5f;
  const float cabBack = L - 2.0f;
  Piece(b, "Frame", BevelBox({1.3f, 0.3f, f.chassis.z - 0.3f}, 0.05f), t.dark, {0, -0.5f, 0});
  // A cab over the front axle: painted lower half, glass upper half under a roof with a
  // sleeper wall behind the side windows.
  Piece(b, "Shell",
        OutlineHull({{cabBack, -0.55f, 1.10f},
                     {L - 0.1f, -0.55f, 1.10f},
                     {L + 0.02f, -0.2f, 1.14f},
                     {L, 0.95f, 1.12f},
                     {cabBack, 0.95f, 1.12f}}),
        paint, Vector3::zero());
  Glasshouse(b, paint,
             OutlineHull({{cabBack, 0.94f, 1.08f},
                          {L - 0.02f, 0.94f, 1.10f},
                          {L - 0.25f, 1.65f, 1.02f},
                          {cabBack, 1.65f, 1.02f}}),
             {L - 0.24f, cabBack, 1.65f, 1.03f});
  Piece(b, "Sleeper", BevelBox({2.12f, 0.72f, 0.75f}, 0.05f), paint, {0, 1.3f, cabBack + 0.37f});
  Piece(b, "Grille", BevelBox({1.3f, 0.6f, 0.06f}, 0.04f), t.chrome, {0, 0.2f, L + 0.03f});
  for (const float x : {-0.4f, 0.0f, 0.4f}) {
    Piece(b, "MarkerLight", BevelBox({0.14f, 0.08f, 0.08f}, 0.02f), t.amber, {x, 1.74f, L - 0.45f});
  }
  Pair(b, "Mirror", BevelBox({0.08f, 0.36f, 0.14f}, 0.03f), t.dark, {1.24f, 1.15f, L - 0.3f});
  Pair(b, "Stack", Cylinder(0.09f, 1.8f, 8), t.chrome, {0.95f, 1.0f, cabBack - 0.12f});
  Lamps(b, 0.78f, -0.15f, L, -L, {0.34f, 0.18f, 0.06f});
  Bumpers(b, 2.2f, -0.45f, L + 0.06f, -L - 0.04f, t.dark);
  WheelArches(b, f, paint, 0.1f, true);
  // The bed behind the cab, with fenders over the tandem axle.
  Bed(b, paint, 1.12f, cabBack - 0.22f, -L, -0.36f, 0.55f);
  Piece(b, "Headboard", BevelBox({2.2f, 1.0f, 0.1f}, 0.03f), t.dark, {0, 0.15f, cabBack - 0.17f});
  const float rearAxles = (f.axles[1] + f.axles.back()) * 0.5f;
  Pair(b, "Fender", BevelBox({0.5f, 0.06f, 2.1f}, 0.02f), t.dark,
       {f.wheelX, f.wheelY + f.wheelRadius + 0.06f, rearAxles});
  if (variant % 2 == 0) {
    // Some trucks carry their load.
    Piece(b, "Crate", BevelBox({1.5f, 0.8f, 1.4f}, 0.06f), t.wood, {0, 0.1f, cabBack - 1.2f});
    Piece(b, "Crate", BevelBox({1.2f, 0.6f, 1.1f}, 0.06f), t.wood, {0.2f, 0.0f, -L + 1.0f});
  }
}

void MonsterBody(engine::Transform& b, const MaterialPtr& paint, const BodyFrame& f, int variant) {
  const Trim& t = TheTrim();
  const float L = f.chassis.z * 0.5f;
  Piece(b, "Frame", BevelBox({1.1f, 0.28f, f.chassis.z * 0.9f}, 0.05f), t.dark, {0, -0.35f, 0});
  // Axles at the wheels, and a pair of shocks with springs at every wheel: the lift shows.
  const float shockLength = -f.wheelY - 0.1f;
  const MeshPtr shock = Cylinder(0.05f, shockLength, 8);
  const MeshPtr spring = engine::MeshFactory::Torus(0.09f, 0.022f, 10, 4);
  for (const float z : f.axles) {
    Piece(b, "Axle", Cylinder(0.1f, f.wheelX * 2.0f, 8), t.dark, {0, f.wheelY, z},
          Quaternion::Euler(0, 0, 90));
    for (const float offset : {-0.28f, 0.28f}) {
      Pair(b, "Shock", shock, t.chrome, {0.78f, f.wheelY + shockLength * 0.5f, z + offset});
      for (int ring = 0; ring < 3; ++ring) {
        Pair(b, "Spring", spring, t.amber,
             {0.78f, f.wheelY + shockLength * (0.35f + 0.15f * static_cast<float>(ring)),
              z + offset},
             Quaternion::Euler(90, 0, 0));
      }
    }
  }
  // A pickup body: hood, cab and bed.
  Piece(b, "Shell",
        OutlineHull({{-L + 0.05f, 0.0f, 1.0f},
                     {L - 0.08f, 0.0f, 1.0f},
                     {L + 0.04f, 0.2f, 1.04f},
                     {L, 0.5f, 1.0f},
                     {0.9f, 0.58f, 0.96f},
                     {-L + 0.02f, 0.6f, 0.98f},
                     {-L - 0.04f, 0.3f, 1.04f}}),
        paint, Vector3::zero());
  Glasshouse(b, paint,
             OutlineHull({{0.88f, 0.57f, 0.9f},
                          {0.45f, 1.1f, 0.84f},
                          {-0.35f, 1.1f, 0.84f},
                          {-0.45f, 0.59f, 0.9f}}),
             {0.45f, -0.35f, 1.1f, 0.84f});
  Bed(b, paint, 1.0f, -0.48f, -L, 0.6f, 0.3f);
  Piece(b, "RollBar", BevelBox({1.8f, 0.08f, 0.08f}, 0.02f), t.chrome, {0, 1.25f, -0.7f});
  Pair(b, "RollPost", BevelBox({0.08f, 0.66f, 0.08f}, 0.02f), t.chrome, {0.86f, 0.93f, -0.7f});
  Piece(b, "LightBar", BevelBox({1.4f, 0.1f, 0.14f}, 0.03f), t.dark, {0, 1.21f, 0.2f});
  for (const float x : {-0.45f, -0.15f, 0.15f, 0.45f}) {
    Piece(b, "RoofLamp", BevelBox({0.18f, 0.12f, 0.05f}, 0.03f), t.head, {x, 1.22f, 0.29f});
  }
  Bumpers(b, 1.9f, 0.1f, L + 0.05f, -L - 0.05f, variant >= 15 ? t.chrome : t.dark);
  Piece(b, "Grille", BevelBox({1.1f, 0.22f, 0.05f}, 0.03f), t.chrome, {0, 0.3f, L + 0.03f});
  Lamps(b, 0.68f, 0.34f, L, -L, {0.28f, 0.14f, 0.06f});
}

}  // namespace game

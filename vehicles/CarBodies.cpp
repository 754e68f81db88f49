// The road classes: a low street car, a long-hooded muscle car and a tall off-roader.

#include "engine/core/GameObject.h"
#include "engine/render/MeshFactory.h"
#include "vehicles/BodyMeshes.h"
#include "vehicles/BodyParts.h"

namespace game {

namespace {

using engine::Quaternion;
using engine::Vector3;
using engine::MeshFactory::Cylinder;

}  // namespace

// Builds the body from pieces placed around the chassis centre, x across, y up and z forwards.
// Nose and tail parts are placed from L and follow the chassis length, while cabin, mirrors and
// widths are fixed numbers, so a much shorter or wider chassis needs them changed by hand.
void CarBody(engine::Transform& b, const MaterialPtr& paint, const BodyFrame& f, int variant) {
  const Trim& t = TheTrim();
  const float L = f.chassis.z * 0.5f;
  // Each point is {z, y, half-width}, going round the side view: along the floor to the nose, back
  // over the top, down the tail. The fixed points at 1.0 and -1.55 must stay between the ends;
  // with L below about 1.59 the tail point -L + 0.04 would pass -1.55 and the outline would fold.
  Piece(b, "Shell",
        OutlineHull({{-L + 0.08f, -0.30f, 0.80f},
                     {L - 0.12f, -0.30f, 0.80f},
                     {L + 0.02f, -0.14f, 0.86f},
                     {L - 0.02f, 0.04f, 0.82f},
                     {1.0f, 0.16f, 0.78f},
                     {-1.55f, 0.20f, 0.78f},
                     {-L + 0.04f, 0.14f, 0.80f},
                     {-L - 0.02f, -0.12f, 0.86f}}),
        paint, Vector3::zero());
  // The last argument repeats the two roof points of the outline: front z, rear z, height and
  // half-width. Change them together, or the roof no longer matches the glass.
  Glasshouse(b, paint,
             OutlineHull({{0.75f, 0.17f, 0.75f},
                          {-0.05f, 0.60f, 0.62f},
                          {-0.85f, 0.60f, 0.62f},
                          {-1.50f, 0.19f, 0.75f}}),
             {-0.05f, -0.85f, 0.60f, 0.62f});
  Pillars(b, paint, {-0.45f}, 0.40f, 0.42f, 0.68f);
  WheelArches(b, f, t.dark, 0.08f);
  Bumpers(b, 1.70f, -0.22f, L + 0.04f, -L - 0.04f, t.dark);
  Piece(b, "Grille", BevelBox({0.9f, 0.12f, 0.05f}, 0.02f), t.dark, {0, -0.07f, L + 0.02f});
  Lamps(b, 0.58f, 0.0f, L - 0.04f, -L + 0.02f, {0.34f, 0.10f, 0.08f});
  Pair(b, "Mirror", BevelBox({0.12f, 0.08f, 0.14f}, 0.03f), t.dark, {0.82f, 0.26f, 0.62f});
  if (variant >= 14) {
    // The dearer street cars wear a tall wing.
    Piece(b, "Spoiler", BevelBox({1.5f, 0.05f, 0.32f}, 0.02f), t.dark, {0, 0.48f, -L + 0.2f});
    // The posts are 0.28 tall and centred at 0.32, so they run from 0.18 to 0.46 and meet the
    // wing's underside at 0.455.
    Pair(b, "SpoilerPost", BevelBox({0.06f, 0.28f, 0.1f}, 0.0f), t.dark, {0.5f, 0.32f, -L + 0.2f});
  } else {
    Piece(b, "Spoiler", BevelBox({1.4f, 0.06f, 0.26f}, 0.02f), t.dark, {0, 0.22f, -L + 0.16f});
  }
}

// Works like CarBody, but the fixed shell point at -1.70 means L must stay above 1.70 for the
// outline to keep its order.
void MuscleBody(engine::Transform& b, const MaterialPtr& paint, const BodyFrame& f, int variant) {
  const Trim& t = TheTrim();
  const float L = f.chassis.z * 0.5f;
  Piece(b, "Shell",
        OutlineHull({{-L + 0.05f, -0.28f, 0.84f},
                     {L - 0.08f, -0.28f, 0.84f},
                     {L + 0.02f, -0.08f, 0.90f},
                     {L - 0.02f, 0.20f, 0.86f},
                     {0.50f, 0.24f, 0.84f},
                     {-1.70f, 0.24f, 0.84f},
                     {-L, 0.18f, 0.86f},
                     {-L - 0.04f, -0.06f, 0.90f}}),
        paint, Vector3::zero());
  Glasshouse(b, paint,
             OutlineHull({{0.35f, 0.23f, 0.76f},
                          {-0.35f, 0.58f, 0.64f},
                          {-0.95f, 0.58f, 0.64f},
                          {-1.95f, 0.25f, 0.78f}}),
             {-0.35f, -0.95f, 0.58f, 0.64f});
  // Twin stripes over the hood, the roof and the deck.
  const float hood = L - 0.5f;
  // The hood stripe runs from z = 0.5 to L, so its centre lies half its length ahead of 0.5: with
  // L = 2.2 it is 1.7 long, centred at 1.35. The roof stripe covers -0.97 to -0.33, just past the
  // roof's ends at -0.95 and -0.35.
  for (const float x : {-0.16f, 0.16f}) {
    Piece(b, "Stripe", engine::MeshFactory::Box({0.14f, 0.03f, hood}), t.white,
          {x, 0.235f, 0.5f + hood * 0.5f});
    Piece(b, "Stripe", engine::MeshFactory::Box({0.14f, 0.03f, 0.64f}), t.white,
          {x, 0.645f, -0.65f});
  }
  Piece(b, "HoodScoop", BevelBox({0.5f, 0.12f, 0.7f}, 0.05f, 0.06f), t.dark, {0, 0.29f, 1.2f});
  WheelArches(b, f, paint, 0.1f);
  Bumpers(b, 1.80f, -0.20f, L + 0.04f, -L - 0.04f, t.chrome);
  Piece(b, "Grille", BevelBox({1.1f, 0.14f, 0.05f}, 0.02f), t.dark, {0, -0.02f, L + 0.02f});
  // Cylinders stand upright by default; the quarter turn about x points their flat ends along the
  // car.
  Pair(b, "Headlight", Cylinder(0.09f, 0.06f, 10), t.head, {0.66f, 0.02f, L + 0.01f},
       Quaternion::Euler(90, 0, 0));
  Pair(b, "Taillight", BevelBox({0.44f, 0.1f, 0.06f}, 0.03f), t.tail, {0.5f, 0.06f, -L - 0.02f});
  Pair(b, "Exhaust", Cylinder(0.06f, 0.3f, 8), t.chrome, {0.5f, -0.3f, -L - 0.05f},
       Quaternion::Euler(90, 0, 0));
  if (variant >= 9) {
    Piece(b, "Wing", BevelBox({1.8f, 0.06f, 0.36f}, 0.02f), paint, {0, 0.52f, -L + 0.22f});
    // Posts from 0.23 to 0.51 bridge the deck at 0.24 and the wing, whose underside is at 0.49.
    Pair(b, "WingPost", BevelBox({0.07f, 0.28f, 0.1f}, 0.0f), t.dark, {0.6f, 0.37f, -L + 0.22f});
  } else {
    Piece(b, "Spoiler", BevelBox({1.6f, 0.05f, 0.2f}, 0.02f), t.dark, {0, 0.27f, -L + 0.12f});
  }
}

void OffRoadBody(engine::Transform& b, const MaterialPtr& paint, const BodyFrame& f, int variant) {
  const Trim& t = TheTrim();
  const float L = f.chassis.z * 0.5f;
  Piece(b, "Shell",
        OutlineHull({{-L + 0.05f, -0.36f, 0.86f},
                     {L - 0.15f, -0.36f, 0.86f},
                     {L + 0.03f, -0.12f, 0.92f},
                     {L, 0.28f, 0.90f},
                     {1.05f, 0.38f, 0.86f},
                     {-L + 0.03f, 0.40f, 0.86f},
                     {-L - 0.03f, 0.0f, 0.92f}}),
        paint, Vector3::zero());
  Glasshouse(b, paint,
             OutlineHull({{0.95f, 0.37f, 0.84f},
                          {0.50f, 0.98f, 0.80f},
                          {-1.95f, 0.98f, 0.80f},
                          {-2.05f, 0.39f, 0.84f}}),
             {0.5f, -1.95f, 0.98f, 0.80f});
  Pillars(b, paint, {-0.3f, -1.25f}, 0.68f, 0.6f, 0.815f);
  // A roof rack with its lamps facing forward, the off-roader's mark.
  const float rack = 1.12f;
  for (const float z : {0.3f, -0.6f, -1.5f}) {
    // The bars at 0.3, -0.6 and -1.5 all fall within the rails, which reach from z = -1.6 to 0.4.
    Piece(b, "RackBar", BevelBox({1.5f, 0.05f, 0.05f}, 0.0f), t.dark, {0, rack, z});
  }
  Pair(b, "RackRail", BevelBox({0.05f, 0.06f, 2.0f}, 0.02f), t.dark, {0.74f, rack, -0.6f});
  // Centred 0.08 below the rack, the posts span 0.98 to 1.10: from the roof height given to
  // Glasshouse up into the rails.
  Pair(b, "RackPost", BevelBox({0.05f, 0.12f, 0.05f}, 0.0f), t.dark, {0.74f, rack - 0.08f, 0.3f});
  Piece(b, "LightBar", BevelBox({1.3f, 0.1f, 0.1f}, 0.03f), t.dark, {0, rack + 0.08f, 0.38f});
  for (const float x : {-0.45f, -0.15f, 0.15f, 0.45f}) {
    // At z = 0.45 the lamps' front faces reach 0.475, ahead of the light bar's 0.43, so they
    // aren't buried in it.
    Piece(b, "RoofLight", BevelBox({0.2f, 0.12f, 0.05f}, 0.03f), t.head, {x, rack + 0.08f, 0.45f});
  }
  Piece(b, "BullBar", BevelBox({1.5f, 0.08f, 0.08f}, 0.02f), t.dark, {0, 0.12f, L + 0.16f});
  Pair(b, "BullBarPost", BevelBox({0.08f, 0.5f, 0.08f}, 0.02f), t.dark, {0.45f, -0.08f, L + 0.14f});
  Piece(b, "SpareWheel", Cylinder(0.36f, 0.22f, 12), t.tyre, {0, 0.15f, -L - 0.13f},
        Quaternion::Euler(90, 0, 0));
  // Slightly longer than the tyre, 0.24 against 0.22, so the rim's ends stand out of it instead of
  // being hidden inside.
  Piece(b, "SpareRim", Cylinder(0.2f, 0.24f, 10), t.rim, {0, 0.15f, -L - 0.13f},
        Quaternion::Euler(90, 0, 0));
  if (variant >= 20) {
    Piece(b, "Snorkel", Cylinder(0.06f, 0.9f, 8), t.dark, {0.9f, 0.55f, 1.0f});
  }
  WheelArches(b, f, t.dark, 0.12f);
  Bumpers(b, 1.80f, -0.28f, L + 0.02f, -L - 0.02f, t.dark);
  Piece(b, "Grille", BevelBox({1.0f, 0.24f, 0.05f}, 0.03f), t.dark, {0, 0.08f, L + 0.02f});
  Lamps(b, 0.62f, 0.1f, L, -L, {0.26f, 0.18f, 0.06f});
}

}  // namespace game

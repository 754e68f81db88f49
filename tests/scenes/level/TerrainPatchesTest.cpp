#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "scenes/level/PatchShapes.h"
#include "scenes/level/TerrainPatches.h"
#include "scenes/level/TrackGeometry.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using engine::Vector3;

struct Probe {
  const char* what;
  PatchSpec patch;
  float x, z;      ///< in the patch's own frame
  float expected;  ///< surface height above the foot there; 0: open (no patch)
};

// Turned by its heading and raised by its foot, each patch's collider lies where its shape says,
// and the shape has its deck, lip and floor where a rider expects them.
TEST(TerrainPatches, CollidersLieWhereTheShapeSays) {
  const PatchSpec ramp{PatchKind::Ramp, {20, 0, 0}, 90, {8, 2, 12}};
  const PatchSpec table{PatchKind::Table, {-20, 1, 0}, 30, {10, 2.5f, 24}};
  const PatchSpec bowl{PatchKind::Bowl, {0, 0, 60}, 0, {60, 4, 60}};
  const PatchSpec pipe{PatchKind::HalfPipe, {0, 0, -60}, 0, {26, 5, 60}};
  const Probe probes[] = {
      {"ramp foot", ramp, 0, -5.9f, 2.0f * (0.1f / 12) * (0.1f / 12)},
      {"ramp lip", ramp, 0, 5.9f, 2.0f * (11.9f / 12) * (11.9f / 12)},
      {"beside the ramp", ramp, 4.5f, 0, 0},
      {"past the ramp's drop", ramp, 0, 6.5f, 0},
      {"table top", table, 2, 0, 2.5f},
      {"table run-up halfway", table, 0, -12 + 4, 1.25f},
      {"bowl floor", bowl, 0, 0, 0},
      {"bowl deck", bowl, 30 - 1.5f - 12 + 0.7f, 0, 4},
      {"bowl wall halfway round", bowl, 0, -(30 - 1.5f - 12 - 4 + 4 * std::sin(0.5236f)),
       4 - 4 * std::cos(0.5236f)},
      {"bowl outer slope", bowl, 30 - 6, 0, 2},
      {"half-pipe floor", pipe, 0, 10, 0},
      {"half-pipe deck", pipe, -12.5f, 0, 5},
      {"half-pipe right deck", pipe, 12, 0, 5},
  };
  engine::test::TestWorld world;
  LevelData level;
  for (const Probe& p : probes) level.patches.push_back(p.patch);
  engine::GameObject& root = engine::GameObject::Create("Level");
  BuildTerrainPatches(level, MakeTrackPalette(level), root.transform());
  world.Frames(1);

  for (const Probe& p : probes) {
    SCOPED_TRACE(p.what);
    EXPECT_NEAR(PatchHeightAt(p.patch, p.x, p.z), p.expected, 0.05f);
    const Vector3 local{p.x, 0, p.z};
    const Vector3 at = p.patch.position + engine::Quaternion::Euler(0, p.patch.heading, 0) * local;
    engine::RaycastHit hit;
    const bool solid =
        engine::Physics::Raycast(at + Vector3::up() * 30.0f, Vector3::down(), 40.0f, hit);
    if (p.expected < 0.01f) {
      EXPECT_TRUE(!solid || hit.point.y < p.patch.position.y + 0.05f);
    } else {
      ASSERT_TRUE(solid);
      EXPECT_NEAR(hit.point.y, p.patch.position.y + p.expected, 0.15f);
      EXPECT_GT(hit.normal.y, 0.0f);
    }
  }
}

// Every face is seen from outside the solid: its outward side is open air.
TEST(TerrainPatches, FacesTurnTheirLitSideOutward) {
  for (const PatchSpec& patch : {PatchSpec{PatchKind::Ramp, {}, 0, {8, 2, 12}},
                                 PatchSpec{PatchKind::Table, {}, 0, {10, 2.5f, 24}},
                                 PatchSpec{PatchKind::Bowl, {}, 0, {60, 4, 60}},
                                 PatchSpec{PatchKind::HalfPipe, {}, 0, {26, 5, 60}}}) {
    for (const PatchFace& face : PatchFaces(patch)) {
      Vector3 centre = Vector3::zero();
      for (const Vector3& c : face.corners) centre += c * 0.25f;
      const Vector3 outside = centre + face.outward.normalized() * 0.2f;
      if (outside.y < 0.0f) continue;  // a side wall's foot
      EXPECT_GE(outside.y + 0.02f, PatchHeightAt(patch, outside.x, outside.z))
          << static_cast<int>(patch.kind) << " face at " << centre.x << ", " << centre.y << ", "
          << centre.z;
    }
  }
}

}  // namespace
}  // namespace game

/*
 * Builds a small level under different looks and inspects the scene objects that result: sun,
 * lamps, city windows, ground lights, merged track meshes and glowing items. Each test gets its
 * own world from the fixture, builds one track in it through the shared helper and then searches
 * the track's hierarchy or the whole scene by object name. Those names are therefore part of what
 * the tests depend on.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkyLook.h"
#include "scenes/level/LevelLoader.h"
#include "scenes/level/TrackBuilder.h"
#include "tests/scenes/level/LevelTestSupport.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using engine::GameObject;
using engine::MeshRenderer;

// One look and whether lamps and lit windows are expected under it.
struct LookCase {
  const char* look;
  bool lightsOn;
};

class LevelLook : public ::testing::TestWithParam<LookCase> {
 protected:
  engine::test::TestWorld world;

  BuiltTrack Build(const char* look, const char* worldBelow = "city") {
    nlohmann::json json = test::MinimalLevel();
    json["look"] = look;
    json["world"] = worldBelow;
    LevelLoadResult result = ParseLevel(json, "look.json", 0, 5);
    // A fatal assertion cannot be used in a function that returns a value, so a failed parse is
    // only recorded here, and the dereference below relies on the level being valid.
    EXPECT_TRUE(result.level) << result.error;
    return BuildTrack(*result.level);
  }
};

std::size_t Triangles(const MeshRenderer& renderer) {
  // The index list holds three entries per triangle.
  return renderer.filter()->sharedMesh()->triangles().size() / 3;
}

TEST_P(LevelLook, TheLevelTakesTheEnginesLookAndNightSwitchesTheLampsOn) {
  const BuiltTrack track = Build(GetParam().look);
  const engine::SkyLook& look = engine::CurrentLook();
  EXPECT_EQ(look.name, GetParam().look);
  // The level's own sun, aimed and coloured by the look.
  engine::Light* sun = engine::RenderSettings::sun();
  ASSERT_NE(sun, nullptr);
  // The sun must hang below the track's root, which shows that the level brought its own and did
  // not pick up another light.
  EXPECT_TRUE(sun->transform().IsChildOf(track.root->transform()));
  EXPECT_FLOAT_EQ(sun->intensity, look.sunIntensity);

  engine::Transform* lamps = track.root->transform().Find("Lamps");
  // The lamps object must be missing by day and at sunset, not merely switched off.
  EXPECT_EQ(lamps != nullptr, GetParam().lightsOn);
  if (lamps) {
    // About one lamp per kLampSpacing of railed road, each with its light and a glowing head.
    const auto lights = lamps->gameObject().GetComponentsInChildren<engine::Light>();
    EXPECT_GE(lights.size(), 3u);
    for (const MeshRenderer* r : lamps->gameObject().GetComponentsInChildren<MeshRenderer>()) {
      // Comparing the two conditions checks both directions: a head must glow, and a pole or other
      // part must not.
      EXPECT_EQ(r->glow > 0.0f, r->gameObject().name() == "Head");
    }
  }
  // Build is called with its default world, "city", so buildings are present in all three cases
  // and only the look decides about the windows.
  const bool windows = GameObject::Find("Windows") != nullptr;
  EXPECT_EQ(windows, GetParam().lightsOn);
}

INSTANTIATE_TEST_SUITE_P(Looks, LevelLook,
                         ::testing::Values(LookCase{"day", false}, LookCase{"sunset", false},
                                           LookCase{"night", true}),
                         [](const auto& info) { return std::string(info.param.look); });

// A plain TEST_F on the parameterised fixture runs once and must not call GetParam, which is why
// the look is passed to Build directly.
TEST_F(LevelLook, ANightOverOpenLandDotsItWithLightsFarBelow) {
  const BuiltTrack track = Build("night", "hills");
  const GameObject* lights = GameObject::Find("Ground Lights");
  ASSERT_NE(lights, nullptr);
  // The highest point of the lights is compared, so all of them lie more than 30 m below the
  // start.
  EXPECT_LT(lights->GetComponent<MeshRenderer>()->bounds().max().y,
            track.vehicleStart.position.y - 30.0f);
  EXPECT_EQ(GameObject::Find("Windows"), nullptr);  // no city here
}

TEST_F(LevelLook, TrackPiecesAreDrawnMergedWithEveryTriangleKept) {
  const BuiltTrack track = Build("day", "hills");
  std::size_t pieceTriangles = 0, mergedTriangles = 0;
  int pieceRenderers = 0, mergedRenderers = 0;
  for (const MeshRenderer* r : track.root->GetComponentsInChildren<MeshRenderer>(true)) {
    const std::string& parent = r->transform().parent()->gameObject().name();
    if (parent.rfind("Track Piece ", 0) == 0) {
      // The single pieces stay in the hierarchy but must not draw, or the road would be drawn
      // twice, once by them and once by the merged meshes.
      EXPECT_FALSE(r->enabled()) << parent << " " << r->gameObject().name();
      pieceTriangles += Triangles(*r);
      ++pieceRenderers;
    } else if (r->gameObject().name().rfind("Combined ", 0) == 0) {
      EXPECT_TRUE(r->enabled());
      mergedTriangles += Triangles(*r);
      ++mergedRenderers;
    }
  }
  EXPECT_GT(pieceRenderers, 0);
  EXPECT_LT(mergedRenderers, pieceRenderers);
  // Equal totals show that merging neither lost nor doubled geometry.
  EXPECT_EQ(mergedTriangles, pieceTriangles);
}

TEST_F(LevelLook, RingsGlowAndPlainPropsDoNot) {
  const BuiltTrack track = Build("day", "hills");
  ASSERT_NE(track.items[0], nullptr);
  const MeshRenderer* torus =
      track.items[0]->transform().Find("Torus")->gameObject().GetComponent<MeshRenderer>();
  EXPECT_GT(torus->glow, 0.0f);
  // Items are indexed in the order of the level file: 0 is the ring and 2 the finish line of the
  // minimal level.
  GameObject* finish = track.items[2];
  ASSERT_NE(finish, nullptr);
  for (const MeshRenderer* r : finish->GetComponentsInChildren<MeshRenderer>(true)) {
    EXPECT_EQ(r->glow, 0.0f) << r->gameObject().name();
  }
}

}  // namespace
}  // namespace game

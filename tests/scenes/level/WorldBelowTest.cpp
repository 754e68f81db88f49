// The city far below: buildings with window rows and roofs, all well under the road.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "scenes/level/LevelLoader.h"
#include "scenes/level/TrackBuilder.h"
#include "tests/scenes/level/LevelTestSupport.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using engine::GameObject;
using engine::MeshRenderer;

// The parameter is the level's look, so the same city is checked by day and by night.
class WorldBelowTest : public ::testing::TestWithParam<const char*> {
 protected:
  engine::test::TestWorld world;
};

TEST_P(WorldBelowTest, TheCityHasWindowsAndRoofsUnderTheRoad) {
  nlohmann::json json = test::MinimalLevel();
  json["look"] = GetParam();
  json["world"] = "city";
  const LevelLoadResult level = ParseLevel(json, "city.json", 0, 3);
  ASSERT_TRUE(level.level) << level.error;
  const BuiltTrack track = BuildTrack(*level.level);
  // The start pose rides a little above the road surface; the 30 m margin below is measured from
  // there.
  const float road = track.vehicleStart.position.y;

  const GameObject* roofs = GameObject::Find("Roofs");
  ASSERT_NE(roofs, nullptr);
  // Read once before the loop, because the colour of the roofs is compared with that of each group
  // of towers in turn.
  const engine::Color roof = roofs->GetComponent<MeshRenderer>()->sharedMaterial()->color();
  for (const char* name : {"Towers 0", "Towers 1", "Towers 2", "Roofs", "Roof Plant"}) {
    const GameObject* part = GameObject::Find(name);
    ASSERT_NE(part, nullptr) << name;
    const MeshRenderer& r = *part->GetComponent<MeshRenderer>();
    EXPECT_LT(r.bounds().max().y, road - 30.0f) << name;
    // rfind with position 0 can match just at the start, so this is a prefix test: the roofs and
    // roof plant get the depth check but skip the facade checks.
    if (std::string(name).rfind("Towers", 0) != 0) continue;
    // Walls carry the facade: glass darker than the wall, and roofs darker than every wall.
    const auto facade = r.sharedMaterial()->mainTexture();
    ASSERT_NE(facade, nullptr) << name;
    // Starts at full brightness and keeps the lowest green value of the texture. A plain bright
    // facade without windows stays near 1 and fails the 0.6 limit.
    float darkest = 1.0f;
    for (int y = 0; y < facade->height(); ++y) {
      for (int x = 0; x < facade->width(); ++x)
        darkest = std::min(darkest, facade->GetPixel(x, y).g);
    }
    EXPECT_LT(darkest, 0.6f) << name;
    EXPECT_LT(roof.grayscale(), r.sharedMaterial()->color().grayscale()) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Looks, WorldBelowTest, ::testing::Values("day", "night"));

}  // namespace
}  // namespace game

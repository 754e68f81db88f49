/*
 * Builds vehicle models without physics or a level and checks what switching on the headlights
 * does to them. The count returned by the call is compared with the renderers that glow, and the
 * light components under the vehicle are inspected, so lamps and light must agree. A bare object
 * covers the case with no lamps.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/TestWorld.h"
#include "vehicles/VehicleHeadlights.h"
#include "vehicles/VehiclePrefabs.h"

namespace game::test {
namespace {

using engine::GameObject;

TEST(VehicleHeadlightsTest, HeadLampsGlowAndOneLightShinesAheadOfTheNose) {
  engine::test::TestWorld world;
  // A garage car, a monster truck and a kids' car: every body style has head lamps.
  for (const bool kids : {false, true}) {
    for (const int index : {0, 2}) {
      SCOPED_TRACE(std::to_string(index) + (kids ? " kids" : ""));
      GameObject& vehicle = GameObject::Create("Vehicle");
      if (kids) {
        BuildKidsVehicleModel(index, vehicle.transform());
      } else {
        BuildVehicleModel(index, vehicle.transform());
      }
      const int lamps = SwitchOnHeadlights(vehicle);
      EXPECT_GE(lamps, 2);
      int glowing = 0;
      for (auto* r : vehicle.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        const bool head = r->sharedMaterial() && r->sharedMaterial()->name() == "Headlight";
        // Checked in both directions: a head lamp that stays dark fails, and so does any other
        // part that glows.
        EXPECT_EQ(r->glow > 0.0f, head) << r->gameObject().name();
        // The bool adds 1 for a head lamp and 0 otherwise.
        glowing += head;
      }
      EXPECT_EQ(glowing, lamps);
      const auto lights = vehicle.GetComponentsInChildren<engine::Light>();
      // Stops the test here on a wrong count, since the next lines index the first light.
      ASSERT_EQ(lights.size(), 1u);
      EXPECT_EQ(lights[0]->type, engine::LightType::Point);
      EXPECT_GT(lights[0]->transform().localPosition().z, 2.0f);  // ahead, over the road
    }
  }
}

TEST(VehicleHeadlightsTest, ABodyWithoutHeadLampsGetsNoLight) {
  engine::test::TestWorld world;
  GameObject& bare = GameObject::Create("Bare");
  EXPECT_EQ(SwitchOnHeadlights(bare), 0);
  EXPECT_TRUE(bare.GetComponentsInChildren<engine::Light>().empty());
}

}  // namespace
}  // namespace game::test

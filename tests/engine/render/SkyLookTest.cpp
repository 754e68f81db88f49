/*
 * Applies the named sky looks and checks that the render settings, the sun light and the next
 * frame's view all take on their values.
 */
#include <gtest/gtest.h>

#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkyLook.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

TEST(SkyLookTest, EachLookSetsSunSkyAndAmbientAndMakesASunWhenThereIsNone) {
  for (const SkyLook& look : SkyLooks()) {
    SCOPED_TRACE(std::string(look.name));
    // A new world for each look, so each starts without a sun and has to make one.
    test::RecordingWorld w;
    test::MakeCamera();
    ASSERT_EQ(RenderSettings::sun(), nullptr);
    // Addresses are compared, so the call must return the table entry itself and not a copy.
    EXPECT_EQ(&ApplyLook(look.name), &look);
    Light* sun = RenderSettings::sun();
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(sun->type, LightType::Directional);
    EXPECT_EQ(&CurrentLook(), &look);
    Color top, horizon, bottom;
    RenderSettings::SkyColors(top, horizon, bottom);
    EXPECT_EQ(horizon, look.skyHorizon);
    EXPECT_EQ(RenderSettings::fogColor(), look.skyHorizon) << "fog melts into the sky";
    w.Frames(1);
    const RenderView& view = test::Null().lastViews().at(0);
    // Both are unit vectors, so a dot product of 1 means the same direction.
    EXPECT_NEAR(Vector3::Dot(view.sunDirection, sun->transform().forward()), 1.0f, 1e-4f);
    EXPECT_EQ(view.ambientGround, look.ambientGround);
    EXPECT_EQ(view.stars, look.stars);
    // Applying another look moves the same sun.
    ApplyLook(look.name == "day" ? "night" : "day");
    // The second look always differs from the first, since "day" is followed by "night" and the
    // others by "day". The unchanged pointer shows that the light was reused.
    EXPECT_EQ(RenderSettings::sun(), sun);
  }
  EXPECT_TRUE(FindSkyLook("night")->lightsOn);
  EXPECT_FALSE(FindSkyLook("day")->lightsOn);
}

TEST(SkyLookTest, AnUnknownLookIsLoggedAndGivesDay) {
  test::RecordingWorld w;
  EXPECT_EQ(ApplyLook("dusk").name, "day");
  EXPECT_EQ(w.log().CountContaining("\"dusk\""), 1);
  EXPECT_EQ(CurrentLook().name, "day");
}

}  // namespace
}  // namespace engine

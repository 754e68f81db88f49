/*
 * Drives the process-wide Application facade through settings placed in BuildSettings and checks
 * what comes out. Settings go in first, then the getters read them back, and ApplySettings carries
 * them into the world's input system and the quality level. Application and BuildSettings hold
 * static state, so the fixture resets both after a test.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/BuildSettings.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"
#include "engine/render/QualitySettings.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

class ApplicationTest : public ::testing::Test {
 protected:
  ~ApplicationTest() override {
    Application::Reset();
    BuildSettings::Reset();
  }
  test::TestWorld w;
};

TEST_F(ApplicationTest, IdentityAndPlatformComeFromTheSettings) {
  BuildSettings::Load({{"application", {{"identifier", "com.example.ramp"}}},
                       {"platform", {{"kind", "touch"}}},
                       {"display", {{"qualityLevel", 2}}}});
  EXPECT_EQ(Application::identifier(), "com.example.ramp");
  EXPECT_EQ(Application::platformKind(), PlatformKind::Touch);
  EXPECT_TRUE(Application::isMobilePlatform());
  Application::ApplySettings(w.world());
  EXPECT_EQ(w.world().Get<InputSystem>().platformKind(), PlatformKind::Touch);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
}

TEST_F(ApplicationTest, UnknownPlatformAndBadQualityFallBack) {
  BuildSettings::Load({{"platform", {{"kind", "console"}}}, {"display", {{"qualityLevel", 9}}}});
  EXPECT_EQ(Application::platformKind(), PlatformKind::Desktop);
  Application::ApplySettings(w.world());
  // 9 lies outside 0-2, so level 1 is used and the log names the rejected value once.
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
  EXPECT_EQ(w.log().CountContaining("display.qualityLevel 9 is not 0-2"), 1);
}

TEST_F(ApplicationTest, FrameCapFollowsTheGameThenTheSettings) {
  // With nothing loaded the cap is 60.
  EXPECT_EQ(Application::effectiveFrameCap(), 60);
  BuildSettings::Set("display.fpsCap", 30);
  EXPECT_EQ(Application::effectiveFrameCap(), 30);
  Application::SetTargetFrameRate(0);
  EXPECT_EQ(Application::effectiveFrameCap(), 0);
  // Any negative rate is stored as -1, which hands the choice back to the settings, here 30; 0
  // above is a real choice.
  Application::SetTargetFrameRate(-5);
  EXPECT_EQ(Application::targetFrameRate(), -1);
  EXPECT_EQ(Application::effectiveFrameCap(), 30);
}

TEST_F(ApplicationTest, QuitEndsTheRun) {
  Application::Quit();
  EXPECT_TRUE(w.world().quitRequested());
}

}  // namespace
}  // namespace engine

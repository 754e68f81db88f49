// The backdrop car behind the main menu: it drives for ever down its leapfrogging road, and its
// camera shows it, in the road's own light, only while the main panel is up.

#include <gtest/gtest.h>

#include <cmath>

#include "cameras/SplashCamera.h"
#include "common/PrefKeys.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/kits/GearedCar.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/storage/PlayerPrefs.h"
#include "scenes/MenuScene.h"
#include "scenes/MenuSceneParts.h"
#include "tests/menus/MenuFixture.h"
#include "tests/support/TestWorld.h"

namespace game::test {
namespace {

using engine::GameObject;

// Steps a bare backdrop drive, without the menu scene, second by second through ten minutes and
// keeps the worst speed, sideways drift and height it sees, so one bad second anywhere in the run
// fails the test.
TEST(MenuBackdrop, TheCarDrivesTenMinutesWithoutStoppingOrLeavingItsRoad) {
  engine::test::TestWorld world;
  GameObject& panel = GameObject::Create("MainPanel");
  const menu::BackdropDrive drive = menu::BuildBackdropDrive(&panel);
  const auto* car = drive.car->GetComponent<engine::GearedCar>();
  const float roadX = drive.car->transform().position().x;
  // The car gets ten seconds to pull away first; otherwise the slowest reading would come from the
  // start and not from the steady drive.
  world.Seconds(10.0f);
  float slowest = 1e9f;
  float widest = 0.0f;
  float lowest = 1e9f;
  float lastZ = drive.car->transform().position().z;
  float travelled = 0.0f;
  for (int second = 10; second < 600; ++second) {
    world.Seconds(1.0f);
    const engine::Vector3 at = drive.car->transform().position();
    slowest = std::min(slowest, car->speed());
    widest = std::max(widest, std::fabs(at.x - roadX));
    lowest = std::min(lowest, at.y);
    // The difference is signed, so any stretch driven backwards is subtracted from the total.
    travelled += at.z - lastZ;
    lastZ = at.z;
  }
  EXPECT_GT(slowest, 60.0f) << "never stopping";
  EXPECT_LT(widest, 6.0f) << "within the rails";
  EXPECT_GT(lowest, 0.3f) << "on the road, not below it";
  // The loop covers seconds 10 to 599, which is 590 steps. At 60 km/h, or 60 / 3.6 = 16.7 m/s,
  // that is about 9,833 metres.
  EXPECT_GT(travelled, 590.0f * 60.0f / 3.6f) << "forwards all along";
}

class MenuBackdropSceneTest : public MenuTest {
 protected:
  MenuBackdropSceneTest() {
    engine::PlayerPrefs::SetInt(PrefKeys::PrivacyPolicy, 1);
    RegisterMenuScene();
    engine::SceneManager::LoadScene(1);
    // The scene's objects are looked up only after two frames, once the load has had time to take
    // effect.
    w.Frames(2);
    splash = GameObject::FindObjectOfType<SplashCamera>();
  }
  SplashCamera* splash = nullptr;
};

TEST_F(MenuBackdropSceneTest, TheBackdropShowsOnlyBehindTheMainPanel) {
  ASSERT_NE(splash, nullptr);
  const float showroomFog = 40.0f;
  EXPECT_TRUE(splash->showing());
  EXPECT_TRUE(splash->GetComponent<engine::Camera>()->enabled());
  EXPECT_GT(engine::RenderSettings::fogEndDistance(), showroomFog);
  // The camera follows the panel's active state as frames run, so each change needs a frame before
  // it is checked.
  splash->panel->SetActive(false);  // another screen took over
  w.Frames(1);
  EXPECT_FALSE(splash->showing());
  EXPECT_FALSE(splash->GetComponent<engine::Camera>()->enabled());
  EXPECT_FLOAT_EQ(engine::RenderSettings::fogEndDistance(), showroomFog);
  splash->panel->SetActive(true);
  w.Frames(1);
  EXPECT_TRUE(splash->showing());
}

}  // namespace
}  // namespace game::test

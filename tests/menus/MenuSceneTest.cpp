/*
 * Loads the menu scene as a player would meet it and checks its garage, panels, buttons and layout
 * from outside, through object names and public fields. The fixtures write the preferences first,
 * load scene 1 and run two frames, because the tests compare what the menu built from those stored
 * values. One fixture also puts a retuned handling file in place before the load, so that the
 * garage's bars can be compared with the ratings worked out from it. Preferences, screen size, the
 * asset folder and the customization manager's instance are shared by the whole process, so what a
 * test changes there must be put back for the next one.
 */
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "common/PrefKeys.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestDriver.h"
#include "garage/CustomizationManager.h"
#include "garage/GarageData.h"
#include "garage/VehicleInfo.h"
#include "garage/VehicleSelection.h"
#include "menus/DailyRewards.h"
#include "menus/MainMenu.h"
#include "scenes/MenuScene.h"
#include "tests/menus/MenuFixture.h"
#include "vehicles/VehiclePrefabs.h"
#include "vehicles/VehicleRatings.h"

namespace game::test {
namespace {

using engine::GameObject;

// Derived fixtures choose the stored steering layout through the constructor argument, since by
// the time their own body runs the scene is already loaded.
class MenuSceneTest : public MenuTest {
 protected:
  /// `carControl`: the stored steering layout when the menu loads.
  explicit MenuSceneTest(int carControl = 0) {
    engine::PlayerPrefs::SetInt(PrefKeys::PrivacyPolicy, 1);
    engine::PlayerPrefs::SetInt(PrefKeys::CarControl, carControl);
    RegisterMenuScene();
    engine::SceneManager::LoadScene(1);
    w.Frames(2);
  }
  // The static pointer would otherwise carry over into the next test and refer to a manager from
  // this test's scene.
  ~MenuSceneTest() override { CustomizationManager::instance = nullptr; }
};

// Scripts and players reach every button by its name.
TEST_F(MenuSceneTest, EveryButtonHasItsOwnName) {
  std::map<std::string, int> names;
  // The true argument includes inactive objects, so buttons on closed panels are counted as well.
  for (auto* button : GameObject::FindObjectsOfType<engine::Button>(true)) {
    ++names[button->gameObject().name()];
  }
  // The lower bound keeps the loop below from passing on a scene that failed to build its buttons.
  EXPECT_GT(names.size(), 100u);
  for (const auto& [name, count] : names) EXPECT_EQ(count, 1) << name;
}

TEST_F(MenuSceneTest, TheGarageHoldsTwentyNineModelsTwentyUnitsApart) {
  auto* garage = GameObject::FindObjectOfType<VehicleSelection>(true);
  ASSERT_NE(garage, nullptr);
  ASSERT_EQ(garage->vehicles.size(), static_cast<std::size_t>(kGarageVehicleCount));
  ASSERT_EQ(garage->prices.size(), static_cast<std::size_t>(kGarageVehicleCount));
  for (int i = 0; i < kGarageVehicleCount; ++i) {
    const engine::GameObject& model = *garage->vehicles[i];
    // Each model hangs under a holder of its own, and the holders hang under objpar. The spacing
    // is on the holder: index 3 stands at x = 60.
    EXPECT_EQ(model.transform().parent()->parent(), &garage->objpar->transform());
    EXPECT_FLOAT_EQ(model.transform().parent()->localPosition().x, 20.0f * i);
    const auto* info = model.GetComponent<VehicleInfo>();
    ASSERT_NE(info, nullptr) << i;
    // File names count from one while the lists count from zero, so index 0 carries vehicle1Data.
    EXPECT_EQ(info->fileName, "vehicle" + std::to_string(i + 1) + "Data");
    EXPECT_FALSE(info->wheelTransforms.empty()) << i;
    EXPECT_TRUE(garage->character[i]) << i;
  }
  ASSERT_NE(CustomizationManager::instance, nullptr);
  EXPECT_EQ(CustomizationManager::instance->vehiclesInfo.size(),
            static_cast<std::size_t>(kGarageVehicleCount));
}

TEST_F(MenuSceneTest, TheMenuOpensOnItsMainPanelAndItsPanelsAreWired) {
  auto* menu = GameObject::FindObjectOfType<MainMenu>();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->mainPanel->activeSelf());
  EXPECT_FALSE(menu->privacypolicy->activeSelf());
  for (const auto& panel :
       {menu->modePanel, menu->vehicleSelectionPanel, menu->Levelselection,
        menu->kidsLevelSelection, menu->storePanel, menu->settingsPanel, menu->dailyrewardp}) {
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->activeSelf()) << panel->name();
  }
  EXPECT_EQ(menu->Tutorial.size(), 3u);
  EXPECT_TRUE(menu->dailyRewards);
}

// The lookup reaches inactive objects, which the tick marks need because one of the two is always
// hidden. The name must exist, since the result is dereferenced on return.
GameObject& Named(const std::string& name) {
  GameObject* object = engine::UiTestDriver::FindByNameIncludingInactive(name);
  EXPECT_NE(object, nullptr) << name;
  return *object;
}

// Invokes the click handlers directly, so it works on a button whose panel is closed and tests the
// wiring without a pointer.
void Press(const std::string& name) {
  Named(name).GetComponent<engine::Button>()->onClick.Invoke();
}

// The settings panel's layout choice writes the key the levels read, and its tick follows it.
TEST_F(MenuSceneTest, TheSettingsPanelChoosesTheSteeringLayout) {
  // The fixture stored layout 0 before the load, so the arrows start out ticked. Both ticks are
  // checked after each press, because lighting one must also put out the other.
  EXPECT_TRUE(Named("ControlArrowsLit").activeSelf());
  EXPECT_FALSE(Named("ControlWheelLit").activeSelf());
  Press("ControlWheel");
  EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::CarControl), 1);
  EXPECT_TRUE(Named("ControlWheelLit").activeSelf());
  EXPECT_FALSE(Named("ControlArrowsLit").activeSelf());
  Press("ControlArrows");
  EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::CarControl), 0);
  EXPECT_TRUE(Named("ControlArrowsLit").activeSelf());
  EXPECT_FALSE(Named("ControlWheelLit").activeSelf());
}

class WheelLayoutMenuSceneTest : public MenuSceneTest {
 protected:
  WheelLayoutMenuSceneTest() : MenuSceneTest(1) {}
};

// Nothing is pressed here: the tick has to come from the stored value 1 at load, a separate path
// from the button handlers tested above.
TEST_F(WheelLayoutMenuSceneTest, AStoredWheelLayoutIsTickedWhenTheMenuLoads) {
  EXPECT_TRUE(Named("ControlWheelLit").activeSelf());
  EXPECT_FALSE(Named("ControlArrowsLit").activeSelf());
}

// A banner 50 pixels high covers 100 canvas units of a 360-pixel screen: the screens give up
// the 50 the layout does not already leave free, and nothing on a tall screen.
TEST_F(MenuSceneTest, TheScreensStayBelowTheBannerOnASmallWindow) {
  const auto& screens = *Named("MenuScreens").GetComponent<engine::RectTransform>();
  EXPECT_EQ(Named("MainPanel").transform().parent(), &Named("MenuScreens").transform());
  // The integer width keeps 16:9: 360 gives 640 and 720 gives 1280. A negative top offset pulls
  // the upper edge down, so -50 leaves 50 canvas units free above the screens.
  for (const auto& [height, top] : {std::pair{360, -50.0f}, std::pair{720, 0.0f}}) {
    engine::Screen::SetResolution(height * 16 / 9, height);
    // The layout answers a new resolution on the next frame, not inside SetResolution.
    w.Frames(1);
    EXPECT_FLOAT_EQ(screens.offsetMax().y, top) << height;
  }
  // The resolution is static and outlives the test, so the default size is put back for whatever
  // runs next.
  engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
}

// The settings, the widest panel, stays whole on a 4:3, a 5:4 and a wide window.
TEST_F(MenuSceneTest, TheSettingsFitWindowsOfEveryShape) {
  // The panel is opened first, so that its box is measured as the player sees it.
  Named("SettingsButton").GetComponent<engine::Button>()->onClick.Invoke();
  w.Frames(1);
  const auto& panel = *Named("SettingsPanelBox").GetComponent<engine::RectTransform>();
  for (const auto& [width, height] :
       {std::pair{1024, 768}, std::pair{1280, 1024}, std::pair{1280, 720}, std::pair{2560, 1080}}) {
    engine::Screen::SetResolution(width, height);
    w.Frames(1);
    // The world rectangle is compared directly with the window's width and height, so all four
    // edges must lie on the screen.
    const engine::Rect r = panel.worldRect();
    EXPECT_GE(r.x, 0.0f) << width << "x" << height;
    EXPECT_LE(r.x + r.width, static_cast<float>(width)) << width << "x" << height;
    EXPECT_GE(r.y, 0.0f) << width << "x" << height;
    EXPECT_LE(r.y + r.height, static_cast<float>(height)) << width << "x" << height;
  }
  engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
}

// The turning model never sweeps through the figure beside it.
TEST_F(MenuSceneTest, EachFigureStandsClearOfItsTurningModel) {
  auto* garage = GameObject::FindObjectOfType<VehicleSelection>(true);
  ASSERT_NE(garage, nullptr);
  for (int i = 0; i < kGarageVehicleCount; ++i) {
    const engine::Vector3 axis = garage->vehicles[i]->transform().position();
    const engine::Vector3 figure = garage->character[i]->transform().position();
    // The distance is taken on the ground plane and leaves height out, since a model turning about
    // its upright axis keeps each point at a fixed radius from it.
    const float clearance = std::hypot(figure.x - axis.x, figure.z - axis.z);
    for (const auto* part :
         garage->vehicles[i]->GetComponentsInChildren<engine::MeshRenderer>(true)) {
      const engine::Bounds box = part->bounds();
      for (const engine::Vector3& corner : {box.min(), box.max()}) {
        // A corner's radius plus a 0.3 margin must stay below the figure's distance. A corner 1
        // across and 2 along lies 2.24 from the axis, so the figure must stand more than 2.54
        // away.
        EXPECT_GT(clearance, std::hypot(corner.x - axis.x, corner.z - axis.z) + 0.3f) << i;
      }
    }
  }
}

// The garage's bars and the upgrade readouts are read off the handling file, so a vehicle
// tuned there shows it in both.
class HandlingFileMenuTest : public MenuTest {
 protected:
  // The order matters: the shipped car is rated while the shipped specs are still loaded, then the
  // asset folder is switched and the specs reread, and only then is the scene built from them.
  HandlingFileMenuTest() {
    const std::filesystem::path shipped = GarageData::DefaultFile().parent_path();
    nlohmann::json tuning = nlohmann::json::parse(std::ifstream(shipped / "vehicles.json"));
    // Only the first vehicle is changed. Its values are scaled from the shipped ones, so the test
    // holds whatever numbers the file contains.
    auto& first = tuning["garage"][0]["tuning"];
    first["engineForce"] = first["engineForce"].get<float>() * 2.0f;
    first["brakeForce"] = first["brakeForce"].get<float>() * 1.5f;
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before the reload reads it.
    std::ofstream(dataDir() / "vehicles.json") << tuning.dump();
    // The whole asset folder setting moves to dataDir(), so the garage data has to be there beside
    // the tuned file.
    std::filesystem::copy_file(shipped / "garage.json", dataDir() / "garage.json");
    shippedBars_ = RateVehicle(GarageVehicleSpec(0).def);
    ::setenv("SKYRAMP_ASSETS", dataDir().c_str(), 1);
    ReloadVehicleSpecs();
    engine::PlayerPrefs::SetInt(PrefKeys::PrivacyPolicy, 1);
    RegisterMenuScene();
    engine::SceneManager::LoadScene(1);
    w.Frames(2);
  }
  ~HandlingFileMenuTest() override {
    CustomizationManager::instance = nullptr;
    ::unsetenv("SKYRAMP_ASSETS");
    // The reload must come after the variable is unset; in the other order the tuned specs would
    // stay loaded for later tests.
    ReloadVehicleSpecs();
  }
  VehicleRatings shippedBars_;
};

TEST_F(HandlingFileMenuTest, TheBarsAndTheUpgradeReadoutsFollowTheHandlingFile) {
  auto* garage = GameObject::FindObjectOfType<VehicleSelection>(true);
  ASSERT_NE(garage, nullptr);
  ASSERT_NE(CustomizationManager::instance, nullptr);
  const auto& specs = CustomizationManager::instance->vehicleSpecification.vehicleSpecs;
  ASSERT_EQ(specs.size(), static_cast<std::size_t>(kGarageVehicleCount));
  for (int i = 0; i < kGarageVehicleCount; ++i) {
    // The expected bars are worked out from the reloaded specs, so the first car is compared with
    // its tuned handling and the others with their shipped one.
    const VehicleRatings bars = RateVehicle(GarageVehicleSpec(i).def);
    EXPECT_FLOAT_EQ(garage->race[i], bars.race) << i;
    EXPECT_FLOAT_EQ(garage->brake[i], bars.brake) << i;
    EXPECT_FLOAT_EQ(garage->handling[i], bars.handling) << i;
    EXPECT_FLOAT_EQ(specs[i].speed, RatingPercent(bars.race)) << i;
    EXPECT_FLOAT_EQ(specs[i].brake, RatingPercent(bars.brake)) << i;
    EXPECT_FLOAT_EQ(specs[i].handling, RatingPercent(bars.handling)) << i;
  }
  // The retuned free car pulls and stops harder, and its bars say so; its grip is unchanged.
  EXPECT_GT(garage->race[0], shippedBars_.race + 0.1f);
  // Agreement with the reloaded specs would also hold if the tuned file had been ignored, so the
  // bars must also have risen above the shipped ones.
  EXPECT_GT(garage->brake[0], shippedBars_.brake + 0.05f);
  EXPECT_FLOAT_EQ(garage->handling[0], shippedBars_.handling);
}

}  // namespace
}  // namespace game::test

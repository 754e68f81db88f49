#include <functional>
#include <string>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "common/PrefKeys.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/SdlEventTranslator.h"
#include "engine/render/Material.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTestDriver.h"
#include "garage/CustomizationManager.h"
#include "garage/VehicleInfo.h"
#include "scenes/Scenes.h"
#include "tests/menus/MenuFixture.h"

namespace game::test {
namespace {

// The menu played with a pad only: SDL's virtual joystick feeds the translator and the input
// system as a plugged-in controller would, and nothing else touches the game.
class MenuByPadTest : public MenuTest {
 protected:
  MenuByPadTest() : translator(w.world()) {
    engine::PlayerPrefs::SetInt(PrefKeys::PrivacyPolicy, 1);
    engine::PlayerPrefs::SetInt(PrefKeys::Tutorial, 1);
    RegisterScenes();
    engine::SceneManager::LoadScene(1);
    const int index = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    EXPECT_GE(index, 0) << SDL_GetError();
    pad = SDL_JoystickOpen(index);
    Pump(5);
  }
  ~MenuByPadTest() override {
    SDL_JoystickClose(pad);
    for (int i = SDL_NumJoysticks() - 1; i >= 0; --i) {
      if (SDL_JoystickIsVirtual(i)) SDL_JoystickDetachVirtual(i);
    }
    CustomizationManager::instance = nullptr;
  }

  void Pump(int frames) {
    for (int i = 0; i < frames; ++i) {
      SDL_JoystickUpdate();
      SDL_Event event;
      while (SDL_PollEvent(&event) != 0) translator.Handle(event);
      w.Frames(1);
    }
  }

  // Pressed for a frame, released, and a few frames for what it opened to settle.
  void Press(SDL_GameControllerButton button) {
    SDL_JoystickSetVirtualButton(pad, button, 1);
    Pump(1);
    SDL_JoystickSetVirtualButton(pad, button, 0);
    Pump(3);
  }

  bool PumpUntil(const std::function<bool()>& done, int frames = 600) {
    for (int i = 0; i < frames && !done(); ++i) Pump(1);
    return done();
  }

  static bool Active(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    return object && object->activeInHierarchy();
  }
  static std::string Focused() {
    auto* navigator = engine::FocusNavigator::current();
    engine::Selectable* focused = navigator ? navigator->focused() : nullptr;
    return focused ? focused->gameObject().name() : "(none)";
  }

  engine::SdlEventTranslator translator;
  SDL_Joystick* pad = nullptr;
};

TEST_F(MenuByPadTest, TheDPadAndAStartACareerLevelAndBGoesBack) {
  ASSERT_TRUE(PumpUntil([] { return Active("MainPanel"); }));
  EXPECT_EQ(Focused(), "PlayButton");
  Press(SDL_CONTROLLER_BUTTON_A);
  ASSERT_TRUE(PumpUntil([] { return Active("ModePanel"); }));
  Pump(2);
  EXPECT_EQ(Focused(), "ModeCareer");
  Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  EXPECT_EQ(Focused(), "ModeFree");
  Press(SDL_CONTROLLER_BUTTON_B);  // the panel's Back
  ASSERT_TRUE(PumpUntil([] { return Active("MainPanel"); }));
  EXPECT_FALSE(Active("ModePanel"));

  Press(SDL_CONTROLLER_BUTTON_A);
  ASSERT_TRUE(PumpUntil([] { return Active("ModePanel"); }));
  Pump(2);
  Press(SDL_CONTROLLER_BUTTON_A);
  ASSERT_TRUE(PumpUntil([] { return Active("VehicleSelectionPanel"); }));
  EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::Mode), 0);
  Pump(2);
  EXPECT_EQ(Focused(), "ContinueButton");
  Press(SDL_CONTROLLER_BUTTON_A);
  ASSERT_TRUE(PumpUntil([] { return Active("levelSelection"); }));
  Pump(2);
  EXPECT_EQ(Focused(), "CareerLevel1");
  Press(SDL_CONTROLLER_BUTTON_A);
  ASSERT_TRUE(PumpUntil([] { return engine::SceneManager::GetActiveScene().buildIndex == 2; }));
  EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::LevelNo), 0);
  EXPECT_EQ(w.log().CountContaining("Level career_00.json"), 1);
}

// Nothing to go back to from the main menu: B only points at Exit, and A there quits.
TEST_F(MenuByPadTest, OnTheMainMenuBPointsAtExitWithoutQuitting) {
  ASSERT_TRUE(PumpUntil([] { return Active("MainPanel"); }));
  Press(SDL_CONTROLLER_BUTTON_B);
  EXPECT_EQ(Focused(), "ExitButton");
  Press(SDL_CONTROLLER_BUTTON_B);
  EXPECT_EQ(Focused(), "ExitButton");
  EXPECT_FALSE(w.world().quitRequested());
  Press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_TRUE(w.world().quitRequested());
}

// The garage's paint picker by pad: the d-pad moves its marker and repaints the car; B is the
// panel's Back, which puts the paint back.
TEST_F(MenuByPadTest, TheDPadRepaintsTheCarAndBPutsThePaintBack) {
  ASSERT_TRUE(PumpUntil([] { return Active("MainPanel"); }));
  for (const char* step : {"PlayButton", "ModeCareer", "CustomizeButton", "OpenPaint"}) {
    ASSERT_TRUE(PumpUntil([step] { return Active(step); })) << step;
    Pump(2);
    ASSERT_TRUE(engine::UiTestDriver::Click(step)) << step;
    Pump(3);
  }
  ASSERT_TRUE(PumpUntil([] { return Active("BodyPaintPanel"); }));
  Pump(2);
  EXPECT_EQ(Focused(), "PaintPicker");
  const VehicleInfo* info = CustomizationManager::instance->CurrentInfo();
  ASSERT_TRUE(info && info->bodyMat);
  const engine::Color before = info->bodyMat->color();
  Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);  // after the pointer, the first press shows the ring
  Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  EXPECT_EQ(Focused(), "PaintPicker");
  const engine::Color darker = info->bodyMat->color();
  EXPECT_LT(darker.r + darker.g + darker.b, before.r + before.g + before.b);
  Press(SDL_CONTROLLER_BUTTON_B);
  ASSERT_TRUE(PumpUntil([] { return !Active("BodyPaintPanel"); }));
  EXPECT_EQ(info->bodyMat->color(), before);
}

}  // namespace
}  // namespace game::test

// A career level played with a pad only: SDL's virtual joystick feeds the translator, the input
// system and the level as a plugged-in controller would, from the trigger to the pause panel.

#include <functional>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "common/PrefKeys.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/kits/WheeledVehicle.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/SdlEventTranslator.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "menus/MainMenu.h"
#include "scenes/GameplayScene.h"
#include "tests/levelplay/LevelFixture.h"
#include "vehicles/VehicleNitro1.h"

namespace game::test {
namespace {

using engine::Vector3;

constexpr Sint16 kFull = 32767;

class LevelByPadTest : public LevelTest {
 protected:
  LevelByPadTest() : translator(w().world()) {
    // A pad with motors: what the game asks of them is kept.
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.userdata = &rumbles;
    desc.Rumble = [](void* userdata, Uint16 low, Uint16 /*high*/) {
      if (low > 0) static_cast<std::vector<float>*>(userdata)->push_back(low / 65535.0f);
      return 0;
    };
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    EXPECT_GE(index, 0) << SDL_GetError();
    pad = SDL_JoystickOpen(index);
  }
  ~LevelByPadTest() override {
    SDL_JoystickClose(pad);
    for (int i = SDL_NumJoysticks() - 1; i >= 0; --i) {
      if (SDL_JoystickIsVirtual(i)) SDL_JoystickDetachVirtual(i);
    }
  }

  void Pump(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      SDL_JoystickUpdate();
      SDL_Event event;
      while (SDL_PollEvent(&event) != 0) translator.Handle(event);
      w().Frames(1);
      translator.PlayRumble();  // as the windowed loop does after each frame
    }
  }
  bool PumpUntil(const std::function<bool()>& done, int frames = 900) {
    for (int i = 0; i < frames && !done(); ++i) Pump();
    return done();
  }
  GameManager* Load(int level) {
    SetPref(PrefKeys::Mode, 0);
    SetPref(PrefKeys::LevelNo, level);
    RegisterGameplayScene();
    engine::SceneManager::Register({1, {"MainMenu"}, [] {}});
    engine::SceneManager::LoadScene(2);
    Pump(2);
    return GameManager::instance;
  }
  static std::string Focused() {
    const auto* navigator = engine::FocusNavigator::current();
    const engine::Selectable* focused = navigator ? navigator->focused() : nullptr;
    return focused ? focused->gameObject().name() : "(none)";
  }
  void Press(SDL_GameControllerButton button) {
    SDL_JoystickSetVirtualButton(pad, button, 1);
    Pump();
    SDL_JoystickSetVirtualButton(pad, button, 0);
    Pump(3);
  }

  engine::SdlEventTranslator translator;
  SDL_Joystick* pad = nullptr;
  std::vector<float> rumbles;  // strengths the pad's motors were asked for
};

TEST_F(LevelByPadTest, TriggerStickNitroAndPauseDriveACareerLevel) {
  GameManager* gm = Load(5);  // a level with nitro bottles on its road
  ASSERT_NE(gm, nullptr);
  ASSERT_EQ(translator.gamepads().count(), 1);
  ASSERT_TRUE(PumpUntil([gm] { return gm->DrivingControlsShown() && gm->vehicleObj; }));
  engine::Transform& car = gm->vehicleObj->transform();
  const auto* wheels = gm->vehicleObj->GetComponent<engine::WheeledVehicle>();
  ASSERT_NE(wheels, nullptr);

  // The right trigger: the car pulls away along its nose.
  const Vector3 start = car.position();
  const Vector3 ahead = car.forward();
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, kFull);
  Pump(90);
  EXPECT_GT(wheels->speed(), 20.0f);
  EXPECT_GT(Vector3::Dot(car.position() - start, ahead), 5.0f);

  // A bottle on the road ahead offers the nitro; B fires it and it drains the bar.
  engine::GameObject* bottle = engine::GameObject::FindWithTag("Nitor");
  ASSERT_NE(bottle, nullptr);
  bottle->transform().SetPosition(car.position() + car.forward() * 8.0f);
  ASSERT_TRUE(PumpUntil([gm] { return gm->nosbtn->activeInHierarchy(); }, 60));
  EXPECT_FALSE(VehicleNitro1::NitroClicked);
  const float fullBar = gm->Nosbar->fillAmount();
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_B, 1);
  Pump(15);
  EXPECT_TRUE(VehicleNitro1::NitroClicked);
  EXPECT_LT(gm->Nosbar->fillAmount(), fullBar);
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_B, 0);
  Pump(2);
  EXPECT_FALSE(VehicleNitro1::NitroClicked);

  // The stick pushed right: the nose swings right.
  const Vector3 before = car.forward();
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, kFull);
  Pump(20);
  EXPECT_GT(Vector3::SignedAngle(before, car.forward(), Vector3::up()), 3.0f);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 0);

  // Start pauses the level with the car where it is; B is the pause panel's Resume.
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
  Press(SDL_CONTROLLER_BUTTON_START);
  ASSERT_TRUE(gm->pausePanel->activeInHierarchy());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
  const Vector3 paused = car.position();
  Pump(30);
  EXPECT_EQ(car.position(), paused);
  Press(SDL_CONTROLLER_BUTTON_B);
  EXPECT_FALSE(gm->pausePanel->activeInHierarchy());
  EXPECT_TRUE(gm->DrivingControlsShown());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  Pump(5);
  EXPECT_NE(car.position(), paused) << "the car rolls on";
}

// The end-of-level screens have no Back: A takes the way on that is focused, B leaves for the
// menu as HOME does.
TEST_F(LevelByPadTest, TheEndOfLevelScreensStartOnTheWayOnAndBLeavesForTheMenu) {
  const struct {
    const char* name;
    void (*end)(GameManager&);
    const char* focused;
  } cases[] = {
      {"complete", [](GameManager& gm) { gm.MissionComplete(); }, "NextButton"},
      {"failed", [](GameManager& gm) { gm.MissionFail(GameManager::FailCause::Hurdle); },
       "FailRestartButton"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameManager* gm = Load(0);
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(PumpUntil([gm] { return gm->DrivingControlsShown(); }));
    c.end(*gm);
    ASSERT_TRUE(PumpUntil([&c] { return Focused() == c.focused; }, 600)) << Focused();
    Press(SDL_CONTROLLER_BUTTON_B);
    ASSERT_TRUE(
        PumpUntil([] { return engine::SceneManager::GetActiveScene().name == "MainMenu"; }, 120));
  }
}

// The pad's motors answer a hard landing and a crash, and stay quiet while the car just drives.
TEST_F(LevelByPadTest, ThePadRumblesOnAHardLandingAndACrashNotWhileDriving) {
  GameManager* gm = Load(5);
  ASSERT_NE(gm, nullptr);
  ASSERT_TRUE(PumpUntil([gm] { return gm->DrivingControlsShown() && gm->vehicleObj; }));
  engine::Transform& car = gm->vehicleObj->transform();
  auto* body = gm->vehicleObj->GetComponent<engine::Rigidbody>();
  ASSERT_NE(body, nullptr);
  Press(SDL_CONTROLLER_BUTTON_A);  // the pad in use drives, and rumbles
  Pump(30);

  // Dropped from 8 m: the suspension spreads the stop over several steps.
  car.SetPosition(car.position() + Vector3(0.0f, 8.0f, 0.0f));
  body->SetVelocity(Vector3::zero());
  ASSERT_TRUE(PumpUntil([this] { return !rumbles.empty(); }, 120)) << "no rumble on landing";
  EXPECT_GT(rumbles[0], 0.2f);
  EXPECT_LT(rumbles[0], 0.8f);

  // Full throttle along the road: nothing.
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, kFull);
  Pump(90);
  EXPECT_EQ(rumbles.size(), 1u);
  // Hard right at speed, into the side of the road.
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, kFull);
  ASSERT_TRUE(PumpUntil([this] { return rumbles.size() == 2; }, 120)) << "no rumble on a crash";
  EXPECT_GT(rumbles[1], 0.3f);
}

}  // namespace
}  // namespace game::test

/*
 * Checks gamepad handling from SDL's device events to the values the game reads through Input. A
 * test sets axes and buttons on a virtual joystick, then calls Pump, which moves the state through
 * SDL and the translator and runs one frame. Until Pump has run, Input does not show the change.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/input/Input.h"
#include "engine/platform/SdlEventTranslator.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

// Pads attached through SDL's virtual joystick, so the whole path runs headless: SDL's mapping,
// the hot-plug events, the translator and the input system the game reads.
class SdlGamepadsTest : public ::testing::Test {
 protected:
  SdlGamepadsTest() : translator(w.world()) {}
  ~SdlGamepadsTest() override {
    // Handles are closed before their devices are detached. The loop below counts down because
    // detaching a device shifts the indexes of those after it.
    for (SDL_Joystick* stick : sticks) SDL_JoystickClose(stick);
    for (int i = SDL_NumJoysticks() - 1; i >= 0; --i) {
      if (SDL_JoystickIsVirtual(i)) SDL_JoystickDetachVirtual(i);
    }
  }

  SDL_Joystick* Attach() {
    const int index = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    EXPECT_GE(index, 0) << SDL_GetError();
    // The index only opens the device; the handle is what the virtual axis and button calls need.
    // The Pump that follows delivers the connect event.
    SDL_Joystick* stick = SDL_JoystickOpen(index);
    sticks.push_back(stick);
    Pump();
    return stick;
  }

  void Pump() {
    // The update turns the set state into events, so it must come before the queue is drained.
    SDL_JoystickUpdate();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) translator.Handle(event);
    w.Frames(1);
  }

  test::TestWorld w;
  test::LogCapture log;
  // Must stay below w, since it is constructed from the world.
  SdlEventTranslator translator;
  std::vector<SDL_Joystick*> sticks;
};

TEST_F(SdlGamepadsTest, AVirtualPadDrivesAndIsNoticedComingAndGoing) {
  SDL_Joystick* pad = Attach();
  ASSERT_EQ(translator.gamepads().count(), 1);
  EXPECT_EQ(log.CountContaining("Gamepad connected: "), 1);

  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  // -16384 is half of the 32768 steps on the negative side, hence -0.5.
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, -16384);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -32768);  // pushed up
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_B, 1);
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, 1);
  Pump();
  EXPECT_NEAR(Input::GetPadAxis(PadAxis::RightTrigger), 1.0f, 0.01f);
  EXPECT_NEAR(Input::GetPadAxis(PadAxis::LeftX), -0.5f, 0.01f);
  // SDL counts down as positive and Input counts up as positive, so -32768 reads as 1.
  EXPECT_NEAR(Input::GetPadAxis(PadAxis::LeftY), 1.0f, 0.01f);
  EXPECT_TRUE(Input::GetPadButton(PadButton::B));
  EXPECT_TRUE(Input::GetPadButtonDown(PadButton::Start));
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, 0);
  Pump();
  EXPECT_FALSE(Input::GetPadButton(PadButton::Start));

  // Pulled while held: nothing stays pressed.
  SDL_JoystickClose(pad);
  // The pad is closed already; emptying the list keeps the destructor from closing it twice.
  sticks.clear();
  SDL_JoystickDetachVirtual(0);
  Pump();
  Pump();
  EXPECT_EQ(translator.gamepads().count(), 0);
  EXPECT_EQ(log.CountContaining("Gamepad disconnected: "), 1);
  EXPECT_FLOAT_EQ(Input::GetPadAxis(PadAxis::RightTrigger), 0.0f);
  EXPECT_FALSE(Input::GetPadButton(PadButton::B));
}

TEST_F(SdlGamepadsTest, TheLastPadUsedDrives) {
  SDL_Joystick* first = Attach();
  SDL_Joystick* second = Attach();
  ASSERT_EQ(translator.gamepads().count(), 2);

  SDL_JoystickSetVirtualAxis(first, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  Pump();
  EXPECT_NEAR(Input::GetPadAxis(PadAxis::RightTrigger), 1.0f, 0.01f);

  // The other pad pressing a button takes over; the first one's trigger no longer counts.
  SDL_JoystickSetVirtualButton(second, SDL_CONTROLLER_BUTTON_A, 1);
  Pump();
  EXPECT_TRUE(Input::GetPadButton(PadButton::A));
  // The first trigger is still held at 32767, but values of the two pads are not merged.
  EXPECT_FLOAT_EQ(Input::GetPadAxis(PadAxis::RightTrigger), 0.0f);
}

}  // namespace
}  // namespace engine

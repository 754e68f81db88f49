/*
 * Feeds hand-made SDL events to the translator and checks the resulting engine input after a world
 * frame. Key, pointer and touch state is read once `w.Frames(1)` has run, whereas pause and quit
 * requests show on the world as soon as `Handle` returns. Expected positions depend on the sizes
 * given to `SetSizes`, with SDL's downward y turned into the engine's upward y. No window is
 * opened, because the translator needs just the events, the sizes and the world.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_touch.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/SdlEventTranslator.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

// Zero-initialises the event so that fields a test does not set have a known value. A nonzero
// `repeat` is how SDL marks a key-down generated by holding the key.
SDL_Event Key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat;
  return e;
}
// `which` names the source device; SDL puts `SDL_TOUCH_MOUSEID` there for mouse events it
// synthesises from a touch.
SDL_Event Motion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.which = which;
  return e;
}
SDL_Event Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.x = x;
  e.button.y = y;
  e.button.button = button;
  return e;
}
// SDL gives finger positions as fractions of the window, 0 to 1 with y downwards, unlike the mouse
// events above, which use window coordinates.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}
SDL_Event WindowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

// Keeps the notifications in order, so a doubled pause shows up as an extra entry.
class PauseRecorder : public Component {
 public:
  std::vector<bool> calls;
  void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

class SdlEventTranslatorTest : public ::testing::Test {
 protected:
  // Window size and pixel size are equal here, so one window point is one pixel unless a test
  // calls `SetSizes` again.
  SdlEventTranslatorTest() : translator(w.world()) { translator.SetSizes(1280, 720, 1280, 720); }

  // Drops the action that `Handle` returns; tests that care about it call `Handle` directly.
  void Send(const SDL_Event& event) { translator.Handle(event); }

  // Must stay declared before `translator`, which is constructed from this world.
  test::TestWorld w;
  SdlEventTranslator translator;
};

TEST_F(SdlEventTranslatorTest, KeysGoDownAndUpIgnoringRepeats) {
  Send(Key(SDL_KEYDOWN, SDLK_RETURN));
  w.Frames(1);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
  // The key is still held, so the repeat must leave `GetKey` true without raising `GetKeyDown`
  // again.
  Send(Key(SDL_KEYDOWN, SDLK_RETURN, 1));
  w.Frames(1);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return)) << "an auto-repeat is not a new press";
  EXPECT_TRUE(Input::GetKey(KeyCode::Return));
  Send(Key(SDL_KEYUP, SDLK_RETURN));
  w.Frames(1);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Return));
  EXPECT_FALSE(Input::GetKey(KeyCode::Return));
}

TEST_F(SdlEventTranslatorTest, F11AsksForFullscreenAndStillReachesTheGame) {
  // The translator does not switch modes itself but returns an action for its caller. The same
  // event is also recorded as a key press, which the last check confirms.
  EXPECT_EQ(translator.Handle(Key(SDL_KEYDOWN, SDLK_F11)),
            SdlEventTranslator::Action::ToggleFullscreen);
  EXPECT_EQ(translator.Handle(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED)),
            SdlEventTranslator::Action::Resized);
  w.Frames(1);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::F11));
}

TEST_F(SdlEventTranslatorTest, MouseIsThePointerWithTheOriginAtTheBottomLeft) {
  Send(Motion(100, 20));
  w.Frames(1);
  EXPECT_FLOAT_EQ(Input::mousePosition().x, 100.5f);
  // The half is the centre of the pixel: 20 down from the top becomes 20.5, and 720 - 20.5 = 699.5
  // up from the bottom.
  EXPECT_FLOAT_EQ(Input::mousePosition().y, 720.0f - 20.5f);
  // In SDL terms y falls from 20 to 10, which is upwards on screen, so the axis must come out
  // positive.
  Send(Motion(110, 10));
  w.Frames(1);
  EXPECT_GT(Input::GetAxisRaw("Mouse X"), 0.0f);
  EXPECT_GT(Input::GetAxisRaw("Mouse Y"), 0.0f) << "moving up the window is +y";
}

TEST_F(SdlEventTranslatorTest, HighDpiWindowsScalePointsToPixels) {
  translator.SetSizes(640, 360, 1280, 720);
  Send(Motion(320, 180));
  w.Frames(1);
  // Each point is two pixels wide. The half is added before scaling: (320 + 0.5) * 2 = 641, and
  // (180 + 0.5) * 2 = 361 from the top.
  EXPECT_FLOAT_EQ(Input::mousePosition().x, 641.0f);
  EXPECT_FLOAT_EQ(Input::mousePosition().y, 720.0f - 361.0f);
}

TEST_F(SdlEventTranslatorTest, HeldLeftButtonIsOneTouch) {
  Send(Button(SDL_MOUSEBUTTONDOWN, 200, 300));
  w.Frames(1);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  // With no finger down, the held left button alone is reported as a touch, so code that reads
  // touches also works with a mouse.
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_FLOAT_EQ(Input::GetTouch(0).position.y, 720.0f - 300.5f);
  Send(Button(SDL_MOUSEBUTTONUP, 200, 300));
  w.Frames(1);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  Send(Button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT));
  w.Frames(1);
  // SDL numbers the right button 3, while the engine's index for it is 1.
  EXPECT_TRUE(Input::GetMouseButton(1));
}

TEST_F(SdlEventTranslatorTest, WheelFeedsTheScrollAxis) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.preciseY = 1.0f;
  // A flipped direction means SDL reports the opposite sign, so +1 has to arrive as -1.
  e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  Send(e);
  w.Frames(1);
  EXPECT_FLOAT_EQ(Input::mouseScrollDelta().y, -1.0f);
  EXPECT_NE(Input::GetAxisRaw("Mouse ScrollWheel"), 0.0f);
}

TEST_F(SdlEventTranslatorTest, FingersAreTouchesAndTheirMouseEchoIsIgnored) {
  Send(Finger(SDL_FINGERDOWN, 77, 0.25f, 0.75f));
  // The echo of a finger that is already tracked. If it were taken as real movement, the pointer
  // would be at x = 900.5, which is checked below.
  Send(Motion(900, 900, SDL_TOUCH_MOUSEID));
  w.Frames(1);
  ASSERT_EQ(Input::touchCount(), 1);
  const Touch t = Input::GetTouch(0);
  EXPECT_NE(t.fingerId, Touch::kMouseFingerId);
  EXPECT_FLOAT_EQ(t.position.x, 320.0f);
  // 0.75 of 720 is 540 from the top, so 180 from the bottom. Fractions get no half-pixel offset,
  // so x is exactly 0.25 * 1280 = 320.
  EXPECT_FLOAT_EQ(t.position.y, 180.0f);
  EXPECT_NE(Input::mousePosition().x, 900.5f);
  Send(Finger(SDL_FINGERMOTION, 77, 0.5f, 0.5f));
  w.Frames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  Send(Finger(SDL_FINGERUP, 77, 0.5f, 0.5f));
  Send(Finger(SDL_FINGERUP, 78, 0.5f, 0.5f));  // never went down: ignored
  w.Frames(1);
  // A lifted finger is still listed for one frame, in phase `Ended`; the unknown finger 78 adds no
  // second entry.
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(SdlEventTranslatorTest, FocusLossPausesOnceAndRegainResumes) {
  auto& recorder = GameObject::Create("r").AddComponent<PauseRecorder>();
  w.Frames(1);
  Send(Key(SDL_KEYDOWN, SDLK_w));
  w.Frames(1);
  ASSERT_TRUE(Input::GetKey(KeyCode::W));

  Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));  // already focused: nothing
  Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  // Checked before any frame runs: the pause takes effect inside `Handle`.
  EXPECT_TRUE(w.world().applicationPaused());
  w.Frames(1);
  EXPECT_FALSE(Input::GetKey(KeyCode::W)) << "held keys are let go when focus goes";
  Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  EXPECT_FALSE(w.world().applicationPaused());
  // Two losses and two gains were sent, but just one of each changed the state, so exactly one
  // pair is recorded.
  EXPECT_EQ(recorder.calls, (std::vector<bool>{true, false}));
}

TEST_F(SdlEventTranslatorTest, CloseRequestsQuit) {
  SDL_Event e{};
  e.type = SDL_QUIT;
  Send(e);
  EXPECT_TRUE(w.world().quitRequested());
}

}  // namespace
}  // namespace engine

/*
 * Opens real window loops over a test world and checks what a frame sees of them: its time step,
 * the screen size, display choices and a request to quit. The fixture picks the drivers through
 * the environment before a test body opens a window, and Open ties the loop to the fixture's
 * world. Tests then drive it with Run, checking inside the per-frame hook or after Run has
 * returned.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Display.h"
#include "engine/platform/Screenshot.h"
#include "engine/platform/WindowedLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

// SDL's offscreen driver renders real GL without any display, so the window path runs here too.
class WindowedLoopTest : public ::testing::Test {
 protected:
  WindowedLoopTest() {
    // The last argument overwrites a value already set, so a developer's own desktop driver is not
    // picked up.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);  // OpenAL's silent device: no sound card needed
  }
  ~WindowedLoopTest() override {
    // Display's choices are static, so fullscreen or vsync set by one test would otherwise carry
    // over into the next.
    Display::Reset();
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("ALSOFT_DRIVERS");
  }

  // Returns null after recording the reason. ADD_FAILURE does not stop the test, so callers must
  // assert on the result before using it.
  std::unique_ptr<WindowedLoop> Open(WindowSettings settings = {}) {
    std::string error;
    auto loop = WindowedLoop::Create(w.world(), settings, error);
    if (!loop) ADD_FAILURE() << "no window: " << error;
    return loop;
  }

  test::TestWorld w;
};

TEST_F(WindowedLoopTest, RunsMeasuredFramesWithTheGlRendererAndPutsTheNullOneBack) {
  GameObject& camera = GameObject::Create("Camera");
  camera.SetTag("MainCamera");
  camera.AddComponent<Camera>();
  {
    // The loop lives in this inner block so that it is destroyed before the check on the backend's
    // name below.
    auto loop = Open({640, 360, false, false, "test"});
    ASSERT_TRUE(loop);
    EXPECT_EQ(loop->window().videoDriver(), "offscreen");
    EXPECT_EQ(w.world().Get<Renderer>().backend().name(), "gl");
    EXPECT_EQ(Screen::width(), 640);
    EXPECT_EQ(Screen::height(), 360);

    int hooks = 0;
    EXPECT_EQ(loop->Run(5,
                        [&hooks](float seconds) {
                          EXPECT_GT(seconds, 0.0f);
                          EXPECT_LE(seconds, 0.1f);
                          ++hooks;
                        }),
              5);
    EXPECT_EQ(hooks, 5);
    EXPECT_EQ(loop->timer().workMilliseconds().size(), 5u);

    const FrameCapture frame = w.world().Get<Renderer>().ReadPixels();
    EXPECT_EQ(frame.width, 640);
    EXPECT_EQ(frame.height, 360);
    EXPECT_FALSE(frame.empty());
    const auto path = std::filesystem::temp_directory_path() / "skyramp_loop_shot.png";
    EXPECT_TRUE(Screenshot::Capture(path));
    // Only rules out an empty or stub file; the picture's content is not compared.
    EXPECT_GT(std::filesystem::file_size(path), 100u);
    std::filesystem::remove(path);
  }
  EXPECT_EQ(w.world().Get<Renderer>().backend().name(), "null")
      << "the GL backend goes before its context";
}

// A fullscreen or vsync choice made during a frame reaches the window before the next one, and
// the frame's size follows, there and back (the window's own size is given back even where no
// window manager would: the offscreen driver, Xvfb).
TEST_F(WindowedLoopTest, TheDisplaysChoicesReachTheWindowBetweenFrames) {
  Display::SetVSync(false);
  auto loop = Open({320, 240, false, false, "test"});
  ASSERT_TRUE(loop);
  int frame = 0;
  bool fullscreenSeen = false;
  loop->Run(4, [&](float) {
    if (frame == 1) fullscreenSeen = loop->window().fullscreen();
    if (frame == 2) {
      EXPECT_TRUE(loop->window().fullscreen()) << "applied before this frame";
      int width = 0, height = 0;
      loop->window().GetDrawableSize(width, height);
      EXPECT_EQ(Screen::width(), width) << "the frame follows the new size";
    }
    // Comes after the checks, so frame 0 makes the choice and frame 1 is the first that can see
    // it.
    if (frame == 0) {
      Display::SetFullScreen(true);
      Display::SetVSync(true);
    }
    ++frame;
  });
  EXPECT_TRUE(fullscreenSeen);
  EXPECT_TRUE(Display::fullScreen());
  Display::SetFullScreen(false);
  // The same loop runs again, which gives the choice made between runs a frame boundary to be
  // applied at.
  loop->Run(2);
  EXPECT_FALSE(loop->window().fullscreen());
  EXPECT_EQ(Screen::width(), 320) << "the window got its own size back";
}

TEST_F(WindowedLoopTest, QuitFromTheHookEndsTheRunBeforeItsFrame) {
  auto loop = Open({320, 240, false, false, "test"});
  ASSERT_TRUE(loop);
  int hooks = 0;
  // With nullopt there is no frame limit, so only the quit ends the run. The third hook call asks
  // for it and its frame is not counted: three calls, two frames.
  const long long frames = loop->Run(std::nullopt, [this, &hooks](float) {
    if (++hooks == 3) w.world().RequestQuit();
  });
  EXPECT_EQ(frames, 2);
}

}  // namespace
}  // namespace engine

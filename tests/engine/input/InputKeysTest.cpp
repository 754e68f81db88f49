/*
 * Injects key, button and touch events into the input system, runs frames and compares what Input
 * reports in each. A KeyWatcher polls one key per Update and writes a letter, so a press becomes a
 * string such as ".DHHU.". Injected events wait in a queue until a frame applies them, and a
 * second change to the same key waits for a later frame, so a short press is not lost.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "tests/engine/input/InputTestSupport.h"

namespace engine::test {
namespace {

// What the game's code sees of one key in Update, one letter per frame: D down (held too),
// H held, U up, . nothing.
struct KeyWatcher : Component {
  KeyCode key = KeyCode::None;
  std::string frames;
  void Update() override {
    if (Input::GetKeyDown(key)) {
      // '?' records a contradiction, such as a key that went down but does not read as held, and
      // makes the string comparison fail.
      frames += Input::GetKey(key) ? 'D' : '?';
    } else if (Input::GetKeyUp(key)) {
      frames += Input::GetKey(key) ? '?' : 'U';
    } else {
      frames += Input::GetKey(key) ? 'H' : '.';
    }
  }
};

class InputKeysTest : public InputTest {
 protected:
  KeyWatcher& Watch(KeyCode key) {
    auto& watcher = GameObject::Create("watcher").AddComponent<KeyWatcher>();
    watcher.key = key;
    return watcher;
  }
};

TEST_F(InputKeysTest, DownHeldUpEachSeenInTheirOwnFrame) {
  KeyWatcher& w = Watch(KeyCode::Return);
  Frames(1);
  input().KeyDown(KeyCode::Return);
  Frames(3);
  input().KeyUp(KeyCode::Return);
  Frames(2);
  // One frame runs before the press, three after it (D, H, H) and two after the release (U, .).
  EXPECT_EQ(w.frames, ".DHHU.");
}

TEST(InputKeyFrames, EventsOfOneFrameKeepEveryChangeVisible) {
  struct Case {
    const char* name;
    std::vector<bool> downs;  // true = KeyDown, false = KeyUp, all injected before one frame
    std::string expected;
  };
  // Each real change takes a frame of its own: down, up, down gives D, U, D and then H. A repeated
  // down changes nothing, so it neither delays the queue nor gives a second D.
  const Case cases[] = {
      {"down and up", {true, false}, "DU.."},
      {"down, up, down", {true, false, true}, "DUDH"},
      {"up of a key never down", {false}, "...."},
      {"repeated down", {true, true}, "DHHH"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld fresh;
    InputSystem& in = fresh.world().Get<InputSystem>();
    auto& w = GameObject::Create("watcher").AddComponent<KeyWatcher>();
    w.key = KeyCode::C;
    for (bool down : c.downs) down ? in.KeyDown(KeyCode::C) : in.KeyUp(KeyCode::C);
    fresh.Frames(4);
    EXPECT_EQ(w.frames, c.expected);
  }
}

// A's release cannot share a frame with A's press, so it waits, and B's press queued behind it
// waits too. The second frame then applies both, since they concern different keys.
TEST_F(InputKeysTest, AnEventWaitingForTheNextFrameHoldsBackLaterOnesInOrder) {
  input().KeyDown(KeyCode::A);
  input().KeyUp(KeyCode::A);
  input().KeyDown(KeyCode::B);
  Frames(1);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
  EXPECT_FALSE(Input::GetKey(KeyCode::B));
  Frames(1);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::B));
  EXPECT_EQ(input().pendingEventCount(), 0u);
}

TEST_F(InputKeysTest, AnyKeyCoversKeysAndMouseButtons) {
  Frames(1);
  EXPECT_FALSE(Input::anyKey());
  input().PointerDown(1);
  Frames(1);
  EXPECT_TRUE(Input::anyKeyDown());
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_TRUE(Input::GetKey(KeyCode::Mouse1));
  input().KeyDown(KeyCode::N);
  Frames(1);
  EXPECT_TRUE(Input::anyKeyDown());
  Frames(1);
  EXPECT_TRUE(Input::anyKey());
  EXPECT_FALSE(Input::anyKeyDown());
}

TEST_F(InputKeysTest, ReleaseAllLiftsEverythingHeld) {
  input().KeyDown(KeyCode::W);
  input().PointerDown(0);
  input().TouchBegin(3, {10, 10});
  Frames(1);
  input().ReleaseAll();
  Frames(1);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::anyKey());
  // The finger comes first although the mouse was pressed before it. ReleaseAll cancels fingers
  // but ends the mouse touch normally.
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);  // the mouse
  Frames(1);
  EXPECT_EQ(Input::touchCount(), 0);
}

// 5000 is far beyond the codes, 200 is a value without a key, and there is no button 9. Each
// injection logs one line, hence 3, and nothing stays queued.
TEST_F(InputKeysTest, BadKeysAndButtonsAreLoggedAndIgnored) {
  input().KeyDown(static_cast<KeyCode>(5000));
  input().KeyDown(static_cast<KeyCode>(200));
  input().PointerDown(9);
  Frames(1);
  EXPECT_FALSE(Input::anyKey());
  EXPECT_FALSE(Input::GetMouseButton(9));
  EXPECT_FALSE(Input::GetKey(static_cast<KeyCode>(-4)));
  EXPECT_EQ(world_.log().CountContaining("Input: ignored unknown"), 3);
  EXPECT_EQ(input().pendingEventCount(), 0u);
}

TEST(InputWithoutWorld, ReadsAsNothingPressed) {
  // Stops here if an earlier test left a world current, since the reads below would then prove
  // nothing.
  ASSERT_EQ(World::CurrentOrNull(), nullptr);
  EXPECT_FALSE(Input::GetKey(KeyCode::A));
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::touchSupported());
}

}  // namespace
}  // namespace engine::test

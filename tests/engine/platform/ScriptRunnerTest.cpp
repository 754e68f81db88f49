/*
 * Plays parsed scripts against a test world and checks what reaches the game: clicks, keys, drags,
 * pauses and preferences. BeforeFrame runs the due steps ahead of a world frame, the frame then
 * consumes the input they produced, and RunEnded settles whatever step is still open. The runner
 * asks the world to quit when the script is done or a step fails, and that is what normally ends
 * the loop in Play. Frame counts in the checks rest on the test world's step of a sixtieth of a
 * second.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/ScriptParser.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

// Records the hooks a pause affects: the order of pause and resume calls, and how many updates
// ran.
class PauseRecorder : public Component {
 public:
  std::vector<bool> calls;
  int updates = 0;
  void Update() override { ++updates; }
  void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

/// A canvas with a counting button, its text and a panel that appears after a delay.
class ScriptRunnerTest : public ::testing::Test {
 protected:
  ScriptRunnerTest() {
    // Preferences live in memory, so a test neither reads nor changes stored ones; the destructor
    // closes them again.
    PlayerPrefs::OpenInMemory();
    GameObject& canvas = UiFactory::CreateCanvas("Canvas");
    Button& button = UiFactory::CreateButton(canvas.transform(), "CountButton", "Count");
    UiFactory::Place(*button.GetComponent<RectTransform>(), {0.5f, 0.5f}, {0.0f, 0.0f},
                     {200.0f, 80.0f});
    Text& text = UiFactory::CreateText(canvas.transform(), "CountText", "0");
    UiFactory::Place(*text.GetComponent<RectTransform>(), {0.5f, 1.0f}, {0.0f, -20.0f},
                     {200.0f, 40.0f});
    // The listener leaves three traces for the scripts to check: the counter, the text on screen
    // and a log line for "waitfor log".
    button.onClick.AddListener([&text, this] {
      text.SetText(std::to_string(++clicks));
      Debug::Log("clicked " + std::to_string(clicks));
    });
    hidden =
        &UiFactory::CreateImage(canvas.transform(), "LatePanel", {100.0f, 100.0f}).gameObject();
    hidden->SetActive(false);
    recorder = &GameObject::Create("Recorder").AddComponent<PauseRecorder>();
    // Runs one frame before a script starts. The recorder therefore already has one update when a
    // test begins.
    w.Frames(1);
  }
  ~ScriptRunnerTest() override { PlayerPrefs::Close(); }

  /// Plays the script the way the app's loops do; returns the frames run.
  int Play(const std::string& text, int maxFrames = 600) {
    ScriptParseResult parsed = ParseScript(text, "s.txt");
    EXPECT_TRUE(parsed.script) << parsed.error;
    // The runner is kept in the fixture so that a test can ask for failed() and failure() after
    // Play returns.
    runner = std::make_unique<ScriptRunner>(std::move(*parsed.script));
    int frames = 0;
    for (; frames < maxFrames && !w.world().quitRequested(); ++frames) {
      runner->BeforeFrame(w.world());
      // BeforeFrame itself can end the run. Leaving here keeps that last call out of the count, so
      // the result is the number of world frames that ran.
      if (w.world().quitRequested()) break;
      w.Frames(1);
    }
    // Tells the runner that no more frames follow, which turns an unfinished step into a failure.
    runner->RunEnded();
    return frames;
  }

  // Declared first, so the world exists before the objects made in the constructor and outlives
  // the runner.
  test::TestWorld w;
  int clicks = 0;
  GameObject* hidden = nullptr;
  PauseRecorder* recorder = nullptr;
  std::unique_ptr<ScriptRunner> runner;
};

TEST_F(ScriptRunnerTest, ClickGoesThroughHitTestingAndExpectationsPass) {
  // Expectations use no frame: two clicks of a press frame and a release frame each make 4.
  const int frames = Play(
      "click CountButton\n"
      "expect text CountText \"1\"\n"
      "click CountButton\n"
      "expect text CountText \"2\"\n");
  EXPECT_FALSE(runner->failed()) << runner->failure();
  EXPECT_TRUE(runner->finished());
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(frames, 4) << "a click is a press frame and a release frame";
}

TEST_F(ScriptRunnerTest, FailedExpectationNamesItsLineAndWhatWasFound) {
  Play("click CountButton\nexpect text CountText \"5\"\nclick CountButton\n");
  ASSERT_TRUE(runner->failed());
  // The message is built from the script name, the line, the source text of the step and what was
  // found.
  EXPECT_EQ(runner->failure(), "script s.txt:2: expect text CountText \"5\": the text is \"1\"");
  EXPECT_EQ(clicks, 1) << "nothing runs after a failure";
  EXPECT_TRUE(w.world().quitRequested());
}

TEST_F(ScriptRunnerTest, ClickOnAHiddenObjectFails) {
  Play("click LatePanel\n");
  EXPECT_EQ(runner->failure(),
            "script s.txt:1: click LatePanel: \"LatePanel\" is not shown (inactive, off screen or "
            "not a UI object)");
}

TEST_F(ScriptRunnerTest, ClickOnAnUnknownObjectFails) {
  Play("wait 0.1\nclick \"No Such\"\n");
  EXPECT_EQ(runner->failure(), "script s.txt:2: click \"No Such\": no object named \"No Such\"");
}

TEST_F(ScriptRunnerTest, WaitsCountRealFrames) {
  // 0.5 s at 60 frames a second is 30 frames.
  EXPECT_EQ(Play("wait 0.5\n"), 30);
}

TEST_F(ScriptRunnerTest, FramesStepLetsThatManyFramesRun) {
  EXPECT_EQ(Play("frames 7\n"), 7);
}

TEST_F(ScriptRunnerTest, WaitForActiveSucceedsOnceShownAndTimesOutOtherwise) {
  GameObject* panel = hidden;
  // Shown by the test between frames, as the game would in a hook.
  ScriptParseResult parsed =
      ParseScript("waitfor active LatePanel 1\nexpect active LatePanel true\n", "s.txt");
  ScriptRunner r(std::move(*parsed.script));
  // Runs its own loop because the panel must appear midway. It is shown after BeforeFrame of frame
  // 10, so frame 11 is the first that can see it, well inside the 60 frames of the timeout. The
  // loop does not look at quitRequested, so BeforeFrame is also called after the script has
  // finished.
  for (int frame = 0; frame < 20; ++frame) {
    r.BeforeFrame(w.world());
    if (frame == 10) panel->SetActive(true);
    w.Frames(1);
  }
  r.RunEnded();
  EXPECT_FALSE(r.failed()) << r.failure();
  EXPECT_TRUE(r.finished());
}

TEST_F(ScriptRunnerTest, WaitForTimesOut) {
  const int frames = Play("waitfor active LatePanel 0.5\n");
  EXPECT_EQ(runner->failure(),
            "script s.txt:1: waitfor active LatePanel 0.5: not active after 0.5 s");
  // Allows two extra frames, since summed frame times need not land exactly on 0.5 s.
  EXPECT_GE(frames, 30);
  EXPECT_LE(frames, 32);
}

TEST_F(ScriptRunnerTest, WaitForLogSeesLinesAfterTheLastMatch) {
  // The click has already logged its line when the first waitfor starts, and that line still
  // counts. The match uses it up, so the second waitfor finds nothing new and times out.
  Play("click CountButton\nwaitfor log \"clicked 1\" 1\nwaitfor log \"clicked 1\" 0.2\n");
  EXPECT_EQ(runner->failure(),
            "script s.txt:3: waitfor log \"clicked 1\" 0.2: no such log line after 0.2 s");
}

TEST_F(ScriptRunnerTest, WaitForSceneByNameOrIndex) {
  // Registered under index 4 with an empty build function; the script then names the same scene
  // once by name and once by index.
  SceneManager::Register({4, {"Next"}, [] {}});
  SceneManager::LoadScene("Next");
  Play("waitfor scene Next 1\nwaitfor scene 4 1\n");
  EXPECT_FALSE(runner->failed()) << runner->failure();
}

TEST_F(ScriptRunnerTest, KeysReachTheInputSystem) {
  // A press takes no frame of its own, so "frames 1" keeps W down for one frame. The release and
  // the tap's press then share the second frame, and the tap's release falls in the third.
  ScriptParseResult parsed = ParseScript("press W\nframes 1\nrelease W\ntap Space\n", "k.txt");
  ScriptRunner r(std::move(*parsed.script));
  std::vector<std::string> seen;
  for (int frame = 0; frame < 6; ++frame) {
    r.BeforeFrame(w.world());
    if (w.world().quitRequested()) break;
    w.Frames(1);
    std::string s;
    if (Input::GetKeyDown(KeyCode::W)) s += "Wdown ";
    if (Input::GetKeyUp(KeyCode::W)) s += "Wup ";
    if (Input::GetKeyDown(KeyCode::Space)) s += "SpaceDown ";
    if (Input::GetKeyUp(KeyCode::Space)) s += "SpaceUp ";
    seen.push_back(s);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Wdown ", "Wup SpaceDown ", "SpaceUp "}));
  EXPECT_TRUE(r.finished());
}

TEST_F(ScriptRunnerTest, BackgroundPausesTheGameUntilForeground) {
  Play("background\nwait 0.5\nforeground\nframes 2\n");
  EXPECT_FALSE(runner->failed()) << runner->failure();
  EXPECT_EQ(recorder->calls, (std::vector<bool>{true, false}));
  // One update comes from the constructor's frame and two from "frames 2"; the 30 frames in the
  // background add none.
  EXPECT_EQ(recorder->updates, 1 + 2) << "no game hook runs while paused";
}

TEST_F(ScriptRunnerTest, PreferenceExpectations) {
  PlayerPrefs::SetInt("Coins", 500);
  PlayerPrefs::SetString("Name", "Ann");
  Play("expect pref Coins 500\nexpect pref Name \"Ann\"\nexpect pref Coins 7\n");
  EXPECT_EQ(runner->failure(), "script s.txt:3: expect pref Coins 7: found 500");
}

TEST_F(ScriptRunnerTest, AbsentPreferenceFails) {
  // Expecting 0 must fail too, so that an absent key is not mistaken for a stored zero.
  Play("expect pref Missing 0\n");
  EXPECT_EQ(runner->failure(), "script s.txt:1: expect pref Missing 0: the key is absent");
}

TEST_F(ScriptRunnerTest, ActiveExpectationSeesInactiveObjects) {
  // "Ghost" does not exist, and "active ... false" accepts that just as it accepts an inactive
  // object. Only the fourth line fails.
  Play(
      "expect active LatePanel false\nexpect active CountButton true\nexpect active Ghost "
      "false\nexpect active CountButton false\n");
  EXPECT_EQ(runner->failure(), "script s.txt:4: expect active CountButton false: it is active");
}

TEST_F(ScriptRunnerTest, RunEndingEarlyFailsTheStepNotReached) {
  // The wait needs 300 frames and gets 10, so the failure names the wait and not the click after
  // it.
  Play("wait 5\nclick CountButton\n", 10);
  EXPECT_EQ(runner->failure(),
            "script s.txt:1: wait 5: not finished when the run ended (--frames, or the game "
            "quit)");
}

TEST_F(ScriptRunnerTest, InputOfTheLastStepIsDeliveredBeforeTheRunEnds) {
  // The script has no step left after the press, yet one more frame runs so that the game sees the
  // key.
  EXPECT_EQ(Play("press W\n"), 1);
  EXPECT_TRUE(Input::GetKey(KeyCode::W));
}

TEST_F(ScriptRunnerTest, QuitSkipsTheRest) {
  // The quit comes in the BeforeFrame call after the second frame, so no third frame runs. Steps
  // after a quit do not count as unfinished.
  const int frames = Play("frames 2\nquit\nclick CountButton\n");
  EXPECT_EQ(frames, 2);
  EXPECT_FALSE(runner->failed());
  EXPECT_EQ(clicks, 0);
}

TEST_F(ScriptRunnerTest, DragMovesAScrollViewsContent) {
  ScrollRect& scroll = UiFactory::CreateScrollView(GameObject::Find("Canvas")->transform(), "List",
                                                   {300.0f, 200.0f}, {300.0f, 800.0f});
  UiFactory::Place(*scroll.GetComponent<RectTransform>(), {0.0f, 0.0f}, {20.0f, 20.0f},
                   {300.0f, 200.0f});
  Play("drag List 0 150 0.2\n");
  EXPECT_FALSE(runner->failed()) << runner->failure();
  // The pointer moves up 150 over 0.2 s. The content has 800 - 200 = 600 to scroll, so its end
  // does not limit the move, and the bound of 100 leaves some slack.
  EXPECT_GT(scroll.content()->anchoredPosition().y, 100.0f);
  EXPECT_FALSE(Input::GetMouseButton(0)) << "the drag ends with the button up";
}

// The wheel turns over the named object: down shows what is below.
TEST_F(ScriptRunnerTest, ScrollTurnsTheWheelOverANamedView) {
  ScrollRect& scroll = UiFactory::CreateScrollView(GameObject::Find("Canvas")->transform(), "List",
                                                   {300.0f, 200.0f}, {300.0f, 800.0f});
  UiFactory::Place(*scroll.GetComponent<RectTransform>(), {0.0f, 0.0f}, {20.0f, 20.0f},
                   {300.0f, 200.0f});
  Play("scroll List -3\n");
  EXPECT_FALSE(runner->failed()) << runner->failure();
  // Turning down is negative in the script but moves the content up, so -3 notches give plus 3
  // times the sensitivity.
  EXPECT_FLOAT_EQ(scroll.content()->anchoredPosition().y, 3.0f * scroll.scrollSensitivity());
}

}  // namespace
}  // namespace engine

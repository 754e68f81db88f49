/*
 * Plays a script against the running game, one step at a time, in the gaps between frames.
 * BeforeFrame hands the current step to Run, where true means the step is over, passed or failed,
 * and false means a frame must run before it is asked again. A multi-frame step keeps its place in
 * phase_, elapsed_ and framesLeft_, which BeforeFrame clears before the next step starts. Failures
 * travel through failure_ and not through return values, and a failed or finished script makes the
 * world quit. Log lines gather separately through a sink, so a log wait can match a line written
 * before it began.
 */
#include "engine/platform/ScriptRunner.h"

#include <charconv>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screenshot.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"

namespace engine {
namespace {

// Bounds memory on a long run. Once this many lines are held the oldest goes first, so a log wait
// can no longer match it.
constexpr std::size_t kMaxLogLines = 5000;

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// "0.5", "10", "2.25": seconds as a person writes them.
std::string FormatSeconds(float seconds) {
  // std::to_string gives six decimals: 0.5 becomes "0.500000" and then "0.5", while 10 becomes
  // "10.000000", then "10." and then "10". The point stops the trimming before it reaches the
  // zeros of the whole part.
  std::string text = std::to_string(seconds);
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

bool SceneMatches(const Scene& scene, const std::string& wanted) {
  if (scene.name == wanted) return true;
  int index = 0;
  // A number counts only when it uses up the entire string: "3" matches build index 3, but "3a"
  // and an empty string do not. The name is compared first, so a scene named "2" matches "2"
  // whatever its index.
  const auto [end, ec] = std::from_chars(wanted.data(), wanted.data() + wanted.size(), index);
  return ec == std::errc() && end == wanted.data() + wanted.size() && scene.buildIndex == index;
}

}  // namespace

ScriptRunner::ScriptRunner(Script script) : script_(std::move(script)) {
  // The sink captures this, so the runner must stay at one address and the destructor must remove
  // the sink before the members go away.
  sinkId_ = Debug::AddSink([this](LogLevel, std::string_view line) {
    if (logLines_.size() >= kMaxLogLines) logLines_.pop_front();
    logLines_.emplace_back(line);
  });
}

ScriptRunner::~ScriptRunner() {
  Debug::RemoveSink(sinkId_);
}

// Only records the message. The calling step still has to return true, so that BeforeFrame notices
// the failure in the same call; next_ stays on the failed step.
void ScriptRunner::Fail(const ScriptStep& step, const std::string& what) {
  failure_ =
      "script " + script_.file + ":" + std::to_string(step.line) + ": " + step.source + ": " + what;
}

void ScriptRunner::BeforeFrame(World& world) {
  // The start scene is built at the end of the first frame; steps begin after it.
  if (Time::frameCount() == 0) return;
  while (!failed() && !finished()) {
    // A step started on an earlier call has seen the last frame run; one starting now has not.
    const float passed = phase_ > 0 ? world.realDeltaTime() : 0.0f;
    // On false, next_ and the progress fields stay as they are, and the next call resumes this
    // step. Steps that finish at once chain in this loop, so several can run before the same
    // frame.
    if (!Run(world, script_.steps[next_], passed)) return;
    if (failed()) break;
    ++next_;
    phase_ = 0;
    elapsed_ = 0.0f;
    framesLeft_ = 0;
  }
  // Input the last steps injected is delivered by one more frame before the run ends.
  if (!failed() && world.Get<InputSystem>().pendingEventCount() > 0) return;
  // Reached at once after a failure, even with input still pending, but after a finished script
  // only when the input queue is empty.
  world.RequestQuit();
}

void ScriptRunner::RunEnded() {
  if (failed() || finished()) return;
  // next_ is a valid index here, because finished() was ruled out above.
  Fail(script_.steps[next_], "not finished when the run ended (--frames, or the game quit)");
}

bool ScriptRunner::LogSeen(const std::string& text) {
  for (auto line = logLines_.begin(); line != logLines_.end(); ++line) {
    if (line->find(text) != std::string::npos) {
      // Uses up the match and the lines before it. With lines A, B, C, a match on B leaves only C,
      // so waiting for the same text again needs a new line. Without a match nothing is dropped.
      logLines_.erase(logLines_.begin(), line + 1);
      return true;
    }
  }
  return false;
}

bool ScriptRunner::WaitFor(const ScriptStep& step, float seconds, bool condition,
                           const std::string& what) {
  // Tested before the clock, so a condition that comes true in the frame that passes the limit
  // still succeeds.
  if (condition) return true;
  // A phase above 0 is what makes BeforeFrame pass real frame time on later calls; left at 0, the
  // wait would never time out.
  phase_ = 1;
  elapsed_ += seconds;
  if (elapsed_ > step.seconds) {
    Fail(step, what + " after " + FormatSeconds(step.seconds) + " s");
    // A timeout also ends the step; failure_ tells it apart from success.
    return true;
  }
  return false;
}

bool ScriptRunner::Run(World& world, const ScriptStep& step, float seconds) {
  // `seconds`: real time of the frames run since the previous call for this step.
  InputSystem& input = world.Get<InputSystem>();
  switch (step.kind) {
    // With 0.2 s frames, a 0.5 s wait sees 0, 0.2, 0.4 and 0.6 and ends on the fourth call, after
    // three frames. A wait of 0 ends on its first call.
    case ScriptStepKind::Wait:
      phase_ = 1;
      elapsed_ += seconds;
      return elapsed_ >= step.seconds;
    // For 3 frames the calls leave 3, 2, 1 and 0, so the step ends after three frames have run. A
    // count of 0 ends at once.
    case ScriptStepKind::Frames:
      // Each call after the first follows one frame that has run.
      if (phase_++ == 0) {
        framesLeft_ = step.frames;
      } else {
        --framesLeft_;
      }
      return framesLeft_ <= 0;
    // Ends without waiting for a frame, so a release step right after it is injected before the
    // same frame. Tap puts a frame between the two.
    case ScriptStepKind::Press:
      input.KeyDown(step.key);
      return true;
    case ScriptStepKind::Release:
      input.KeyUp(step.key);
      return true;
    case ScriptStepKind::Tap:
      // Down, up a frame later, and done once the frame with the release has run.
      if (phase_ == 0) input.KeyDown(step.key);
      if (phase_ == 1) input.KeyUp(step.key);
      return phase_++ == 2;
    case ScriptStepKind::Type:
      // Done once the frame that took the text has run.
      if (phase_ == 0) input.TextInput(step.text);
      return phase_++ == 1;
    case ScriptStepKind::Click:
    case ScriptStepKind::PointerDown:
    case ScriptStepKind::PointerUp:
      return Pointer(world, step, seconds);
    case ScriptStepKind::Drag:
      return Drag(world, step, seconds);
    case ScriptStepKind::Scroll:
      return Scroll(world, step);
    // Goes straight to Application, so the focus state kept by SdlEventTranslator does not change.
    case ScriptStepKind::Background:
      Application::SetFocused(world, false);
      return true;
    case ScriptStepKind::Foreground:
      Application::SetFocused(world, true);
      return true;
    case ScriptStepKind::WaitActive: {
      const GameObject* object = UiTestDriver::FindByName(step.name);
      return WaitFor(step, seconds, object != nullptr, "not active");
    }
    case ScriptStepKind::WaitScene: {
      const Scene scene = SceneManager::GetActiveScene();
      return WaitFor(step, seconds, SceneMatches(scene, step.name),
                     "still in scene " + Quoted(scene.name));
    }
    case ScriptStepKind::WaitLog:
      return WaitFor(step, seconds, LogSeen(step.name), "no such log line");
    case ScriptStepKind::ExpectPref:
    case ScriptStepKind::ExpectText:
    case ScriptStepKind::ExpectActive:
      return Expect(step);
    case ScriptStepKind::Screenshot:
      Screenshot::Capture(step.name);
      return true;
    // BeforeFrame still adds one to next_ after this, which takes it to the end of the list. The
    // list holds at least this step, so the subtraction cannot wrap.
    case ScriptStepKind::Quit:
      next_ = script_.steps.size() - 1;  // the steps after it are skipped
      return true;
  }
  return true;
}

// Click goes through phases 0, 1 and 2; PointerDown and PointerUp go from 0 straight to 2.
// PointerDown leaves the button held for a later step to release.
bool ScriptRunner::Pointer(World& world, const ScriptStep& step, float /*seconds*/) {
  // Frames: the press lands on the next frame, the release on the one after, and the step
  // ends once the frame that delivered its last event has run.
  if (phase_ == 0) {
    // Inactive objects are searched too, so the failure can tell a missing object from one that is
    // not shown.
    GameObject* object = UiTestDriver::FindByNameIncludingInactive(step.name);
    if (!object) {
      Fail(step, "no object named " + Quoted(step.name));
      return true;
    }
    const auto centre = UiTestDriver::ScreenCenter(*object);
    if (!centre) {
      Fail(step, Quoted(step.name) + " is not shown (inactive, off screen or not a UI object)");
      return true;
    }
    if (step.kind == ScriptStepKind::PointerUp) {
      UiTestDriver::PointerUpAt(*centre);
      phase_ = 2;
    } else {
      UiTestDriver::PointerDownAt(*centre);
      phase_ = step.kind == ScriptStepKind::Click ? 1 : 2;
    }
    return false;
  }
  if (phase_ == 1) {
    // Releases where the pointer is now and does not look the object up again, since the press may
    // have moved or hidden it.
    UiTestDriver::PointerUpAt(world.Get<InputSystem>().mousePosition());
    phase_ = 2;
    return false;
  }
  return true;
}

bool ScriptRunner::Drag(World& world, const ScriptStep& step, float seconds) {
  if (phase_ == 0) {
    GameObject* object = UiTestDriver::FindByNameIncludingInactive(step.name);
    const auto centre = object ? UiTestDriver::ScreenCenter(*object) : std::nullopt;
    if (!centre) {
      Fail(step,
           object ? Quoted(step.name) + " is not shown" : "no object named " + Quoted(step.name));
      return true;
    }
    // Kept for the whole drag, because the object may follow the pointer and its centre would then
    // shift.
    dragStart_ = *centre;
    UiTestDriver::PointerDownAt(dragStart_);
    phase_ = 1;
    return false;
  }
  if (phase_ == 1) {
    elapsed_ += seconds;
    // The share of the path covered so far: 0.1 s into a 0.5 s drag, t is 0.2 and a delta of 100
    // has moved 20. The cap makes the last move land exactly on start plus delta, and a duration
    // of zero or less jumps there in one move without dividing.
    const float t = step.seconds <= 0.0f ? 1.0f : std::min(1.0f, elapsed_ / step.seconds);
    UiTestDriver::PointerMoveTo(dragStart_ + step.delta * t);
    // The release waits for the next call, so a frame runs with the pointer at its final position.
    if (t >= 1.0f) phase_ = 2;
    return false;
  }
  if (phase_ == 2) {
    UiTestDriver::PointerUpAt(world.Get<InputSystem>().mousePosition());
    phase_ = 3;
    return false;
  }
  return true;
}

bool ScriptRunner::Scroll(World& world, const ScriptStep& step) {
  // The pointer arrives first, so the wheel reaches whatever is under it on the next frame.
  if (phase_ == 0) {
    GameObject* object = UiTestDriver::FindByNameIncludingInactive(step.name);
    const auto centre = object ? UiTestDriver::ScreenCenter(*object) : std::nullopt;
    if (!centre) {
      Fail(step,
           object ? Quoted(step.name) + " is not shown" : "no object named " + Quoted(step.name));
      return true;
    }
    UiTestDriver::PointerMoveTo(*centre);
    phase_ = 1;
    return false;
  }
  if (phase_ == 1) {
    // Only the vertical part of the delta is used.
    world.Get<InputSystem>().Scroll({0.0f, step.delta.y});
    phase_ = 2;
    return false;
  }
  return true;
}

// Checks once and does not wait, so a value that takes frames to appear needs a wait step before
// it. The return is true either way; a mismatch shows only in failure_.
bool ScriptRunner::Expect(const ScriptStep& step) {
  switch (step.kind) {
    case ScriptStepKind::ExpectPref: {
      if (!PlayerPrefs::HasKey(step.name)) {
        Fail(step, "the key is absent");
      } else if (step.intValue) {
        const std::int32_t found = PlayerPrefs::GetInt(step.name, 0);
        if (found != *step.intValue) Fail(step, "found " + std::to_string(found));
      } else {
        const std::string found = PlayerPrefs::GetString(step.name);
        if (found != step.text) Fail(step, "found " + Quoted(found));
      }
      return true;
    }
    case ScriptStepKind::ExpectText: {
      const GameObject* object = UiTestDriver::FindByNameIncludingInactive(step.name);
      const Text* text = nullptr;
      if (object) {
        // The object's own Text wins over one on a child, so a button can be named to check its
        // label.
        text = object->GetComponent<Text>();
        if (!text) text = object->GetComponentInChildren<Text>(true);
      }
      if (!object) {
        Fail(step, "no object named " + Quoted(step.name));
      } else if (!text) {
        Fail(step, Quoted(step.name) + " has no Text");
      } else if (text->text() != step.text) {
        Fail(step, "the text is " + Quoted(text->text()));
      }
      return true;
    }
    case ScriptStepKind::ExpectActive: {
      const GameObject* object = UiTestDriver::FindByNameIncludingInactive(step.name);
      // A missing object counts as inactive: expecting inactive passes without it, and only
      // expecting active reports that it was not found.
      const bool active = object && object->activeInHierarchy();
      if (!object && step.active) {
        Fail(step, "no object named " + Quoted(step.name));
      } else if (active != step.active) {
        Fail(step, active ? "it is active" : "it is inactive");
      }
      return true;
    }
    default:
      return true;
  }
}

}  // namespace engine

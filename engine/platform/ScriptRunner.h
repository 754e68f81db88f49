#pragma once

#include <deque>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/platform/ScriptParser.h"

namespace engine {

class World;

/// Plays a parsed script against a world (see ScriptParser.h for the format). The loop calls
/// BeforeFrame between frames; time is the real time of the frames that ran. Input goes in through
/// the input system and the UI's hit testing, pause and resume through Application::SetFocused.
/// When the last step finishes the runner asks the world to quit.
class ScriptRunner {
 public:
  /// Starts listening to the log at once, so "waitfor log" sees lines from the first frame.
  explicit ScriptRunner(Script script);
  ~ScriptRunner();
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;

  /// Runs every step that can run now, up to the first one that needs frames to pass.
  void BeforeFrame(World& world);
  /// The run is over: a step still waiting fails as not reached.
  void RunEnded();

  bool finished() const { return next_ >= script_.steps.size(); }
  bool failed() const { return !failure_.empty(); }
  /// "script FILE:LINE: STEP: what was found", once a step has failed.
  const std::string& failure() const { return failure_; }

 private:
  /// False while the step needs more frames.
  bool Run(World& world, const ScriptStep& step, float seconds);
  bool Pointer(World& world, const ScriptStep& step, float seconds);
  bool Drag(World& world, const ScriptStep& step, float seconds);
  bool Scroll(World& world, const ScriptStep& step);
  bool WaitFor(const ScriptStep& step, float seconds, bool condition, const std::string& what);
  bool Expect(const ScriptStep& step);
  bool LogSeen(const std::string& text);
  void Fail(const ScriptStep& step, const std::string& what);

  Script script_;
  std::size_t next_ = 0;
  // Progress of the current step.
  int phase_ = 0;
  float elapsed_ = 0.0f;
  long long framesLeft_ = 0;
  Vector2 dragStart_;

  std::deque<std::string> logLines_;  // since the start or the last matched log wait
  int sinkId_ = 0;
  std::string failure_;
};

}  // namespace engine

#pragma once

// Scripted runs (--script FILE): timed input, clicks by object name and checks, for end-to-end
// tests. A script drives the game through the same input path a person does: keys and the
// mouse pointer are injected into the input system and clicks reach widgets through the UI's
// hit testing, windowed or headless.
//
// Format: one step per line; blank lines are skipped; a token starting with '#' starts a
// comment. Tokens are separated by spaces; a token with spaces is written in double quotes,
// with \" and \\ inside. Steps run one after another; each starts when the previous one has
// finished, the first once the first frame has built the start scene. Seconds are real seconds
// (1/60 s per frame in a headless run). The run ends when the last step has finished; when it
// ends first (--frames, or the game quits) the step still running fails.
//
//   wait SECONDS                  let the game run for a while
//   frames N                      let N frames run
//   press KEY / release KEY       a key goes down / up (names as in KeyCode: Return, Space, A,
//                                 LeftArrow, F11, Alpha1, ...; a single letter or digit works)
//   tap KEY                       press, and release one frame later
//   type TEXT                     the keyboard types TEXT (as text input, not key presses)
//   click NAME                    pointer down and, a frame later, up at the centre of the
//                                 named UI object (found by name or "Parent/Child" path)
//   pointerdown NAME              pointer down at the object's centre (held)
//   pointerup NAME                pointer moves to the object's centre and goes up
//   drag NAME DX DY [SECONDS]     press at the centre, move by DX, DY pixels (y up) over
//                                 SECONDS (0.25 by default), release
//   scroll NAME NOTCHES           the pointer moves to the object's centre and the wheel turns
//                                 NOTCHES (negative: down, showing what is below)
//   background / foreground       the application loses / regains focus (pause, resume)
//   waitfor active NAME [TIMEOUT]     until the object is active in the hierarchy
//   waitfor scene NAME [TIMEOUT]      until the active scene has this name or build index
//   waitfor log TEXT [TIMEOUT]        until a log line containing TEXT appears (since the
//                                     script started, or since the previous log wait matched;
//                                     lines below --log-level are never seen)
//                                 TIMEOUT is in seconds, 10 by default; timing out fails
//   expect pref KEY VALUE         the preferences value: an integer, or a "quoted" string
//   expect text NAME TEXT         the content of the object's Text (or its first child's)
//   expect active NAME true|false whether the object is active in the hierarchy
//   screenshot FILE               PNG of the last rendered frame (headless: a log line only)
//   quit                          end the run now
//
// A failed step prints one line, "script FILE:LINE: STEP: what was found", and the run exits 1.
// A malformed script is a bad argument: one line naming FILE:LINE, exit 2, before the run.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class ScriptStepKind {
  Wait,
  Frames,
  Press,
  Release,
  Tap,
  Type,
  Click,
  PointerDown,
  PointerUp,
  Drag,
  Scroll,
  Background,
  Foreground,
  WaitActive,
  WaitScene,
  WaitLog,
  ExpectPref,
  ExpectText,
  ExpectActive,
  Screenshot,
  Quit,
};

/// One parsed line of a script.
struct ScriptStep {
  ScriptStepKind kind = ScriptStepKind::Wait;
  int line = 0;
  /// The step as written (comment removed), for messages.
  std::string source;
  /// Object, scene, preferences key, log text or file, by kind.
  std::string name;
  /// Expected text or string value.
  std::string text;
  KeyCode key = KeyCode::None;
  float seconds = 0.0f;  // wait, drag duration, waitfor timeout
  long long frames = 0;
  Vector2 delta;  // drag: pixels; scroll: wheel notches
  bool active = false;
  /// expect pref: an integer value (else `text` is compared as a string).
  std::optional<std::int32_t> intValue;
};

struct Script {
  std::string file;
  std::vector<ScriptStep> steps;
};

/// A script, or the reason it is malformed as "FILE:LINE: message".
struct ScriptParseResult {
  std::optional<Script> script;
  std::string error;
};

/// Parses a script's text; `file` names it in messages.
ScriptParseResult ParseScript(std::string_view text, std::string file);
/// Reads and parses the file (a missing or unreadable file is an error too).
ScriptParseResult LoadScript(const std::filesystem::path& path);

/// One word of a line; `quoted` when it was written in double quotes.
struct ScriptToken {
  std::string text;
  bool quoted = false;
};

/// Splits a line into tokens (quotes, escapes, comments); false with a message when a quote is
/// not closed or an escape is unknown.
bool TokenizeScriptLine(std::string_view line, std::vector<ScriptToken>& tokens,
                        std::string& error);

}  // namespace engine

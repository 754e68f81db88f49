/*
 * Turns script text into a list of typed steps and stops at the first malformed line. LoadScript
 * reads a file of limited size and passes its text to ParseScript, which cuts it into lines, has
 * TokenizeScriptLine split each one and lets a LineParser fill a ScriptStep from the tokens.
 * Failures come back as a false return with a message in a shared error string, which ParseScript
 * prefixes with the file and line number. Object and scene names are only checked for being
 * non-empty, so a misspelled one still parses.
 */
#include "engine/platform/ScriptParser.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

constexpr float kDefaultTimeout = 10.0f;
constexpr float kDefaultDragSeconds = 0.25f;
constexpr float kMaxSeconds = 3600.0f;
constexpr long long kMaxFrames = 10'000'000;
constexpr std::uintmax_t kMaxScriptBytes = 1u << 20;

// Counting '\r' as a space lets files with CRLF line ends parse, since LoadScript reads in binary
// and ParseScript cuts only at '\n'.
bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

// The whole text must be the number: for "1.5s" from_chars succeeds but stops at the 's', so ptr
// differs from end. The finite check is needed because from_chars accepts "inf" and "nan".
bool ParseFloat(const std::string& text, float& out) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  const auto [ptr, ec] = std::from_chars(begin, end, out);
  return !text.empty() && ec == std::errc() && ptr == end && std::isfinite(out);
}

// Values too large for Int fail through ec instead of wrapping: 2147483648 is refused for a 32-bit
// integer. "1.5" fails because parsing stops at the dot.
template <typename Int>
bool ParseInt(const std::string& text, Int& out) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  const auto [ptr, ec] = std::from_chars(begin, end, out);
  return !text.empty() && ec == std::errc() && ptr == end;
}

// Parses the arguments of one step; on failure leaves a message in `error`.
class LineParser {
 public:
  // Only references are kept, so the tokens, step and error must outlive the parser. The token
  // list must not be empty, since Parse reads the verb from tokens_[0] unchecked.
  LineParser(const std::vector<ScriptToken>& tokens, ScriptStep& step, std::string& error)
      : tokens_(tokens), step_(step), error_(error) {}

  // Count stands first in each && chain because the helpers after it index tokens_ without a
  // bounds check.
  bool Parse() {
    const std::string& verb = tokens_[0].text;
    if (verb == "wait") return Count(1, 1) && Seconds(1, step_.seconds, ScriptStepKind::Wait);
    if (verb == "frames") return Count(1, 1) && Frames(1);
    if (verb == "press") return Count(1, 1) && Key(1, ScriptStepKind::Press);
    if (verb == "release") return Count(1, 1) && Key(1, ScriptStepKind::Release);
    if (verb == "tap") return Count(1, 1) && Key(1, ScriptStepKind::Tap);
    if (verb == "type") return Count(1, 1) && Typed();
    if (verb == "click") return Count(1, 1) && Name(1, ScriptStepKind::Click);
    if (verb == "pointerdown") return Count(1, 1) && Name(1, ScriptStepKind::PointerDown);
    if (verb == "pointerup") return Count(1, 1) && Name(1, ScriptStepKind::PointerUp);
    if (verb == "drag") return Drag();
    if (verb == "scroll") return Scroll();
    if (verb == "background") return Count(0, 0) && Kind(ScriptStepKind::Background);
    if (verb == "foreground") return Count(0, 0) && Kind(ScriptStepKind::Foreground);
    if (verb == "waitfor") return WaitFor();
    if (verb == "expect") return Expect();
    if (verb == "screenshot") return Count(1, 1) && Name(1, ScriptStepKind::Screenshot);
    if (verb == "quit") return Count(0, 0) && Kind(ScriptStepKind::Quit);
    return Fail("unknown step '" + verb + "'");
  }

 private:
  bool Fail(std::string message) {
    error_ = std::move(message);
    return false;
  }
  bool Kind(ScriptStepKind kind) {
    step_.kind = kind;
    return true;
  }
  // Between min and max arguments after the verb.
  bool Count(std::size_t min, std::size_t max) {
    const std::size_t given = tokens_.size() - 1;
    if (given >= min && given <= max) return true;
    const std::string expected =
        min == max ? std::to_string(min) : std::to_string(min) + " to " + std::to_string(max);
    return Fail(tokens_[0].text + " takes " + expected + " argument" + (max == 1 ? "" : "s") +
                ", got " + std::to_string(given));
  }
  // The number lands in out even when the range check then refuses it; that does no harm, as
  // ParseScript drops the step on failure.
  bool Seconds(std::size_t at, float& out, ScriptStepKind kind) {
    if (!ParseFloat(tokens_[at].text, out) || out < 0.0f || out > kMaxSeconds) {
      return Fail("'" + tokens_[at].text + "' is not a number of seconds (0 to 3600)");
    }
    return Kind(kind);
  }
  bool Frames(std::size_t at) {
    if (!ParseInt(tokens_[at].text, step_.frames) || step_.frames < 1 ||
        step_.frames > kMaxFrames) {
      return Fail("'" + tokens_[at].text + "' is not a frame count (1 to 10000000)");
    }
    return Kind(ScriptStepKind::Frames);
  }
  bool Key(std::size_t at, ScriptStepKind kind) {
    const auto key = ParseKeyCode(tokens_[at].text);
    // "None" is refused even if it parses as a key name, because it is also the value of a step
    // that has no key.
    if (!key || *key == KeyCode::None) return Fail("unknown key '" + tokens_[at].text + "'");
    step_.key = *key;
    return Kind(kind);
  }
  bool Name(std::size_t at, ScriptStepKind kind) {
    if (tokens_[at].text.empty()) return Fail(tokens_[0].text + " needs a non-empty name");
    step_.name = tokens_[at].text;
    return Kind(kind);
  }
  bool Drag() {
    if (!Count(3, 4) || !Name(1, ScriptStepKind::Drag)) return false;
    if (!ParseFloat(tokens_[2].text, step_.delta.x) ||
        !ParseFloat(tokens_[3].text, step_.delta.y)) {
      return Fail("drag needs pixel offsets DX DY, got '" + tokens_[2].text + "' '" +
                  tokens_[3].text + "'");
    }
    step_.seconds = kDefaultDragSeconds;
    // The token count includes the verb: "drag Knob 10 -5" has four tokens and keeps the default
    // duration, while a fifth token replaces it.
    return tokens_.size() < 5 || Seconds(4, step_.seconds, ScriptStepKind::Drag);
  }
  bool Typed() {
    if (tokens_[1].text.empty()) return Fail("type needs some text");
    step_.text = tokens_[1].text;
    return Kind(ScriptStepKind::Type);
  }
  bool Scroll() {
    if (!Count(2, 2) || !Name(1, ScriptStepKind::Scroll)) return false;
    if (!ParseFloat(tokens_[2].text, step_.delta.y) || !std::isfinite(step_.delta.y)) {
      return Fail("scroll needs a number of wheel notches, got '" + tokens_[2].text + "'");
    }
    return true;
  }
  // The second word is checked before the argument count, so a misspelled kind is reported as such
  // and not as a wrong number of arguments.
  bool WaitFor() {
    if (tokens_.size() < 2) return Fail("waitfor needs active, scene or log");
    const std::string& what = tokens_[1].text;
    ScriptStepKind kind;
    if (what == "active") {
      kind = ScriptStepKind::WaitActive;
    } else if (what == "scene") {
      kind = ScriptStepKind::WaitScene;
    } else if (what == "log") {
      kind = ScriptStepKind::WaitLog;
    } else {
      return Fail("waitfor " + what + ": expected active, scene or log");
    }
    if (tokens_.size() < 3 || tokens_.size() > 4) {
      return Fail("waitfor " + what + " takes a name and an optional timeout");
    }
    if (!Name(2, kind)) return false;
    step_.seconds = kDefaultTimeout;
    return tokens_.size() < 4 || Seconds(3, step_.seconds, kind);
  }
  bool Expect() {
    if (tokens_.size() != 4) return Fail("expect takes pref, text or active, a name and a value");
    const std::string& what = tokens_[1].text;
    const ScriptToken& value = tokens_[3];
    if (what == "pref") {
      if (!Name(2, ScriptStepKind::ExpectPref)) return false;
      step_.text = value.text;
      // For 5 without quotes intValue becomes 5; for "5" in quotes it stays empty, which marks a
      // string comparison. The text is stored in both cases.
      if (!value.quoted) {
        std::int32_t number = 0;
        if (!ParseInt(value.text, number)) {
          return Fail("expect pref " + step_.name + ": '" + value.text +
                      "' is not a 32-bit integer (quote a string value)");
        }
        step_.intValue = number;
      }
      return true;
    }
    if (what == "text") {
      if (!Name(2, ScriptStepKind::ExpectText)) return false;
      step_.text = value.text;
      return true;
    }
    if (what == "active") {
      if (!Name(2, ScriptStepKind::ExpectActive)) return false;
      if (value.text != "true" && value.text != "false") {
        return Fail("expect active " + step_.name + ": '" + value.text + "' is not true or false");
      }
      step_.active = value.text == "true";
      return true;
    }
    return Fail("expect " + what + ": expected pref, text or active");
  }

  const std::vector<ScriptToken>& tokens_;
  ScriptStep& step_;
  std::string& error_;
};

// The step as written, without its comment or extra spaces.
std::string Source(const std::vector<ScriptToken>& tokens) {
  std::string out;
  for (const ScriptToken& token : tokens) {
    if (!out.empty()) out.push_back(' ');
    if (!token.quoted) {
      out += token.text;
      continue;
    }
    out.push_back('"');
    for (const char c : token.text) {
      if (c == '"' || c == '\\') out.push_back('\\');
      out.push_back(c);
    }
    out.push_back('"');
  }
  return out;
}

}  // namespace

bool TokenizeScriptLine(std::string_view line, std::vector<ScriptToken>& tokens,
                        std::string& error) {
  tokens.clear();
  std::size_t i = 0;
  while (i < line.size()) {
    if (IsSpace(line[i])) {
      ++i;
      continue;
    }
    // '#' counts only where a token would begin: Level#2 stays one word.
    if (line[i] == '#') break;
    ScriptToken token;
    if (line[i] == '"') {
      token.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c == '\\') {
          // The length test comes first, so a backslash at the very end of the line is reported
          // without reading past it.
          if (i >= line.size() || (line[i] != '"' && line[i] != '\\')) {
            error = "unknown escape in a quoted text (only \\\" and \\\\)";
            return false;
          }
          token.text.push_back(line[i++]);
        } else {
          token.text.push_back(c);
        }
      }
      if (!closed) {
        error = "quote not closed";
        return false;
      }
      // "a"b is refused instead of being split or joined silently, but a comment may follow the
      // closing quote directly.
      if (i < line.size() && !IsSpace(line[i]) && line[i] != '#') {
        error = "text right after a closing quote";
        return false;
      }
    } else {
      while (i < line.size() && !IsSpace(line[i])) token.text.push_back(line[i++]);
    }
    tokens.push_back(std::move(token));
  }
  return true;
}

ScriptParseResult ParseScript(std::string_view text, std::string file) {
  Script script;
  script.file = file;
  int lineNumber = 0;
  std::size_t start = 0;
  std::vector<ScriptToken> tokens;
  // The <= and the text.size() + 1 end mark work together: in "quit\n" the newline is at 4, start
  // becomes 5, equal to the size, and one last empty line is read before start becomes 6 and the
  // loop ends.
  while (start <= text.size()) {
    const std::size_t newline = text.find('\n', start);
    const std::string_view line = text.substr(
        start, newline == std::string_view::npos ? std::string_view::npos : newline - start);
    ++lineNumber;
    start = newline == std::string_view::npos ? text.size() + 1 : newline + 1;

    std::string error;
    if (line.find('\0') != std::string_view::npos) {
      error = "NUL character";
    } else if (TokenizeScriptLine(line, tokens, error) && !tokens.empty()) {
      ScriptStep step;
      step.line = lineNumber;
      if (LineParser(tokens, step, error).Parse()) {
        step.source = Source(tokens);
        script.steps.push_back(std::move(step));
        continue;
      }
    }
    // Blank and comment-only lines also get here, with error still empty, and are skipped but
    // counted. This relies on error being created anew for each line.
    if (!error.empty()) {
      return {std::nullopt, file + ":" + std::to_string(lineNumber) + ": " + error};
    }
  }
  return {std::move(script), {}};
}

ScriptParseResult LoadScript(const std::filesystem::path& path) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) return {std::nullopt, path.string() + ": cannot read the script (" + ec.message() + ")"};
  // Checked before the file is opened, so an oversized one is never read into memory; exactly
  // 1048576 bytes still passes.
  if (size > kMaxScriptBytes) return {std::nullopt, path.string() + ": script larger than 1 MiB"};
  std::ifstream in(path, std::ios::binary);
  if (!in) return {std::nullopt, path.string() + ": cannot open the script"};
  std::ostringstream text;
  text << in.rdbuf();
  return ParseScript(text.str(), path.string());
}

}  // namespace engine

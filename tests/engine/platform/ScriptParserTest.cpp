/*
 * Feeds script text to ParseScript and checks the steps or the error that come back. A result
 * carries either a script or a message, so tests look at result.script before they touch the
 * steps. One long script covers the step kinds and their defaults, a table of malformed lines pins
 * the exact error texts, and the last tests cover raw NUL bytes and LoadScript, which reads the
 * text from disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "engine/platform/ScriptParser.h"

namespace engine {
namespace {

// Parses a text that should hold exactly one step. On a parse error or another step count it
// returns a default step, so the caller goes on to fail its own checks and an empty script is not
// dereferenced.
ScriptStep ParseOne(const std::string& line) {
  const ScriptParseResult result = ParseScript(line, "t.txt");
  EXPECT_TRUE(result.script) << line << ": " << result.error;
  if (!result.script || result.script->steps.size() != 1) return {};
  return result.script->steps[0];
}

TEST(ScriptParser, ReadsEveryStep) {
  const char* text = R"(# a gallery walk
wait 0.5
frames 3
press Return
release return
tap a
click CounterButton   # trailing comment
pointerdown "Gas Pedal"
pointerup "Gas Pedal"
drag ScrollView 0 -200
drag ScrollView 10.5 20 1
background

foreground
waitfor active ResultPanel
waitfor scene gallery 5
waitfor log "Gallery: click 1" 2.5
expect pref Coins -7
expect pref Name "Ann \"A\" \\ B"
expect text CounterText "Clicks: 1"
expect active DisabledButton false
screenshot "shots/after click.png"
scroll List -2.5
type "My level"
quit
)";
  const ScriptParseResult result = ParseScript(text, "walk.txt");
  ASSERT_TRUE(result.script) << result.error;
  const auto& s = result.script->steps;
  // The script has 25 lines; the comment and the blank line give no step, which leaves 23. This
  // must stop the test on a mismatch, because the checks below index up to s[22].
  ASSERT_EQ(s.size(), 23u);
  using K = ScriptStepKind;
  EXPECT_EQ(s[0].kind, K::Wait);
  EXPECT_FLOAT_EQ(s[0].seconds, 0.5f);
  // Lines are counted in the text and not in steps, so a failure can point at the place in the
  // file.
  EXPECT_EQ(s[0].line, 2);
  EXPECT_EQ(s[1].frames, 3);
  EXPECT_EQ(s[2].key, KeyCode::Return);
  EXPECT_EQ(s[3].kind, K::Release);
  // The script says "return" in lower case here and "Return" above; both name the same key.
  EXPECT_EQ(s[3].key, KeyCode::Return);
  EXPECT_EQ(s[4].kind, K::Tap);
  EXPECT_EQ(s[4].key, KeyCode::A);
  EXPECT_EQ(s[5].kind, K::Click);
  EXPECT_EQ(s[5].name, "CounterButton");
  // The source text ends before the trailing comment and the spaces in front of it.
  EXPECT_EQ(s[5].source, "click CounterButton");
  EXPECT_EQ(s[6].name, "Gas Pedal");
  EXPECT_EQ(s[7].kind, K::PointerUp);
  EXPECT_EQ(s[8].kind, K::Drag);
  EXPECT_FLOAT_EQ(s[8].delta.y, -200.0f);
  // A drag without a fourth argument lasts 0.25 s; the next one gives 1 s itself.
  EXPECT_FLOAT_EQ(s[8].seconds, 0.25f);
  EXPECT_FLOAT_EQ(s[9].delta.x, 10.5f);
  EXPECT_FLOAT_EQ(s[9].seconds, 1.0f);
  EXPECT_EQ(s[10].kind, K::Background);
  EXPECT_EQ(s[11].kind, K::Foreground);
  EXPECT_EQ(s[11].line, 14);
  EXPECT_EQ(s[12].kind, K::WaitActive);
  // A waitfor without a timeout gets 10 s.
  EXPECT_FLOAT_EQ(s[12].seconds, 10.0f);
  EXPECT_EQ(s[13].kind, K::WaitScene);
  EXPECT_FLOAT_EQ(s[13].seconds, 5.0f);
  EXPECT_EQ(s[14].name, "Gallery: click 1");
  EXPECT_EQ(s[15].intValue, -7);
  // An empty intValue marks a string expectation; the value is then in text, with its escapes
  // resolved.
  EXPECT_FALSE(s[16].intValue.has_value());
  EXPECT_EQ(s[16].text, "Ann \"A\" \\ B");
  // The source keeps the quotes and backslashes as written, unlike text, because failure messages
  // quote it.
  EXPECT_EQ(s[16].source, R"(expect pref Name "Ann \"A\" \\ B")");
  EXPECT_EQ(s[17].text, "Clicks: 1");
  EXPECT_EQ(s[18].kind, K::ExpectActive);
  EXPECT_FALSE(s[18].active);
  EXPECT_EQ(s[19].name, "shots/after click.png");
  EXPECT_EQ(s[20].kind, K::Scroll);
  EXPECT_EQ(s[20].name, "List");
  EXPECT_FLOAT_EQ(s[20].delta.y, -2.5f);
  EXPECT_EQ(s[21].kind, K::Type);
  EXPECT_EQ(s[21].text, "My level");
  EXPECT_EQ(s[22].kind, K::Quit);
}

TEST(ScriptParser, QuotedNumberIsAStringPreference) {
  // The quotes decide the type: a bare 42 would be an integer expectation, "42" is compared as a
  // string.
  const ScriptStep step = ParseOne(R"(expect pref Code "42")");
  EXPECT_FALSE(step.intValue.has_value());
  EXPECT_EQ(step.text, "42");
}

TEST(ScriptParser, EmptyScriptHasNoSteps) {
  // Blank lines, comments and lines of spaces are valid input, so the result is a script with zero
  // steps and not an error.
  const ScriptParseResult result = ParseScript("\n# nothing\n   \n", "e.txt");
  ASSERT_TRUE(result.script);
  EXPECT_TRUE(result.script->steps.empty());
}

struct BadLine {
  const char* text;
  const char* error;  // the whole message: FILE:LINE: why
};

// GoogleTest finds this overload by argument-dependent lookup and shows the script text for a
// failing row; without it the struct would be printed as raw bytes.
void PrintTo(const BadLine& c, std::ostream* os) {
  *os << c.text;
}

class MalformedScript : public ::testing::TestWithParam<BadLine> {};

// Compares whole messages, so rewording an error in the parser means changing its row below as
// well.
TEST_P(MalformedScript, NamesFileAndLine) {
  const ScriptParseResult result = ParseScript(GetParam().text, "bad.txt");
  EXPECT_FALSE(result.script);
  EXPECT_EQ(result.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, MalformedScript,
    ::testing::Values(
        BadLine{"clik Button", "bad.txt:1: unknown step 'clik'"},
        BadLine{"wait 1\n\npress Entr", "bad.txt:3: unknown key 'Entr'"},
        BadLine{"wait", "bad.txt:1: wait takes 1 argument, got 0"},
        BadLine{"wait soon", "bad.txt:1: 'soon' is not a number of seconds (0 to 3600)"},
        BadLine{"wait -1", "bad.txt:1: '-1' is not a number of seconds (0 to 3600)"},
        BadLine{"wait nan", "bad.txt:1: 'nan' is not a number of seconds (0 to 3600)"},
        BadLine{"frames 0", "bad.txt:1: '0' is not a frame count (1 to 10000000)"},
        BadLine{"click", "bad.txt:1: click takes 1 argument, got 0"},
        BadLine{"click A B", "bad.txt:1: click takes 1 argument, got 2"},
        BadLine{"click \"\"", "bad.txt:1: click needs a non-empty name"},
        BadLine{"click \"Open", "bad.txt:1: quote not closed"},
        BadLine{"click \"A\"B", "bad.txt:1: text right after a closing quote"},
        BadLine{"click \"A\\n\"",
                "bad.txt:1: unknown escape in a quoted text (only \\\" and \\\\)"},
        BadLine{"background now", "bad.txt:1: background takes 0 arguments, got 1"},
        BadLine{"drag List 0", "bad.txt:1: drag takes 3 to 4 arguments, got 2"},
        BadLine{"drag List up 3", "bad.txt:1: drag needs pixel offsets DX DY, got 'up' '3'"},
        BadLine{"type \"\"", "bad.txt:1: type needs some text"},
        BadLine{"scroll List", "bad.txt:1: scroll takes 2 arguments, got 1"},
        BadLine{"scroll List down",
                "bad.txt:1: scroll needs a number of wheel notches, got 'down'"},
        BadLine{"waitfor", "bad.txt:1: waitfor needs active, scene or log"},
        BadLine{"waitfor sound X", "bad.txt:1: waitfor sound: expected active, scene or log"},
        BadLine{"waitfor log", "bad.txt:1: waitfor log takes a name and an optional timeout"},
        BadLine{"waitfor scene menu soon",
                "bad.txt:1: 'soon' is not a number of seconds (0 to 3600)"},
        BadLine{"expect pref Coins",
                "bad.txt:1: expect takes pref, text or active, a name and a value"},
        BadLine{
            "expect pref Coins many",
            "bad.txt:1: expect pref Coins: 'many' is not a 32-bit integer (quote a string value)"},
        BadLine{
            "expect pref Coins 2147483648",
            "bad.txt:1: expect pref Coins: '2147483648' is not a 32-bit integer (quote a string "
            "value)"},
        BadLine{"expect active Panel yes",
                "bad.txt:1: expect active Panel: 'yes' is not true or false"},
        BadLine{"expect colour Panel red",
                "bad.txt:1: expect colour: expected pref, text or active"}));

TEST(ScriptParser, NulCharacterIsMalformed) {
  // The length is given because a plain C string would end at the NUL: 7 characters for the first
  // line and 8 for the second make 15.
  const std::string text("wait 1\nwait\0 2\n", 15);
  const ScriptParseResult result = ParseScript(text, "nul.txt");
  EXPECT_FALSE(result.script);
  EXPECT_EQ(result.error, "nul.txt:2: NUL character");
}

TEST(ScriptParser, LoadScriptReadsTheFileAndReportsAMissingOne) {
  const auto dir = std::filesystem::temp_directory_path() / "skyramp_script_test";
  std::filesystem::create_directories(dir);
  const auto file = dir / "ok.txt";
  // The temporary stream is closed at the end of this statement, so the text is on disk before
  // LoadScript opens it. The Windows line ends check that a carriage return does not become part
  // of "0.1".
  std::ofstream(file) << "tap Space\r\nwait 0.1\r\n";
  const ScriptParseResult ok = LoadScript(file);
  ASSERT_TRUE(ok.script) << ok.error;
  EXPECT_EQ(ok.script->steps.size(), 2u);
  EXPECT_EQ(ok.script->file, file.string());

  const ScriptParseResult missing = LoadScript(dir / "missing.txt");
  EXPECT_FALSE(missing.script);
  // Looks for a fragment, since the front of the path depends on the machine's temporary folder.
  EXPECT_NE(missing.error.find("missing.txt: cannot read the script"), std::string::npos)
      << missing.error;
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine

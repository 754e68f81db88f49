/*
 * Types into a text field through simulated text and key events and checks its label, its stored
 * text, its commits and the focus. Each table case sets a starting text, begins an edit with
 * Return and plays its edits one frame or more apart. Until a commit the label shows the draft
 * with its caret while text() keeps the old value, so both are compared. A last test starts an
 * edit by a click instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

// Wraps typed characters so that the variant can tell them from a key press.
struct Typed {
  const char* text;
};
using Edit = std::variant<Typed, KeyCode>;

// One row of the table; shown and text differ while an edit is still open.
struct EditCase {
  const char* name;
  const char* start;
  std::vector<Edit> edits;
  const char* shown;  // the field's label after the edits ('|' is the caret while editing)
  const char* text;   // text() after the edits
  int commits;        // onCommit calls
};

void PrintTo(const EditCase& c, std::ostream* os) {
  *os << c.name;
}

// A field of at most 8 characters in a focus scope, edited through the keyboard's text and keys
// as the platform delivers them; the field is focused and its editing started with Return.
class TextFieldEdits : public UiTest, public ::testing::WithParamInterface<EditCase> {
 protected:
  TextFieldEdits() {
    RectTransform& panel = UiFactory::CreateRect(canvas(), "Panel", {});
    panel.StretchToParent();
    panel.gameObject().AddComponent<FocusScope>();
    field = &TextField::Create(panel.transform(), "Name", {300, 40}, 8);
    PlaceAt(*field->GetComponent<RectTransform>(), {640, 360}, {300, 40});
    field->onCommit.AddListener([this](const std::string&) { ++commits; });
    w.Frames(2);
  }

  InputSystem& input() { return w.world().Get<InputSystem>(); }
  void Tap(KeyCode key) {
    input().KeyDown(key);
    w.Frames(1);
    input().KeyUp(key);
    w.Frames(1);
  }

  TextField* field = nullptr;
  int commits = 0;
};

TEST_P(TextFieldEdits, ShowAndTakeWhatWasTyped) {
  const EditCase& c = GetParam();
  field->SetText(c.start);
  // The field was never focused by hand: it is the first control of the open panel, and Return
  // needs it focused.
  ASSERT_EQ(FocusNavigator::current()->focused(), field);
  Tap(KeyCode::Return);
  ASSERT_TRUE(field->editing()) << "Return on the focused field starts an edit";
  for (const Edit& edit : c.edits) {
    if (const auto* typed = std::get_if<Typed>(&edit)) {
      input().TextInput(typed->text);
      w.Frames(1);
    } else {
      Tap(std::get<KeyCode>(edit));
    }
  }
  // The label is read from the child Text, so a caret left behind after the edit ends would show
  // up here.
  EXPECT_EQ(field->GetComponentInChildren<Text>()->text(), c.shown);
  EXPECT_EQ(field->text(), c.text);
  EXPECT_EQ(commits, c.commits);
  EXPECT_EQ(FocusNavigator::current()->focused(), field) << "the focus stays on the field";
}

using K = KeyCode;
// In CappedLength only two of the five typed characters fit after abcdef. In OnlyPrintableKept the
// tab and both bytes beyond ASCII are dropped. After the closing Return of
// ReturnTakesOnceAndDoesNotReopen no edit is open, so the x goes nowhere, while a second Return in
// the next case opens one that takes it.
INSTANTIATE_TEST_SUITE_P(
    Table, TextFieldEdits,
    ::testing::Values(
        EditCase{"TypedAtTheEnd", "ab", {Typed{"cd"}}, "abcd|", "ab", 0},
        EditCase{"ReturnTakesIt", "ab", {Typed{"cd"}, K::Return}, "abcd", "abcd", 1},
        EditCase{"EscapeDropsIt", "ab", {Typed{"cd"}, K::Escape}, "ab", "ab", 0},
        EditCase{"BackspaceAtTheCaret", "abc", {K::LeftArrow, K::Backspace}, "a|c", "abc", 0},
        EditCase{"DeleteAfterTheCaret", "abc", {K::Home, K::Delete}, "|bc", "abc", 0},
        EditCase{"InsertAtTheCaret", "ad", {K::LeftArrow, Typed{"bc"}}, "abc|d", "ad", 0},
        EditCase{
            "CaretHeldToTheText", "ab", {K::RightArrow, K::Home, K::LeftArrow}, "|ab", "ab", 0},
        EditCase{"UpAndDownStayInTheField",
                 "ab",
                 {K::UpArrow, K::DownArrow, Typed{"c"}},
                 "abc|",
                 "ab",
                 0},
        EditCase{"CappedLength", "abcdef", {Typed{"ghijk"}, K::Return}, "abcdefgh", "abcdefgh", 1},
        EditCase{"OnlyPrintableKept", "", {Typed{"a\tb\xc3\xa9"}, K::Return}, "ab", "ab", 1},
        EditCase{"BackspaceOnEmpty", "", {K::Backspace, K::Return}, "", "", 1},
        EditCase{"ReturnTakesOnceAndDoesNotReopen", "a", {K::Return, Typed{"x"}}, "a", "a", 1},
        EditCase{"ReturnAgainEditsAgain", "a", {K::Return, K::Return, Typed{"x"}}, "ax|", "a", 1}));

// The field sits straight on the canvas without a FocusScope, so the edit here depends on the
// click alone.
TEST_F(UiTest, ClickStartsAnEditAndSetTextIsCutToTheCap) {
  TextField& field = TextField::Create(canvas(), "Title", {300, 40}, 4);
  PlaceAt(*field.GetComponent<RectTransform>(), {640, 360}, {300, 40});
  field.SetText("abcdef");
  EXPECT_EQ(field.text(), "abcd");
  w.Frames(1);
  ClickAndStep(field.gameObject());
  EXPECT_TRUE(field.editing());
  // The caret starts at the end of the cut text, not at the length that was asked for.
  EXPECT_EQ(field.caret(), 4u);
}

}  // namespace
}  // namespace engine::test

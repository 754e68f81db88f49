/*
 * Exercises a table of rebindable actions with injected key and pad events, through queries,
 * rebinding, conflict reports and a JSON round trip. Events are injected first and take effect at
 * the next Frames call, so each check on live input follows one. Actions are addressed by their
 * position in the list the table was built from, and slots by their index within an action.
 * Refused edits and rejected documents are checked to leave the table as it was.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/input/InputBindings.h"
#include "tests/engine/input/InputTestSupport.h"

namespace engine::test {
namespace {

// Two driving actions sharing nothing, one sharing the pad's A with "jump", and a fixed one.
std::vector<BindableAction> SmallList() {
  // The order is part of the tests: go is 0, jump 1, boost 2 and pause 3. Each entry holds two key
  // slots, then two pad slots, with KeyCode::None and std::nullopt marking empty ones; the last
  // flag makes an action fixed.
  return {
      {"go", "Go", {{KeyCode::UpArrow, KeyCode::W}, {std::nullopt, std::nullopt}}, false},
      {"jump", "Jump", {{KeyCode::Space, KeyCode::None}, {PadButton::A, std::nullopt}}, false},
      {"boost",
       "Boost",
       {{KeyCode::LeftShift, KeyCode::None}, {PadButton::A, PadButton::B}},
       false},
      {"pause",
       "Pause",
       {{KeyCode::Escape, KeyCode::None}, {PadButton::Start, std::nullopt}},
       true},
  };
}

class InputBindingsTest : public InputTest {
 protected:
  // Separate from the table inside the input system, so a rebind here does not reach a linked
  // axis.
  InputBindings bindings{SmallList()};
};

TEST_F(InputBindingsTest, AnyBoundKeyOrButtonHoldsTheActionAndARebindMovesIt) {
  input().KeyDown(KeyCode::W);
  Frames(1);
  EXPECT_TRUE(bindings.Held(0, input()));
  EXPECT_TRUE(bindings.Down(0, input()));
  // No new event is injected, so W stays held while its down edge expires.
  Frames(1);
  EXPECT_TRUE(bindings.Held(0, input()));
  EXPECT_FALSE(bindings.Down(0, input())) << "down only in the frame it went down";
  input().KeyUp(KeyCode::W);
  input().PadButtonDown(PadButton::A);
  Frames(1);
  EXPECT_FALSE(bindings.Held(0, input()));
  EXPECT_TRUE(bindings.Down(1, input())) << "a shared button fires both actions";
  EXPECT_TRUE(bindings.Down(2, input()));
  input().PadButtonUp(PadButton::A);
  Frames(1);

  // Slot 1 held W. Slot 0 keeps UpArrow, so a rebind replaces one slot and not the whole action.
  ASSERT_TRUE(bindings.SetKey(0, 1, KeyCode::I));
  input().KeyDown(KeyCode::W);
  Frames(1);
  EXPECT_FALSE(bindings.Held(0, input())) << "the replaced key no longer drives";
  input().KeyDown(KeyCode::I);
  Frames(1);
  EXPECT_TRUE(bindings.Held(0, input()));
}

// A linked axis carries whatever keys its actions are bound to, from the next frame on.
TEST_F(InputBindingsTest, ALinkedAxisFollowsTheBoundKeys) {
  // This copies the table, so later rebinds must go through input().bindings() to affect the axis.
  input().bindings() = bindings;
  // Action 0 drives the axis towards +1 and action 1 towards -1.
  input().LinkAxisToActions("Vertical", 0, 1);
  input().LinkAxisToActions("No such axis", 0);  // logs, changes nothing
  ASSERT_TRUE(input().bindings().SetKey(0, 1, KeyCode::I));
  input().KeyDown(KeyCode::I);
  Frames(1);
  EXPECT_FLOAT_EQ(input().GetAxisRaw("Vertical"), 1.0f);
  input().KeyUp(KeyCode::I);
  input().KeyDown(KeyCode::W);
  Frames(1);
  EXPECT_FLOAT_EQ(input().GetAxisRaw("Vertical"), 0.0f) << "W is no longer bound";
  // W is still down here but unbound; if it still counted, it would cancel Space and the axis
  // would read 0 instead of -1.
  input().KeyDown(KeyCode::Space);
  Frames(1);
  EXPECT_FLOAT_EQ(input().GetAxisRaw("Vertical"), -1.0f) << "the negative action's key";
  // Space stays pressed, so the return to 0 comes from clearing the slot and not from a key
  // release.
  ASSERT_TRUE(input().bindings().SetKey(1, 0, KeyCode::None));
  Frames(1);
  EXPECT_FLOAT_EQ(input().GetAxisRaw("Vertical"), 0.0f);
}

TEST_F(InputBindingsTest, RefusedRebindsChangeNothing) {
  // Valid actions are 0 to 3, so 4 is the first index out of range, as kBindingKeySlots is for
  // slots. P is bound nowhere in the list, so a clash cannot explain those refusals.
  const struct {
    const char* what;
    std::size_t action, slot;
    KeyCode key;
  } cases[] = {
      {"a fixed action", 3, 1, KeyCode::P},
      {"Escape, the cancel key", 0, 0, KeyCode::Escape},
      {"a mouse button", 0, 0, KeyCode::Mouse0},
      {"a code that names no key", 0, 0, static_cast<KeyCode>(200)},
      {"a slot past the last", 0, kBindingKeySlots, KeyCode::P},
      {"an action past the last", 4, 0, KeyCode::P},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(bindings.SetKey(c.action, c.slot, c.key)) << c.what;
    // The table is shared by all cases, so checking after each one ties a stray write to the case
    // that made it.
    EXPECT_TRUE(bindings.atDefaults()) << c.what;
  }
  EXPECT_FALSE(bindings.SetPadButton(3, 1, PadButton::Y)) << "a fixed action";
  EXPECT_FALSE(bindings.SetPadButton(0, kBindingPadSlots, PadButton::Y)) << "a slot past the last";
  EXPECT_TRUE(bindings.atDefaults());
}

TEST_F(InputBindingsTest, ConflictsNameTheOtherActionsUntilResolvedOrReset) {
  EXPECT_EQ(bindings.ConflictsOf(0), std::vector<std::size_t>{});
  EXPECT_EQ(bindings.ConflictsOf(1), std::vector<std::size_t>{2}) << "pad A is on both";
  // Space already belongs to jump, yet the rebind succeeds: a clash is reported, not refused.
  ASSERT_TRUE(bindings.SetKey(0, 0, KeyCode::Space));
  // The extra parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ(bindings.ConflictsOf(1), (std::vector<std::size_t>{0, 2}));
  EXPECT_EQ(bindings.ConflictsOf(0), std::vector<std::size_t>{1});
  // Boost keeps LeftShift and pad B, which no other action uses, so its conflict list becomes
  // empty.
  ASSERT_TRUE(bindings.SetPadButton(2, 0, std::nullopt));
  EXPECT_EQ(bindings.ConflictsOf(2), std::vector<std::size_t>{});
  bindings.ResetToDefaults();
  EXPECT_TRUE(bindings.atDefaults());
  EXPECT_EQ(bindings.ConflictsOf(0), std::vector<std::size_t>{});
}

TEST_F(InputBindingsTest, WrittenBindingsReadBackAndFixedOnesStayOut) {
  ASSERT_TRUE(bindings.SetKey(0, 0, KeyCode::I));
  ASSERT_TRUE(bindings.SetKey(0, 1, KeyCode::None));
  ASSERT_TRUE(bindings.SetPadButton(1, 1, PadButton::RightShoulder));
  const nlohmann::json document = bindings.ToJson();
  EXPECT_FALSE(document["actions"].contains("pause"));
  // Slot 1 was cleared, so one name is written, with no placeholder for the empty slot.
  EXPECT_EQ(document["actions"]["go"]["keys"], nlohmann::json::array({"I"}));

  InputBindings read(SmallList());
  EXPECT_EQ(read.Apply(document), "");
  for (std::size_t i = 0; i < read.size(); ++i) {
    EXPECT_EQ(read.binding(i), bindings.binding(i)) << read.action(i).id;
  }
}

TEST_F(InputBindingsTest, MalformedDocumentsKeepTheDefaultsAndSayWhy) {
  // Each document is valid JSON, so the parser accepts it and Apply has to find the fault. The
  // later cases omit the version and still get as far as their action's error, so a missing
  // version is accepted.
  const struct {
    const char* document;
    const char* problem;
  } cases[] = {
      {R"([1, 2])", "is not a JSON object"},
      {R"({"version": 2, "actions": {}})", "has version 2, not 1"},
      {R"({"version": 1})", "has no \"actions\" object"},
      {R"({"actions": {"go": 5}})", "action \"go\" is not an object"},
      {R"({"actions": {"go": {"keys": ["I", "J", "K"]}}})",
       "action \"go\": \"keys\" is not a list of at most 2 names"},
      {R"({"actions": {"go": {"keys": ["Escape"]}}})",
       "action \"go\": \"Escape\" is not a key that can be bound"},
      {R"({"actions": {"go": {"keys": ["I"], "pad": ["Turbo"]}}})",
       "action \"go\": \"Turbo\" is not a pad button that can be bound"},
      {R"({"actions": {"jump": {"pad": [3]}}})",
       "action \"jump\": \"pad\" holds a value that is no name"},
  };
  for (const auto& c : cases) {
    InputBindings read(SmallList());
    // A good entry before the bad one must not be half applied.
    ASSERT_TRUE(read.SetKey(1, 1, KeyCode::J));
    // J in jump's second slot is not a default, so comparing with this snapshot also shows that a
    // failed Apply does not reset earlier rebinds.
    const InputBindings before = read;
    EXPECT_EQ(read.Apply(nlohmann::json::parse(c.document)), c.problem) << c.document;
    for (std::size_t i = 0; i < read.size(); ++i) {
      EXPECT_EQ(read.binding(i), before.binding(i)) << c.document;
    }
  }
}

TEST_F(InputBindingsTest, AbsentActionsKeepDefaultsAndUnknownOnesAreSkipped) {
  // Boost is moved off its default first; otherwise the check below could not tell a reset from an
  // untouched action.
  ASSERT_TRUE(bindings.SetKey(2, 0, KeyCode::J));
  // The 7 under pause raises no error, although a number under go is rejected in the test above:
  // fixed actions are passed over before their value is checked.
  EXPECT_EQ(bindings.Apply(nlohmann::json::parse(
                R"({"actions": {"go": {"keys": ["a"]}, "jump": {"keys": ["K"]},
                    "fly": {"keys": ["F"]}, "pause": 7}})")),
            "");
  EXPECT_EQ(bindings.binding(0).keys[0], KeyCode::A) << "names read as scripts write them";
  // A list that is present replaces both slots: one name fills slot 0 and clears W from slot 1.
  EXPECT_EQ(bindings.binding(0).keys[1], KeyCode::None);
  EXPECT_EQ(bindings.binding(1).keys[0], KeyCode::K);
  EXPECT_EQ(bindings.binding(1).pad[0], PadButton::A) << "an absent pad list keeps its defaults";
  EXPECT_EQ(bindings.binding(2), SmallList()[2].defaults) << "absent from the file: defaults";
  EXPECT_EQ(bindings.binding(3), SmallList()[3].defaults) << "a fixed action is not read";
}

}  // namespace
}  // namespace engine::test

/*
 * Drives UI focus with simulated keys, pad buttons, stick and mouse, and checks where the focus
 * lands, what gets clicked and when the focus ring shows. Tests feed raw events into InputSystem,
 * step frames so that they are processed, then read the result from FocusNavigator and from the
 * click list that the buttons append to. The base fixture builds a grid of buttons in a panel with
 * a FocusScope, and a derived one adds a colour picker above it. An event has no effect on the
 * checks until a frame has run, so each change is followed by one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/ColorPickerControl.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

// One keyboard tap; with shift set, Tap holds LeftShift around the key.
struct Key {
  KeyCode key;
  bool shift = false;
};
struct Pad {
  PadButton button;
};
// A stick deflection, which Tap holds for one frame; positive y counts as up.
struct Stick {
  float x, y;
};
using NavInput = std::variant<Key, Pad, Stick>;

// A panel of six buttons in two rows and a Back below them, E greyed out:
//   A B C
//   D E F
//   Back
class FocusTest : public UiTest {
 protected:
  // The buttons are created in reading order, which is the order Tab walks, while the arrows go by
  // their positions on screen.
  FocusTest() : panel(Panel("Panel")) {
    const struct {
      const char* name;
      Vector2 at;
    } layout[] = {{"A", {300, 500}}, {"B", {640, 500}}, {"C", {980, 500}},   {"D", {300, 300}},
                  {"E", {640, 300}}, {"F", {980, 300}}, {"Back", {150, 100}}};
    for (const auto& b : layout) AddButton(panel, b.name, b.at);
    // E keeps its place in the grid but cannot take the focus, so moves along its row and the Tab
    // order must pass over it.
    buttons["E"]->SetInteractable(false);
    FocusScope::MarkCancel(*buttons["Back"]);
    w.Frames(2);
  }

  // Adds a full-size panel with a FocusScope of its own. A second call while the first panel is
  // open makes the new one take the focus, as the popup tests use.
  GameObject& Panel(const std::string& name) {
    RectTransform& rect = UiFactory::CreateRect(canvas(), name, {});
    rect.StretchToParent();
    rect.gameObject().AddComponent<FocusScope>();
    return rect.gameObject();
  }

  // The name serves as the key in buttons and as the entry added to clicks on each press. A second
  // button with the same name would replace the first in the map, so names must be unique within a
  // test.
  Button& AddButton(GameObject& parent, const std::string& name, Vector2 at) {
    Button& button = UiFactory::CreateButton(parent.transform(), name, name, {200, 80});
    PlaceAt(*button.GetComponent<RectTransform>(), at, {200, 80});
    button.onClick.AddListener([this, name] { clicks.push_back(name); });
    buttons[name] = &button;
    return button;
  }

  InputSystem& input() { return w.world().Get<InputSystem>(); }
  FocusNavigator& navigator() { return *FocusNavigator::current(); }
  // Gives "(none)" when no control has the focus, so that tests can compare plain strings in
  // either case.
  std::string Focused() {
    Selectable* focused = navigator().focused();
    return focused ? focused->gameObject().name() : "(none)";
  }

  // Down for a frame, then released for a frame.
  void Tap(const NavInput& in) {
    if (const auto* key = std::get_if<Key>(&in)) {
      // Shift goes down before the key and comes up after it, so the frame that sees the key
      // pressed also sees shift held.
      if (key->shift) input().KeyDown(KeyCode::LeftShift);
      input().KeyDown(key->key);
      w.Frames(1);
      input().KeyUp(key->key);
      if (key->shift) input().KeyUp(KeyCode::LeftShift);
    } else if (const auto* pad = std::get_if<Pad>(&in)) {
      input().PadButtonDown(pad->button);
      w.Frames(1);
      input().PadButtonUp(pad->button);
    } else {
      const Stick& stick = std::get<Stick>(in);
      input().PadAxisMotion(PadAxis::LeftX, stick.x);
      input().PadAxisMotion(PadAxis::LeftY, stick.y);
      w.Frames(1);
      // The stick must return to the centre, or it would still be deflected when the next tap
      // begins.
      input().PadAxisMotion(PadAxis::LeftX, 0.0f);
      input().PadAxisMotion(PadAxis::LeftY, 0.0f);
    }
    // This frame takes in the release, so that tapping the same key again counts as a new press
    // and not as one long hold.
    w.Frames(1);
  }

  GameObject& panel;
  std::map<std::string, Button*> buttons;
  std::vector<std::string> clicks;
};

TEST_F(FocusTest, AnOpenPanelFocusesItsFirstControl) {
  EXPECT_EQ(Focused(), "A");
  EXPECT_EQ(navigator().topScope(), panel.GetComponent<FocusScope>());
}

// One row of the table: start on button from, tap the inputs in turn, then expect the focus on
// focused and exactly the clicks in clicked.
struct MoveCase {
  const char* name;
  const char* from;
  std::vector<NavInput> inputs;
  const char* focused;
  std::vector<std::string> clicked;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const MoveCase& c, std::ostream* os) {
  *os << c.name;
}

class FocusMoves : public FocusTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(FocusMoves, LandWhereAPlayerExpects) {
  const MoveCase& c = GetParam();
  // The start is set directly, so a case tests only its own inputs; at() throws on a name that is
  // not in the grid, where operator[] would insert a null pointer.
  navigator().Focus(*buttons.at(c.from));
  for (const NavInput& in : c.inputs) Tap(in);
  EXPECT_EQ(Focused(), c.focused);
  // The whole list is compared, so the cases with an empty list also prove that moving the focus
  // clicks nothing.
  EXPECT_EQ(clicks, c.clicked);
}

const Key kRight{KeyCode::RightArrow}, kLeft{KeyCode::LeftArrow}, kUp{KeyCode::UpArrow},
    kDown{KeyCode::DownArrow}, kTab{KeyCode::Tab}, kShiftTab{KeyCode::Tab, true};

// Two cases show E being passed over: from F, Left lands on D and Up then reaches A; from C, Tab
// goes to D and the next Tab to F. In the Escape and pad B cases Back is clicked while the focus
// stays where it was.
INSTANTIATE_TEST_SUITE_P(
    Table, FocusMoves,
    ::testing::Values(
        MoveCase{"RightAlongTheRow", "A", {kRight, kRight}, "C", {}},
        MoveCase{"RightPastTheEndWraps", "C", {kRight}, "A", {}},
        MoveCase{"LeftPastTheStartWraps", "A", {kLeft}, "C", {}},
        MoveCase{"DownTheColumn", "A", {kDown, kDown}, "Back", {}},
        MoveCase{"UpPastTheTopWrapsToTheBottom", "A", {kUp}, "Back", {}},
        MoveCase{"ADisabledButtonIsSkipped", "D", {kRight}, "F", {}},
        MoveCase{"UpFromUnderTheDisabledOne", "F", {kLeft, kUp}, "A", {}},
        MoveCase{"TabWalksTheLayoutOrder", "C", {kTab, kTab}, "F", {}},
        MoveCase{"ShiftTabWrapsBackToTheLast", "A", {kShiftTab}, "Back", {}},
        MoveCase{"TabWrapsToTheFirst", "Back", {kTab}, "A", {}},
        MoveCase{"TheDPadMoves", "D", {Pad{PadButton::DPadRight}, Pad{PadButton::DPadUp}}, "C", {}},
        MoveCase{"TheStickMoves", "D", {Stick{0.9f, 0.1f}, Stick{0.0f, 0.9f}}, "C", {}},
        MoveCase{"ReturnClicksTheFocused", "B", {Key{KeyCode::Return}}, "B", {"B"}},
        MoveCase{
            "SpaceAndPadAClickToo", "C", {Key{KeyCode::Space}, Pad{PadButton::A}}, "C", {"C", "C"}},
        MoveCase{"EscapeIsTheBackButton", "B", {Key{KeyCode::Escape}}, "B", {"Back"}},
        MoveCase{"PadBIsTheBackButton", "F", {Pad{PadButton::B}}, "F", {"Back"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FocusTest, AHeldArrowRepeatsAfterAPause) {
  input().KeyDown(KeyCode::DownArrow);
  w.Frames(1);
  EXPECT_EQ(Focused(), "D");
  // Half the delay is too short for a repeat, so the focus must still be on D.
  w.Seconds(NavigationInput::kRepeatDelay * 0.5f);
  EXPECT_EQ(Focused(), "D");
  // The key has now been held for the delay plus half an interval, which is past the first repeat
  // and short of the second, so the focus moves exactly one step, from D to Back.
  w.Seconds(NavigationInput::kRepeatDelay * 0.5f + NavigationInput::kRepeatInterval * 0.5f);
  EXPECT_EQ(Focused(), "Back");
  input().KeyUp(KeyCode::DownArrow);
  w.Frames(1);
}

TEST_F(FocusTest, APopupTakesTheFocusAndGivesItBackWhenItCloses) {
  // C is not the first control, so finding the focus on it after the popup closes proves that it
  // was remembered and not merely reset to A.
  navigator().Focus(*buttons["C"]);
  GameObject& popup = Panel("Popup");
  AddButton(popup, "Yes", {500, 400});
  AddButton(popup, "No", {800, 400});
  w.Frames(1);
  EXPECT_EQ(Focused(), "Yes");
  Tap(kRight);
  EXPECT_EQ(Focused(), "No");
  Tap(Key{KeyCode::Return});
  EXPECT_EQ(clicks, std::vector<std::string>{"No"});  // the panel below took nothing

  popup.SetActive(false);
  w.Frames(1);
  EXPECT_EQ(Focused(), "C");
  // Opened afresh, a panel starts on its first control again.
  panel.SetActive(false);
  // With the only scope inactive there is nothing to focus. The focus was on C before, so landing
  // on A after reopening shows that a panel's own closing forgets its place.
  w.Frames(1);
  EXPECT_EQ(Focused(), "(none)");
  panel.SetActive(true);
  w.Frames(1);
  EXPECT_EQ(Focused(), "A");
}

TEST_F(FocusTest, TheKeyThatOpensAPanelIsNotForIt) {
  // As the level's pause: Escape opens the panel in the game's own update.
  panel.SetActive(false);
  w.Frames(1);
  // Opens the target in the same frame in which Escape goes down. The handle is tested first, so
  // an empty one does nothing.
  struct OpenOnEscape : Component {
    Handle<GameObject> target;
    void Update() override {
      if (Input::GetKeyDown(KeyCode::Escape) && target) target->SetActive(true);
    }
  };
  GameObject& opener = GameObject::Create("Opener");
  opener.AddComponent<OpenOnEscape>().target = panel;
  w.Frames(1);
  Tap(Key{KeyCode::Escape});
  EXPECT_TRUE(panel.activeSelf());
  // Had the new panel taken the same Escape as its cancel key, Back would be in the list.
  EXPECT_TRUE(clicks.empty());
}

TEST_F(FocusTest, APanelWithoutAScopeIsLeftToThePointer) {
  panel.SetActive(false);
  // Unlike Panel(), this adds no FocusScope. The scoped panel is inactive, so neither the arrow
  // nor Return finds a control, though Gas is there to be clicked.
  RectTransform& hud = UiFactory::CreateRect(canvas(), "Hud", {});
  hud.StretchToParent();
  GameObject& hudObject = hud.gameObject();
  AddButton(hudObject, "Gas", {1100, 100});
  w.Frames(1);
  Tap(kRight);
  Tap(Key{KeyCode::Return});
  EXPECT_EQ(Focused(), "(none)");
  EXPECT_TRUE(clicks.empty());
}

TEST_F(FocusTest, WhatCoversThePanelTakesNoPressesThroughIt) {
  Image& loading = UiFactory::CreatePanel(canvas(), "Loading");
  w.Frames(1);
  // Return would click the focused A and Escape would click Back, so an empty list shows that both
  // are held back. Once the cover is gone, the same Return reaches A.
  Tap(Key{KeyCode::Return});
  Tap(Key{KeyCode::Escape});
  EXPECT_TRUE(clicks.empty());
  loading.gameObject().SetActive(false);
  w.Frames(1);
  Tap(Key{KeyCode::Return});
  EXPECT_EQ(clicks, std::vector<std::string>{"A"});
}

TEST_F(FocusTest, ThePointerHidesTheHighlightAndTheNextKeyOnlyShowsIt) {
  // The vertex count with the ring drawn; a smaller count later shows that the ring is really gone
  // from the overlay, not just flagged as hidden.
  const int shown = OverlayVertices();
  EXPECT_TRUE(navigator().highlightVisible());
  input().MouseDelta({5.0f, 0.0f});
  w.Frames(1);
  EXPECT_FALSE(navigator().highlightVisible());
  EXPECT_LT(OverlayVertices(), shown);
  // The first key after the mouse only brings the ring back and leaves the focus on A; the second
  // one moves it to B.
  Tap(kRight);
  EXPECT_TRUE(navigator().highlightVisible());
  EXPECT_EQ(Focused(), "A");
  Tap(kRight);
  EXPECT_EQ(Focused(), "B");
}

TEST_F(FocusTest, TheFocusFollowsAClickAndComesBackToItAfterThePopupItOpened) {
  GameObject& popup = Panel("Popup");
  AddButton(popup, "Close", {640, 400});
  FocusScope::MarkCancel(*buttons["Close"]);
  popup.SetActive(false);
  buttons["F"]->onClick.AddListener([&popup] { popup.SetActive(true); });
  buttons["Close"]->onClick.AddListener([&popup] { popup.SetActive(false); });
  w.Frames(1);
  // The click must move the focus to F before its listener opens the popup; otherwise closing the
  // popup would return the focus to A, where the panel started.
  ClickAndStep(buttons["F"]->gameObject());
  EXPECT_EQ(Focused(), "Close");
  Tap(Key{KeyCode::Escape});  // the first key only shows the ring; Escape acts at once
  EXPECT_FALSE(popup.activeSelf());
  w.Frames(1);
  EXPECT_EQ(Focused(), "F");
}

// Left and Right change the value by 0.1 a press: 0.5 goes to 0.7 in two and back to 0.6 in one.
// Down crosses the axis, so it leaves the slider for B, the button straight below.
TEST_F(FocusTest, AFocusedSliderStepsAlongItsAxisAndMovesAcrossIt) {
  Slider& slider = UiFactory::CreateSlider(panel.transform(), "Slider", {400, 40});
  PlaceAt(*slider.GetComponent<RectTransform>(), {640, 650}, {400, 40});
  slider.SetValue(0.5f);
  w.Frames(1);
  navigator().Focus(slider);
  Tap(kRight);
  Tap(kRight);
  EXPECT_NEAR(slider.value(), 0.7f, 1e-4f);
  Tap(kLeft);
  EXPECT_NEAR(slider.value(), 0.6f, 1e-4f);
  Tap(Key{KeyCode::Return});  // a press would jump the value to the middle
  EXPECT_NEAR(slider.value(), 0.6f, 1e-4f);
  Tap(kDown);
  EXPECT_EQ(Focused(), "B");
}

// The light band of the focus ring, as drawn: where the player sees the focus.
Rect RingBounds(const DrawList2D& list) {
  // The bounds start inverted so that the first matching vertex sets all four.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const Vertex2D& v : list.vertices()) {
    // The band is recognised by its exact colour, red 1.0 and alpha 0.95, so a change to the
    // ring's colour must be made here too.
    if (v.color.a != 0.95f || v.color.r != 1.0f) continue;
    x0 = std::min(x0, v.position.x), y0 = std::min(y0, v.position.y);
    x1 = std::max(x1, v.position.x), y1 = std::max(y1, v.position.y);
  }
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

// Above the grid: a picker whose square spans x 450..773 and strip 783..830.
class PickerFocusTest : public FocusTest {
 protected:
  PickerFocusTest()
      : picker(UiFactory::CreateColorPicker(panel.transform(), "Picker", {380, 120})),
        control(*picker.GetComponent<ColorPickerControl>()) {
    PlaceAt(*picker.GetComponent<RectTransform>(), {640, 640}, {380, 120});
    // The middle of each range leaves room to step both ways before an edge is reached.
    picker.SetHSV(0.5f, 0.5f, 0.5f);
    w.Frames(1);
    navigator().Focus(control);
  }
  // Draws the UI into a fresh list each time, so the bounds show the ring as it is now.
  Rect Ring() {
    DrawList2D list;
    World::Current().Get<UiRenderer>().DrawInto(list);
    return RingBounds(list);
  }
  void ExpectHsv(float h, float s, float v) {
    EXPECT_NEAR(picker.hue(), h, 1e-4f);
    EXPECT_NEAR(picker.saturation(), s, 1e-4f);
    EXPECT_NEAR(picker.value(), v, 1e-4f);
  }

  // This must stay declared before control, because members are initialised in declaration order
  // and control is looked up through picker.
  ColorPicker& picker;
  ColorPickerControl& control;
};

TEST_F(PickerFocusTest, TheArrowsMoveTheRingInTheSquareAndTheHueBarInTheStrip) {
  int changes = 0;
  picker.onValueChanged.AddListener([&changes](Color) { ++changes; });
  const Rect whole = picker.GetComponent<RectTransform>()->worldRect();
  // The picker spans x 450..830, so the ring must end left of 790 here; on the strip it must start
  // right of 770.
  EXPECT_LT(Ring().xMax(), whole.xMax() - 40.0f) << "the ring shows on the square";
  Tap(kRight);
  Tap(Pad{PadButton::DPadUp});
  ExpectHsv(0.5f, 0.6f, 0.6f);
  Tap(kLeft);
  Tap(kDown);
  Tap(kDown);
  ExpectHsv(0.5f, 0.5f, 0.4f);
  // Each of the five taps notifies exactly once.
  EXPECT_EQ(changes, 5);

  // Past the square's right edge, on to the strip.
  for (int i = 0; i < 6; ++i) Tap(kRight);
  // Five of the six taps raise the saturation from 0.5 to 1.0; the sixth finds it at the edge and
  // crosses to the strip, changing no value.
  ExpectHsv(0.5f, 1.0f, 0.4f);
  EXPECT_EQ(control.part(), ColorPickerControl::Part::Strip);
  EXPECT_GT(Ring().xMin(), whole.xMax() - 60.0f) << "the ring shows on the strip";
  Tap(kUp);
  Tap(kUp);
  // A press on the strip moves the hue by 1/24, so two up and one down leave it 1/24 above 0.5.
  ExpectHsv(0.5f + 2.0f / 24.0f, 1.0f, 0.4f);
  Tap(Pad{PadButton::DPadDown});
  ExpectHsv(0.5f + 1.0f / 24.0f, 1.0f, 0.4f);
  Tap(kLeft);
  EXPECT_EQ(control.part(), ColorPickerControl::Part::Square);
  Tap(Key{KeyCode::Return});  // submit swaps the part and presses nothing
  EXPECT_EQ(control.part(), ColorPickerControl::Part::Strip);
  EXPECT_EQ(Focused(), "Picker");
  EXPECT_TRUE(clicks.empty());
}

TEST_F(PickerFocusTest, PastAnEdgeTheFocusLeavesButAHeldArrowStopsThere) {
  // A single step from the bottom: the first press brings the value to 0, and the repeats that
  // follow push against the edge.
  picker.SetHSV(0.5f, 0.5f, 0.1f);
  input().KeyDown(KeyCode::DownArrow);
  w.Seconds(NavigationInput::kRepeatDelay + NavigationInput::kRepeatInterval * 3.0f);
  input().KeyUp(KeyCode::DownArrow);
  w.Frames(1);
  EXPECT_EQ(Focused(), "Picker");
  EXPECT_FLOAT_EQ(picker.value(), 0.0f);
  // A fresh press at the edge leaves the picker, where the held key did not.
  Tap(kDown);
  EXPECT_EQ(Focused(), "B");
  Tap(kUp);
  EXPECT_EQ(Focused(), "Picker");
  Tap(Key{KeyCode::Tab});  // Tab walks on whatever the part
  EXPECT_NE(Focused(), "Picker");
}

TEST_F(FocusTest, WithoutABackEscapeOnlyFocusesTheWayOut) {
  auto& scope = *panel.GetComponent<FocusScope>();
  // With no button to press, cancel moves the focus to cancelFocus instead. A second cancel leaves
  // it there, and only Return clicks it.
  scope.cancelButton = nullptr;
  scope.cancelFocus = buttons["F"];
  Tap(Pad{PadButton::B});
  EXPECT_EQ(Focused(), "F");
  Tap(Key{KeyCode::Escape});
  EXPECT_EQ(Focused(), "F");
  EXPECT_TRUE(clicks.empty());
  Tap(Key{KeyCode::Return});
  EXPECT_EQ(clicks, std::vector<std::string>{"F"});
}

TEST_F(FocusTest, AControlInAScrollViewIsScrolledIntoSight) {
  panel.SetActive(false);
  GameObject& list = Panel("List");
  ScrollRect& scroll =
      UiFactory::CreateScrollView(list.transform(), "Strip", {600, 200}, {2100, 200});
  UiFactory::Place(*scroll.GetComponent<RectTransform>(), {0.5f, 0.5f}, {0, 0}, {600, 200});
  // The cards are 250 wide and 300 apart, so the 600-wide view holds at most two whole ones and
  // the later cards need scrolling.
  for (int i = 0; i < 7; ++i) {
    Button& card = UiFactory::CreateButton(scroll.content()->transform(),
                                           "Card" + std::to_string(i), "", {250, 150});
    UiFactory::Place(*card.GetComponent<RectTransform>(), {0.0f, 0.5f},
                     {25.0f + 300.0f * static_cast<float>(i), 0.0f}, {250, 150});
  }
  w.Frames(1);
  // Read once, as only the content moves; each card's rectangle is read anew after its tap.
  const Rect view = scroll.viewport().worldRect();
  for (int i = 1; i < 7; ++i) {
    Tap(kRight);
    ASSERT_EQ(Focused(), "Card" + std::to_string(i));
    const Rect card = navigator().focused()->GetComponent<RectTransform>()->worldRect();
    EXPECT_GE(card.xMin(), view.xMin()) << i;
    EXPECT_LE(card.xMax(), view.xMax()) << i;
  }
}

}  // namespace
}  // namespace engine::test

/*
 * Checks a slider's value rules, its change notifications and its handling of the pointer, plus
 * the click behaviour of a toggle. A table of cases covers clamping and rounding on a fresh slider
 * each time. The other tests share a fixture whose listener appends each reported value to
 * changes, so an unwanted or repeated notification shows up as an extra entry. Pointer tests turn
 * screen x into a value along the 400 pixel track.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

// One row of the table: the range, whether values are rounded, the value asked for and the value
// the slider must hold.
struct ValueCase {
  float min, max;
  bool whole;
  float requested;
  float expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ValueCase. A row prints like "0to10_whole_set3.4".
void PrintTo(const ValueCase& c, std::ostream* os) {
  *os << c.min << "to" << c.max << (c.whole ? "_whole" : "") << "_set" << c.requested;
}

class SliderValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(SliderValueTest, ClampsAndRounds) {
  const ValueCase c = GetParam();
  TestWorld w;
  GameObject& canvas = UiFactory::CreateCanvas();
  Slider& slider = UiFactory::CreateSlider(canvas.transform(), "Slider");
  slider.SetMinValue(c.min);
  slider.SetMaxValue(c.max);
  slider.SetWholeNumbers(c.whole);
  // Set last, so that the final range and rounding apply to it: with 0 to 10 in whole numbers, 3.6
  // becomes 4 and 12 becomes 10.
  slider.SetValue(c.requested);
  EXPECT_FLOAT_EQ(slider.value(), c.expected);
}

// The last row has a range of a single value, where a request of 7 can only give 2.
INSTANTIATE_TEST_SUITE_P(
    Table, SliderValueTest,
    ::testing::Values(ValueCase{0, 1, false, 0.3f, 0.3f}, ValueCase{0, 1, false, -2.0f, 0.0f},
                      ValueCase{0, 1, false, 5.0f, 1.0f}, ValueCase{-1, 1, false, -0.5f, -0.5f},
                      ValueCase{0, 10, true, 3.4f, 3.0f}, ValueCase{0, 10, true, 3.6f, 4.0f},
                      ValueCase{0, 10, true, 12.0f, 10.0f}, ValueCase{2, 2, false, 7.0f, 2.0f}));

class SliderTest : public UiTest {
 protected:
  SliderTest() : slider(UiFactory::CreateSlider(canvas(), "Slider", {400, 40})) {
    // The track spans x 440..840 at y 360.
    slider.onValueChanged.AddListener([this](float v) { changes.push_back(v); });
    w.Frames(1);
  }
  Slider& slider;
  std::vector<float> changes;
};

TEST_F(SliderTest, NotifiesOnlyOnChange) {
  slider.SetValue(0.5f);
  slider.SetValue(0.5f);
  // Changes the value without an entry in changes; the next call then clamps 2 to 1 and reports
  // that.
  slider.SetValueWithoutNotify(0.7f);
  slider.SetValue(2.0f);
  slider.SetValue(3.0f);  // clamped to the same 1
  EXPECT_EQ(changes, (std::vector<float>{0.5f, 1.0f}));
  slider.SetMaxValue(0.5f);  // shrinking the range pulls the value in
  EXPECT_FLOAT_EQ(slider.value(), 0.5f);
  EXPECT_EQ(changes.back(), 0.5f);
}

TEST_F(SliderTest, PressAndDragSetTheValueFromThePointer) {
  slider.SetMaxValue(100.0f);
  slider.SetWholeNumbers(true);
  UiTestDriver::PointerDownAt({540, 360});  // a quarter along
  w.Frames(1);
  EXPECT_FLOAT_EQ(slider.value(), 25.0f);
  UiTestDriver::PointerMoveTo({742, 362});
  w.Frames(1);
  EXPECT_FLOAT_EQ(slider.value(), 76.0f);    // 302 / 400, rounded
  UiTestDriver::PointerMoveTo({1000, 360});  // past the end
  w.Frames(1);
  EXPECT_FLOAT_EQ(slider.value(), 100.0f);
  UiTestDriver::PointerUpAt({1000, 360});
  w.Frames(1);
  // Raising the maximum and switching to whole numbers left the value at 0, so neither added an
  // entry.
  EXPECT_EQ(changes, (std::vector<float>{25.0f, 76.0f, 100.0f}));

  // The fill follows the value, the handle sits at it.
  EXPECT_FLOAT_EQ(slider.fillRect()->anchorMax().x, 1.0f);
  slider.SetValue(50.0f);
  EXPECT_FLOAT_EQ(slider.fillRect()->anchorMax().x, 0.5f);
  EXPECT_FLOAT_EQ(slider.handleRect()->anchorMin().x, 0.5f);
}

// A press on the handle keeps the distance between pointer and handle centre. Without that,
// pressing at 650 would jump to (650 - 440) / 400 = 0.525.
TEST_F(SliderTest, GrabbingTheHandleDoesNotJump) {
  slider.SetValue(0.5f);  // handle centred at x 640, 40 wide
  UiTestDriver::PointerDownAt({650, 360});
  w.Frames(1);
  EXPECT_FLOAT_EQ(slider.value(), 0.5f);
  UiTestDriver::PointerMoveTo({750, 360});
  w.Frames(1);
  // The pointer holds the handle 10 right of its centre, so the centre is at 740: (740 - 440) /
  // 400 = 0.75.
  EXPECT_NEAR(slider.value(), 0.75f, 1e-4f);
}

TEST_F(SliderTest, NonInteractableSliderIgnoresThePointer) {
  slider.SetInteractable(false);
  // On an interactable slider this press would set 0.25.
  UiTestDriver::PressAt({540, 360});
  w.Frames(2);
  EXPECT_FLOAT_EQ(slider.value(), 0.0f);
  EXPECT_TRUE(changes.empty());
}

TEST_F(SliderTest, ToggleFlipsOnClickAndShowsItsCheckmark) {
  Toggle& toggle = UiFactory::CreateToggle(canvas(), "Sound", "Sound");
  // Well above the fixture's slider, which covers y 340..380, so the clicks reach the toggle.
  PlaceAt(*toggle.gameObject().GetComponent<RectTransform>(), {640, 600}, {300, 60});
  std::vector<bool> values;
  toggle.onValueChanged.AddListener([&](bool on) { values.push_back(on); });
  EXPECT_FALSE(toggle.graphic()->enabled());
  ClickAndStep(toggle.gameObject());
  EXPECT_TRUE(toggle.isOn());
  EXPECT_TRUE(toggle.graphic()->enabled());
  ClickAndStep(toggle.gameObject());
  toggle.SetIsOnWithoutNotify(true);
  // Two entries for two clicks; the silent change in between the last click and this check adds
  // none.
  EXPECT_EQ(values, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace engine::test

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/ColorPicker.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

void ExpectColor(const Color& actual, const Color& expected, float tolerance = 0.02f) {
  EXPECT_NEAR(actual.r, expected.r, tolerance);
  EXPECT_NEAR(actual.g, expected.g, tolerance);
  EXPECT_NEAR(actual.b, expected.b, tolerance);
  EXPECT_NEAR(actual.a, expected.a, tolerance);
}

class ColorPickerTest : public UiTest {
 protected:
  ColorPickerTest() : picker(UiFactory::CreateColorPicker(canvas(), "Picker", {400, 300})) {
    picker.onValueChanged.AddListener([this](Color c) { notified.push_back(c); });
    ColorPicker::SplitRect(picker.gameObject().GetComponent<RectTransform>()->rect(), square,
                           strip);
    w.Frames(1);
  }
  // Screen point of a local point (the picker is centred on the screen).
  static Vector2 Screen(Vector2 local) { return local + Vector2{640, 360}; }

  ColorPicker& picker;
  std::vector<Color> notified;
  Rect square, strip;
};

TEST_F(ColorPickerTest, SettingTheColourNotifiesOnceWithIt) {
  picker.SetCurrentColor(Color::red());
  picker.SetCurrentColor(Color::red());
  ASSERT_EQ(notified.size(), 1u);
  ExpectColor(notified[0], Color::red());
  ExpectColor(picker.CurrentColor(), Color::red());
  EXPECT_NEAR(picker.hue(), 0.0f, 1e-4f);

  picker.SetCurrentColorWithoutNotify(Color::blue());
  EXPECT_EQ(notified.size(), 1u);
  EXPECT_NEAR(picker.hue(), 2.0f / 3.0f, 1e-4f);
}

TEST_F(ColorPickerTest, PressingTheSquareAndDraggingTheStripPickColours) {
  picker.SetCurrentColorWithoutNotify(Color::red());
  // Top-right of the square: full saturation and value of the current hue.
  const Vector2 topRight{square.xMax() - 0.5f, square.yMax() - 0.5f};
  ClickAtAndStep(Screen(topRight));
  ASSERT_FALSE(notified.empty());
  ExpectColor(picker.CurrentColor(), Color::red());
  // Bottom of the square is black whatever the hue.
  ClickAtAndStep(Screen({square.center().x, square.yMin() + 0.5f}));
  ExpectColor(picker.CurrentColor(), Color::black(), 0.03f);

  // Back to full value, then slide the hue up the strip to a third (green).
  ClickAtAndStep(Screen(topRight));
  notified.clear();
  UiTestDriver::PointerDownAt(Screen({strip.center().x, strip.yMin()}));
  w.Frames(1);
  UiTestDriver::PointerMoveTo(Screen({strip.center().x, strip.yMin() + strip.height / 3.0f}));
  w.Frames(1);
  UiTestDriver::PointerUpAt(Screen({strip.center().x, strip.yMin() + strip.height / 3.0f}));
  w.Frames(1);
  ExpectColor(picker.CurrentColor(), Color::green(), 0.03f);
  ASSERT_FALSE(notified.empty());
  ExpectColor(notified.back(), picker.CurrentColor(), 1e-6f);
}

TEST_F(ColorPickerTest, DragStaysWithThePartItStartedIn) {
  picker.SetCurrentColorWithoutNotify(Color::red());
  UiTestDriver::PointerDownAt(Screen({square.xMax() - 1.0f, square.yMax() - 1.0f}));
  w.Frames(1);
  // Dragging on over the strip keeps changing saturation/value, not the hue.
  UiTestDriver::PointerMoveTo(Screen({strip.center().x, square.center().y}));
  w.Frames(1);
  UiTestDriver::PointerUpAt(Screen({strip.center().x, square.center().y}));
  w.Frames(1);
  EXPECT_NEAR(picker.hue(), 0.0f, 1e-4f);
  EXPECT_NEAR(picker.value(), 0.5f, 0.01f);
}

TEST_F(ColorPickerTest, AlphaIsKept) {
  picker.SetCurrentColorWithoutNotify({1.0f, 0.0f, 0.0f, 0.4f});
  picker.SetHSV(0.5f, 1.0f, 1.0f);
  ExpectColor(picker.CurrentColor(), {0.0f, 1.0f, 1.0f, 0.4f});
}

}  // namespace
}  // namespace engine::test

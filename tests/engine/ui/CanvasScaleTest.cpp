/*
 * Checks how a canvas turns the window size into a scale factor and how widget rectangles follow
 * it. The parameterised test sets a window size, builds one widget held to a corner and one
 * stretched over the canvas, steps a frame and compares their world rectangles with the scale
 * carried by the case. The two resize tests change the resolution or the scaling mode of a live
 * canvas and read the result back with no frame in between. Each test constructs its TestWorld
 * before it touches Screen or UiFactory.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

struct ScreenCase {
  int width;
  int height;
  // Expected factor: the geometric mean of width / 1280 and height / 720. For 1920x1080 both
  // ratios are 1.5, so the mean is 1.5 too.
  float scale;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ScreenCase.
void PrintTo(const ScreenCase& c, std::ostream* os) {
  *os << c.width << "x" << c.height;
}

class CanvasScaleTest : public ::testing::TestWithParam<ScreenCase> {};

// A 200 × 100 widget 20 units in from the top-right corner, and a panel stretched over the
// whole canvas.
TEST_P(CanvasScaleTest, WidgetsScaleWithTheWindow) {
  const ScreenCase c = GetParam();
  TestWorld w;
  Screen::SetResolution(c.width, c.height);
  GameObject& canvasObject = UiFactory::CreateCanvas("Canvas");
  Image& badge = UiFactory::CreateImage(canvasObject.transform(), "Badge", {200, 100});
  UiFactory::Place(*badge.gameObject().GetComponent<RectTransform>(), {1, 1}, {-20, -20},
                   {200, 100});
  Image& panel = UiFactory::CreatePanel(canvasObject.transform(), "Panel");
  w.Frames(1);

  EXPECT_FLOAT_EQ(canvasObject.GetComponent<Canvas>()->scaleFactor(), c.scale);
  const Rect r = badge.gameObject().GetComponent<RectTransform>()->worldRect();
  const float s = c.scale;
  // The margin scales along with the size: at 1920x1080 the right edge is 1920 - 20 * 1.5 = 1890
  // and the top edge 1080 - 30 = 1050.
  EXPECT_NEAR(r.xMax(), static_cast<float>(c.width) - 20.0f * s, 0.01f);
  EXPECT_NEAR(r.yMax(), static_cast<float>(c.height) - 20.0f * s, 0.01f);
  EXPECT_NEAR(r.width, 200.0f * s, 0.01f);
  EXPECT_NEAR(r.height, 100.0f * s, 0.01f);

  // World rectangles are in pixels, so a stretched panel equals the window at every scale.
  const Rect full = panel.gameObject().GetComponent<RectTransform>()->worldRect();
  EXPECT_NEAR(full.x, 0.0f, 0.01f);
  EXPECT_NEAR(full.y, 0.0f, 0.01f);
  EXPECT_NEAR(full.width, static_cast<float>(c.width), 0.01f);
  EXPECT_NEAR(full.height, static_cast<float>(c.height), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Windows, CanvasScaleTest,
                         ::testing::Values(ScreenCase{1280, 720, 1.0f},
                                           ScreenCase{1920, 1080, 1.5f}, ScreenCase{640, 360, 0.5f},
                                           // Another shape: the geometric mean of 1 and 2.
                                           ScreenCase{1280, 1440, 1.41421356f}));

TEST(CanvasResizeTest, RectsFollowAResizeWithinTheFrame) {
  TestWorld w;
  GameObject& canvasObject = UiFactory::CreateCanvas("Canvas");
  Image& badge = UiFactory::CreateImage(canvasObject.transform(), "Badge", {100, 100});
  w.Frames(1);
  EXPECT_EQ(badge.transform().position(), (Vector3{640, 360, 0}));
  Screen::SetResolution(1920, 1080);
  // Reading corners lays out the chain again, before any frame has run.
  const Rect r = badge.gameObject().GetComponent<RectTransform>()->worldRect();
  // At scale 1.5 the badge is 150 pixels wide around (960, 540), so it spans x 885 to 1035 and y
  // 465 to 615.
  EXPECT_NEAR(r.center().x, 960.0f, 0.01f);
  EXPECT_NEAR(r.width, 150.0f, 0.01f);
  const RectTransform& rect = *badge.gameObject().GetComponent<RectTransform>();
  // The first point lies inside only at the new size and place; the second is 5 pixels past the
  // right edge.
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rect, {1030, 600}));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rect, {1040, 540}));
}

TEST(CanvasResizeTest, ScaleModes) {
  TestWorld w;
  // This window gives ratios 1 (width) and 2 (height), so each mode below yields a value that
  // tells it apart: Expand takes the smaller, Shrink the larger, and match 0 or 1 picks width or
  // height alone.
  Screen::SetResolution(1280, 1440);
  Canvas& canvas = *UiFactory::CreateCanvas().GetComponent<Canvas>();
  canvas.SetScreenMatchMode(ScreenMatchMode::Expand);
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1.0f);
  canvas.SetScreenMatchMode(ScreenMatchMode::Shrink);
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 2.0f);
  canvas.SetScreenMatchMode(ScreenMatchMode::MatchWidthOrHeight);
  canvas.SetMatchWidthOrHeight(0.0f);
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1.0f);
  canvas.SetMatchWidthOrHeight(1.0f);
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 2.0f);
  // From here the window size no longer counts, only the constant factor.
  canvas.SetScaleMode(CanvasScaleMode::ConstantPixelSize);
  canvas.SetConstantScaleFactor(1.25f);
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1.25f);
}

}  // namespace
}  // namespace engine::test

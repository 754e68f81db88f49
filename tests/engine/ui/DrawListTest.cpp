#include <gtest/gtest.h>

#include <cstdint>

#include "engine/render/NullRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

class DrawListTest : public UiTest {
 protected:
  const NullFrameStats& LastFrame() { return Renderer::Current().nullBackend()->lastFrame(); }
};

TEST_F(DrawListTest, FramesFillTheRenderersOverlayList) {
  Image& panel = UiFactory::CreatePanel(canvas(), "Panel");
  Button& button = UiFactory::CreateButton(panel.transform(), "Play", "PLAY");
  w.Frames(1);
  const std::int64_t withButton = LastFrame().overlayTriangles;
  EXPECT_GT(withButton, 0);
  EXPECT_EQ(withButton * 3, World::Current().Get<UiRenderer>().lastStats().vertices);

  // A widget scaled to zero, as a scale-in animation starts, adds nothing; nor does its label.
  button.transform().SetLocalScale(Vector3::zero());
  w.Frames(1);
  const std::int64_t scaledAway = LastFrame().overlayTriangles;
  EXPECT_LT(scaledAway, withButton);
  button.gameObject().SetActive(false);
  w.Frames(1);
  EXPECT_EQ(LastFrame().overlayTriangles, scaledAway);

  canvasObject.SetActive(false);
  w.Frames(1);
  EXPECT_EQ(LastFrame().overlayTriangles, 0);
}

TEST_F(DrawListTest, LaterSiblingsDrawLaterAndKeepTheirColours) {
  Image& red = UiFactory::CreateImage(canvas(), "Red", {100, 100}, Color::red());
  Image& blue = UiFactory::CreateImage(canvas(), "Blue", {100, 100}, Color::blue());
  blue.SetAlpha(0.5f);
  DrawList2D list;
  World::Current().Get<UiRenderer>().DrawInto(list);
  ASSERT_FALSE(list.empty());
  const Color first = list.vertices().front().color;
  const Color last = list.vertices().back().color;
  EXPECT_EQ(first.r, 1.0f);
  EXPECT_EQ(last.b, 1.0f);
  EXPECT_LE(last.a, 0.5f);
  red.transform().SetAsLastSibling();
  list.Clear();
  World::Current().Get<UiRenderer>().DrawInto(list);
  EXPECT_EQ(list.vertices().back().color.r, 1.0f);
}

TEST_F(DrawListTest, ButtonStatesTintItsImage) {
  Button& button = UiFactory::CreateButton(canvas(), "Buy", "BUY", {200, 80}, Color::white());
  Image& image = *button.image();
  EXPECT_EQ(image.drawColor(), Color::white());
  UiTestDriver::PointerDownAt({640, 360});
  w.Frames(1);
  EXPECT_LT(image.drawColor().r, 0.9f) << "pressed is darker";
  EXPECT_EQ(image.color(), Color::white()) << "the caller's colour is untouched";
  UiTestDriver::PointerUpAt({640, 360});
  w.Frames(1);
  button.SetInteractable(false);
  EXPECT_LE(image.drawColor().a, 0.5f) << "greyed out";
  image.SetAlpha(0.5f);
  EXPECT_LE(image.drawColor().a, 0.25f);
}

}  // namespace
}  // namespace engine::test

/*
 * Checks what the UI hands to the renderer: how many triangles, in which order and colour, and
 * whether meshes kept between frames stay up to date. Most tests change a widget, step a frame and
 * then read either the null backend's frame statistics, a DrawList2D filled directly by
 * UiRenderer, or the widget's drawColor. The last test walks the nodes from UiLayout::Build and
 * compares each kept mesh with one populated afresh. The fixture turns recording on, while the
 * headless test uses the plain UiTest fixture and expects nothing to be drawn.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/NullRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

class DrawListTest : public UiTest {
 protected:
  // Without recording, frames lay widgets out but draw no graphics, and the triangle counts below
  // would have nothing to show.
  DrawListTest() { Renderer::Current().nullBackend()->SetRecording(true); }
  const NullFrameStats& LastFrame() { return Renderer::Current().nullBackend()->lastFrame(); }
};

TEST_F(DrawListTest, FramesFillTheRenderersOverlayList) {
  Image& panel = UiFactory::CreatePanel(canvas(), "Panel");
  Button& button = UiFactory::CreateButton(panel.transform(), "Play", "PLAY");
  w.Frames(1);
  const std::int64_t withButton = LastFrame().overlayTriangles;
  EXPECT_GT(withButton, 0);
  // Three vertices per triangle, so the backend's count must agree with the UI renderer's own
  // vertex count.
  EXPECT_EQ(withButton * 3, World::Current().Get<UiRenderer>().lastStats().vertices);

  // A widget scaled to zero, as a scale-in animation starts, adds nothing; nor does its label.
  button.transform().SetLocalScale(Vector3::zero());
  w.Frames(1);
  const std::int64_t scaledAway = LastFrame().overlayTriangles;
  EXPECT_LT(scaledAway, withButton);
  // The button is already scaled to zero, so hiding it as well must leave the count as it was. A
  // leftover triangle from the button or its label would show up here as a difference.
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
  // Vertices are stored in drawing order, so the front one belongs to the widget drawn first and
  // the back one to the widget drawn last.
  const Color first = list.vertices().front().color;
  const Color last = list.vertices().back().color;
  EXPECT_EQ(first.r, 1.0f);
  EXPECT_EQ(last.b, 1.0f);
  EXPECT_LE(last.a, 0.5f);
  red.transform().SetAsLastSibling();
  // Emptied first, so that the back vertex read below comes from the second pass alone.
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
  // The state tint goes into drawColor and leaves color alone, so a button can return to its
  // normal look without having to remember the caller's colour.
  EXPECT_EQ(image.color(), Color::white()) << "the caller's colour is untouched";
  UiTestDriver::PointerUpAt({640, 360});
  w.Frames(1);
  button.SetInteractable(false);
  EXPECT_LE(image.drawColor().a, 0.5f) << "greyed out";
  image.SetAlpha(0.5f);
  // The disabled tint multiplies the image's own alpha: at most 0.5 from the tint times 0.5 from
  // the image gives 0.25.
  EXPECT_LE(image.drawColor().a, 0.25f);
}

TEST_F(UiTest, HeadlessFramesLayOutWidgetsButDrawNothing) {
  Image& panel = UiFactory::CreatePanel(canvas(), "Panel");
  RectTransform& rect = panel.rectTransform();
  UiFactory::Place(rect, {1, 1}, {-100, -100}, {100, 100});  // kept near the top right corner
  w.Frames(1);
  EXPECT_EQ(World::Current().Get<UiRenderer>().lastStats().graphics, 0);
  const Vector3 before = panel.transform().localPosition();
  Screen::SetResolution(1600, 720);  // a wider canvas
  w.Frames(1);
  // At 1600x720 the ratios are 1.25 and 1, so the scale is about 1.118 and the canvas about 1431
  // units wide instead of 1280. Its right edge moves some 75 units away from the centre, well over
  // the 10 asked for.
  EXPECT_GT(panel.transform().localPosition().x, before.x + 10.0f);
}

// Compares exactly and in order, with no tolerance: equal inputs are expected to give identical
// vertices. The size check comes first so that the loop can index both meshes.
bool SameVertices(const UiMesh& a, const UiMesh& b) {
  if (a.vertices().size() != b.vertices().size()) return false;
  for (std::size_t i = 0; i < a.vertices().size(); ++i) {
    const UiVertex &p = a.vertices()[i], &q = b.vertices()[i];
    if (p.position != q.position || p.uv != q.uv || p.color != q.color) return false;
  }
  return true;
}

// Each change to a widget or to what sizes it must show in the next draw: the kept triangles
// equal freshly populated ones, and differ from those before the change.
TEST_F(DrawListTest, KeptTrianglesFollowEveryChangeToAWidget) {
  Image& panel = UiFactory::CreatePanel(canvas(), "Panel");
  PlaceAt(panel.rectTransform(), {640, 360}, {400, 200});
  Image& fill = UiFactory::CreateImage(panel.transform(), "Fill", {100, 100}, Color::green());
  fill.rectTransform().StretchToParent();
  fill.SetType(Image::Type::Filled);
  Text& label = UiFactory::CreateText(panel.transform(), "Label", "120", 30);
  Button& button = UiFactory::CreateButton(canvas(), "Go", "GO", {200, 80});
  PlaceAt(button.image()->rectTransform(), {200, 200}, {200, 80});

  // The graphic is the one whose mesh must change, which need not be the widget that apply
  // touches: "parent's size" resizes the panel and watches the fill.
  struct Change {
    const char* what;
    Graphic* graphic;
    std::function<void()> apply;
  };
  // The entries run in order on the same widgets and their effects add up, so each one must differ
  // from the state left by those before it. The fill method, for example, changes while the amount
  // is 0.4, where a straight cut and a radial sweep give different triangles.
  const std::vector<Change> changes = {
      {"colour", &panel, [&] { panel.SetColor(Color::red()); }},
      {"alpha", &panel, [&] { panel.SetAlpha(0.5f); }},
      {"corner radius", &panel, [&] { panel.SetCornerRadius(30.0f); }},
      {"own size", &panel,
       [&] {
         panel.rectTransform().SetSizeDelta({500, 220});
       }},
      {"parent's size", &fill,
       [&] {
         panel.rectTransform().SetSizeDelta({300, 220});
       }},
      {"fill amount", &fill, [&] { fill.SetFillAmount(0.4f); }},
      {"fill method", &fill, [&] { fill.SetFillMethod(Image::FillMethod::Radial360); }},
      {"text", &label, [&] { label.SetText("95"); }},
      {"font size", &label, [&] { label.SetFontSize(40); }},
      {"text colour", &label, [&] { label.SetColor(Color::yellow()); }},
      {"pressed tint", button.image(),
       [&] {
         UiTestDriver::PointerDownAt({200, 200});
       }},
      {"canvas scale", &panel, [&] { Screen::SetResolution(1920, 1080); }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    // Lets the previous entry settle, so that the mesh taken next shows the state just before this
    // change.
    w.Frames(1);
    // Held by value, so rebuilding the widget's kept mesh later cannot alter it.
    UiMesh before;
    for (const UiCanvasFrame& frame : UiLayout::Build()) {
      for (const UiNode& node : frame.nodes) {
        if (node.graphic == change.graphic)
          before = node.graphic->CachedMesh(node.localRect, frame.unitsPerPixel);
      }
    }
    change.apply();
    w.Frames(1);
    bool seen = false;
    for (const UiCanvasFrame& frame : UiLayout::Build()) {
      for (const UiNode& node : frame.nodes) {
        if (node.graphic != change.graphic) continue;
        seen = true;
        UiMesh fresh;
        // Set before Populate, so that both meshes are built for the same canvas scale; the last
        // entry changes that scale.
        fresh.unitsPerPixel = frame.unitsPerPixel;
        node.graphic->Populate(fresh, node.localRect);
        const UiMesh& kept = node.graphic->CachedMesh(node.localRect, frame.unitsPerPixel);
        EXPECT_TRUE(SameVertices(kept, fresh));
        EXPECT_FALSE(SameVertices(kept, before));
      }
    }
    // Guards against passing without a single comparison when the layout no longer contains the
    // graphic.
    EXPECT_TRUE(seen);
  }
}

}  // namespace
}  // namespace engine::test

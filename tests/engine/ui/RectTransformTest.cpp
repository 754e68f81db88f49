/*
 * Checks how anchors, offsets, pivot, rotation and scale turn into local and world positions, and
 * that these stay right when a parent or the window changes size. The tests set layout values on a
 * 400 by 200 panel or on a widget of their own, step frames where the layout has to catch up, and
 * compare with positions worked out by hand. The panel's centre lies at (640, 360) with y pointing
 * up, which the expected world numbers build on.
 */
#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

class RectTransformTest : public UiTest {
 protected:
  RectTransformTest() : panel(UiFactory::CreateRect(canvas(), "Panel", {400, 200})) {}
  RectTransform& panel;
};

TEST_F(RectTransformTest, AnchoredPositionDrivesTheTransformAndBack) {
  RectTransform& item = UiFactory::CreateRect(panel.transform(), "Item", {50, 50});
  item.SetAnchors({0, 1}, {0, 1});  // top-left corner of the panel
  item.SetAnchoredPosition({30, -40});
  // The panel's top-left corner is (-200, 100) from its centre; adding (30, -40) gives (-170, 60),
  // and adding the centre gives (470, 420).
  EXPECT_EQ(item.transform().localPosition(), (Vector3{-170, 60, 0}));
  EXPECT_EQ(item.transform().position(), (Vector3{470, 420, 0}));

  // Code moving the Transform moves the rectangle; anchoredPosition follows.
  item.transform().SetLocalPosition({-100, 0, 0});
  // The offset is measured from the anchor: (-100, 0) less (-200, 100) is (100, -100).
  EXPECT_EQ(item.anchoredPosition(), (Vector2{100, -100}));

  // Resizing the parent keeps the offset from the anchor.
  panel.SetSizeDelta({600, 200});
  w.Frames(1);
  EXPECT_EQ(item.anchoredPosition(), (Vector2{100, -100}));
  // At 600 wide the corner moves to (-300, 100), and the kept offset (100, -100) puts the item at
  // (-200, 0).
  EXPECT_EQ(item.transform().localPosition(), (Vector3{-200, 0, 0}));
}

// Frames nobody draws lay the UI out only when a rectangle changed; a widget that was inactive
// or scaled to zero while its parent changed must still land right once it shows again.
enum class HiddenBy { Nothing, Deactivation, ZeroScale };

class LayoutWhileHiddenTest : public RectTransformTest,
                              public ::testing::WithParamInterface<HiddenBy> {};

TEST_P(LayoutWhileHiddenTest, AResizedParentPlacesItsChildOnceItShows) {
  RectTransform& item = UiFactory::CreateRect(panel.transform(), "Item", {50, 50});
  item.SetAnchors({1, 1}, {1, 1});  // top-right corner of the panel
  item.SetAnchoredPosition({-10, -10});
  // Lets the first layout settle, so that only the resize below is left to catch up on.
  w.Frames(2);
  GameObject& object = item.gameObject();
  // With HiddenBy::Nothing this does nothing, which makes that case the reference for the two
  // hidden ones.
  const auto hide = [&](bool hidden) {
    if (GetParam() == HiddenBy::Deactivation) object.SetActive(!hidden);
    if (GetParam() == HiddenBy::ZeroScale) {
      object.transform().SetLocalScale(hidden ? Vector3::zero() : Vector3::one());
    }
  };
  hide(true);
  w.Frames(1);
  panel.SetSizeDelta({600, 300});
  w.Frames(2);
  hide(false);
  w.Frames(1);
  // The 600 by 300 panel has its corner at (300, 150); the offset (-10, -10) gives (290, 140), or
  // (930, 500) in the world.
  EXPECT_EQ(item.transform().localPosition(), (Vector3{290, 140, 0}));
  EXPECT_EQ(item.transform().position(), (Vector3{930, 500, 0}));

  // Nothing changes afterwards: code that moves the widget keeps it where it put it.
  item.transform().SetLocalPosition({0, 0, 0});
  w.Frames(3);
  EXPECT_EQ(item.transform().localPosition(), (Vector3{0, 0, 0}));
  EXPECT_EQ(item.anchoredPosition(), (Vector2{-300, -150}));
}

TEST_F(RectTransformTest, AWindowResizeLaysTheCanvasOutOnTheNextFrame) {
  RectTransform& badge = UiFactory::CreateRect(canvas(), "Badge", {50, 50});
  badge.SetAnchors({1, 1}, {1, 1});
  badge.SetAnchoredPosition({-10, -10});
  w.Frames(2);
  const Vector3 before = badge.transform().position();
  Screen::SetResolution(1920, 1200);
  // A single frame is all the layout gets; a second one would hide a chain that needs two passes.
  w.Frames(1);
  const Vector3 placed = badge.transform().position();
  badge.UpdateLayoutChain();  // the whole chain laid out at once, as a reader would see it
  EXPECT_EQ(placed, badge.transform().position());
  // Without this, a resize that moved nothing would satisfy the check above.
  EXPECT_NE(placed, before);
}

INSTANTIATE_TEST_SUITE_P(Hidden, LayoutWhileHiddenTest,
                         ::testing::Values(HiddenBy::Nothing, HiddenBy::Deactivation,
                                           HiddenBy::ZeroScale),
                         [](const auto& info) {
                           // These become part of the test name, so they may hold only letters,
                           // digits and underscores.
                           switch (info.param) {
                             case HiddenBy::Nothing:
                               return "Shown";
                             case HiddenBy::Deactivation:
                               return "Inactive";
                             case HiddenBy::ZeroScale:
                               return "ScaledToZero";
                           }
                           // Reached only by a value outside the enumerators; it gives each path a
                           // return.
                           return "";
                         });

TEST_F(RectTransformTest, StretchedRectsFollowTheirParentWithOffsets) {
  RectTransform& inner = UiFactory::CreateRect(panel.transform(), "Inner", {0, 0});
  inner.SetAnchors({0, 0}, {1, 1});
  inner.SetOffsetMin({10, 20});
  inner.SetOffsetMax({-10, -20});
  // The panel spans -200..200 by -100..100. The minimum offset moves the lower left corner in to
  // (-190, -80), the negative maximum offset the upper right to (190, 80), leaving 380 by 160.
  EXPECT_EQ(inner.rect(), (Rect{-190, -80, 380, 160}));
  const auto corners = inner.GetWorldCorners();
  EXPECT_EQ(corners[0], (Vector3{450, 280, 0}));  // lower left
  EXPECT_EQ(corners[2], (Vector3{830, 440, 0}));  // upper right
  EXPECT_EQ(inner.offsetMin(), (Vector2{10, 20}));
  EXPECT_EQ(inner.offsetMax(), (Vector2{-10, -20}));
}

TEST_F(RectTransformTest, PivotAndSizeWithCurrentAnchors) {
  panel.SetPivot({0, 0});
  // A rectangle is measured from its pivot, so with the pivot in the lower left corner it starts
  // at 0, and that corner now sits at (640, 360).
  EXPECT_EQ(panel.rect(), (Rect{0, 0, 400, 200}));
  EXPECT_EQ(panel.worldRect(), (Rect{640, 360, 400, 200}));
  panel.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
  EXPECT_EQ(panel.rect().width, 100.0f);
}

TEST_F(RectTransformTest, RotationAndScaleComeFromTheTransform) {
  panel.transform().SetLocalEulerAngles({0, 0, 90});
  panel.transform().SetLocalScale({0.5f, 0.5f, 1});
  const Rect r = RectTransformUtility::RectToScreenRect(panel);
  EXPECT_NEAR(r.width, 100.0f, 1e-3f);  // the 200-high side now lies across, halved
  EXPECT_NEAR(r.height, 200.0f, 1e-3f);
  // Turned and halved, the panel covers x 590..690 and y 260..460, so the first point is inside
  // and the second is 10 too far right.
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(panel, {640, 440}));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(panel, {700, 360}));
  Vector2 local;
  ASSERT_TRUE(
      RectTransformUtility::ScreenPointToLocalPointInRectangle(panel, {640, 400}, nullptr, local));
  // The point is 40 above the centre; undoing the turn makes that (40, 0) and undoing the half
  // scale (80, 0).
  EXPECT_NEAR(local.x, 80.0f, 1e-3f);
  EXPECT_NEAR(local.y, 0.0f, 1e-3f);
}

TEST_F(RectTransformTest, RotatedWidgetsAreHitWhereTheyAreDrawn) {
  Image& bar = UiFactory::CreateImage(canvas(), "Bar", {300, 40});
  bar.transform().SetLocalEulerAngles({0, 0, 90});
  w.Frames(1);
  // Upright, the bar covers x 620..660 and y 210..510. The second point would hit it only if the
  // turn were ignored, as it then spans x 490..790.
  EXPECT_EQ(World::Current().Get<EventSystem>().ObjectAt({640, 480}), &bar.gameObject());
  EXPECT_EQ(World::Current().Get<EventSystem>().ObjectAt({760, 360}), nullptr);
}

}  // namespace
}  // namespace engine::test

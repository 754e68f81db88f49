/*
 * Checks which widget a pointer reaches and what that widget does with it. The fixture lays two
 * buttons partly over each other and counts their clicks; tests change order, visibility, scale,
 * interactability or canvas sorting and then click chosen points to see whose counter moves.
 * Others follow a press through to its release, query EventSystem about pointers over the UI, or
 * let a click handler hide and destroy widgets. Input goes through UiTestDriver or the fixture's
 * click helpers, with frames stepped to route it.
 */
#include <gtest/gtest.h>

#include "engine/input/Touch.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

// Two overlapping buttons, "Back" drawn first and "Front" over its right half.
class OverlapTest : public UiTest {
 protected:
  // Back covers x 300 to 500 and Front x 400 to 600, both y 250 to 350. So x = 350 hits only Back,
  // 450 hits both and 550 only Front. Members are initialised in the order they are declared,
  // which makes Front the later sibling; swapping the two declarations would put Back on top.
  OverlapTest()
      : back(UiFactory::CreateButton(canvas(), "Back", "Back")),
        front(UiFactory::CreateButton(canvas(), "Front", "Front")) {
    PlaceAt(*back.gameObject().GetComponent<RectTransform>(), {400, 300}, {200, 100});
    PlaceAt(*front.gameObject().GetComponent<RectTransform>(), {500, 300}, {200, 100});
    back.onClick.AddListener([this] { ++backClicks; });
    front.onClick.AddListener([this] { ++frontClicks; });
    w.Frames(1);
  }

  Button& back;
  Button& front;
  int backClicks = 0;
  int frontClicks = 0;
};

TEST_F(OverlapTest, TopmostWidgetTakesTheClick) {
  ClickAtAndStep({450, 300});  // both cover this point; Front is the later sibling
  EXPECT_EQ(frontClicks, 1);
  EXPECT_EQ(backClicks, 0);
  ClickAtAndStep({350, 300});  // only Back
  EXPECT_EQ(backClicks, 1);
  ClickAtAndStep({800, 300});  // nothing
  EXPECT_EQ(backClicks + frontClicks, 2);
}

TEST_F(OverlapTest, SiblingOrderDecidesWhatIsOnTop) {
  front.transform().SetAsFirstSibling();
  ClickAtAndStep({450, 300});
  EXPECT_EQ(backClicks, 1);
  EXPECT_EQ(frontClicks, 0);
}

TEST_F(OverlapTest, RaycastTargetOffLetsHitsThrough) {
  // Only the button's image is switched off as a target. The button stays active and interactable,
  // yet the point falls through to Back.
  front.image()->SetRaycastTarget(false);
  ClickAtAndStep({450, 300});
  EXPECT_EQ(backClicks, 1);
  EXPECT_EQ(frontClicks, 0);
}

TEST_F(OverlapTest, InactiveAndZeroScaledWidgetsAreSkipped) {
  front.gameObject().SetActive(false);
  ClickAtAndStep({450, 300});
  EXPECT_EQ(backClicks, 1);

  front.gameObject().SetActive(true);
  // One zero axis is enough for the widget to have no area and be skipped.
  front.transform().SetLocalScale({0.0f, 1.0f, 1.0f});
  ClickAtAndStep({450, 300});
  EXPECT_EQ(backClicks, 2);
  EXPECT_EQ(frontClicks, 0);
}

TEST_F(OverlapTest, AncestorScaledToZeroHidesTheWholeSubtree) {
  // The group fills the canvas, so Front keeps its place when it moves under it with its local
  // values unchanged.
  RectTransform& group = UiFactory::CreateRect(canvas(), "Group", {1280, 720});
  group.StretchToParent();
  front.transform().SetParent(&group.transform(), false);
  // The zero sits on the parent and on y alone; Front's own scale stays at one, so the check has
  // to take ancestors into account.
  group.transform().SetLocalScale({1.0f, 0.0f, 1.0f});
  ClickAtAndStep({450, 300});
  EXPECT_EQ(frontClicks, 0);
  EXPECT_EQ(backClicks, 1);

  const int withoutFront = OverlayVertices();
  group.transform().SetLocalScale(Vector3::one());
  EXPECT_GT(OverlayVertices(), withoutFront) << "the scaled-to-zero subtree added nothing";
}

TEST_F(OverlapTest, NonInteractableButtonIgnoresClicksAndStillCovers) {
  front.SetInteractable(false);
  // The first point is shared with Back and the second is Front's alone; the disabled button
  // swallows both.
  ClickAtAndStep({450, 300});
  ClickAtAndStep({550, 300});
  EXPECT_EQ(frontClicks, 0);
  EXPECT_EQ(backClicks, 0) << "a greyed button is not a hole in the panel";
  EXPECT_EQ(front.currentState(), Selectable::State::Disabled);
  EXPECT_LT(front.image()->drawColor().a, front.image()->color().a);

  front.SetInteractable(true);
  ClickAtAndStep({550, 300});
  EXPECT_EQ(frontClicks, 1);
}

TEST_F(OverlapTest, HigherCanvasSortOrderIsOnTop) {
  // A second canvas whose button spans x 300 to 400, over the part of Back that Front leaves free.
  GameObject& popup = UiFactory::CreateCanvas("Popup", 5);
  Button& cover = UiFactory::CreateButton(popup.transform(), "Cover", "");
  PlaceAt(*cover.gameObject().GetComponent<RectTransform>(), {350, 300}, {100, 100});
  int coverClicks = 0;
  cover.onClick.AddListener([&] { ++coverClicks; });
  // The popup canvas is created later, but a lower order puts it underneath.
  popup.GetComponent<Canvas>()->SetSortingOrder(-1);
  ClickAtAndStep({350, 300});
  EXPECT_EQ(backClicks, 1);
  popup.GetComponent<Canvas>()->SetSortingOrder(5);
  ClickAtAndStep({350, 300});
  EXPECT_EQ(coverClicks, 1);
  // Still 1: the second click went to the cover and did not reach Back as well.
  EXPECT_EQ(backClicks, 1);
}

TEST_F(OverlapTest, LabelHitsBubbleToTheButton) {
  Text& label = UiFactory::CreateText(front.transform(), "Caption", "Go");
  // With the label as a target, the hit lands on the text first. Having no click handling of its
  // own, it must pass the click up to the button.
  label.SetRaycastTarget(true);
  ClickAtAndStep({550, 300});
  EXPECT_EQ(frontClicks, 1);
}

TEST_F(OverlapTest, ReleaseOverAnotherWidgetIsNoClick) {
  // Pressed on Back and released where only Front lies: a click needs both ends on the same
  // widget, so neither counter moves.
  UiTestDriver::PointerDownAt({350, 300});
  w.Frames(1);
  EXPECT_TRUE(back.isPointerDown());
  EXPECT_EQ(back.currentState(), Selectable::State::Pressed);
  UiTestDriver::PointerUpAt({550, 300});
  w.Frames(1);
  EXPECT_EQ(backClicks, 0);
  EXPECT_EQ(frontClicks, 0);
  EXPECT_FALSE(back.isPointerDown());
}

TEST_F(OverlapTest, PointerDownAndUpListenersSeeThePress) {
  std::vector<Vector2> downs, ups;
  front.onPointerDown.AddListener([&](const PointerEventData& d) { downs.push_back(d.position); });
  front.onPointerUp.AddListener([&](const PointerEventData& d) { ups.push_back(d.position); });
  UiTestDriver::PointerDownAt({560, 310});
  w.Frames(1);
  ASSERT_EQ(downs.size(), 1u);
  EXPECT_EQ(downs[0], (Vector2{560, 310}));
  EXPECT_TRUE(ups.empty());
  front.SetInteractable(false);  // greyed while held: the release still reaches its listener
  UiTestDriver::PointerUpAt({560, 310});
  w.Frames(1);
  EXPECT_EQ(ups.size(), 1u);
  // The release is delivered, but a button disabled in the meantime does not turn it into a click.
  EXPECT_EQ(frontClicks, 0);
}

TEST_F(OverlapTest, ClickerReportsWhatItCannotClick) {
  // A failed click returns false and logs one message. The counts match the exact wording, so
  // changing those messages means changing this test.
  front.gameObject().SetActive(false);
  EXPECT_FALSE(UiTestDriver::Click(front.gameObject()));
  EXPECT_EQ(w.log().Count("UI click: 'Front' is not shown"), 1);
  EXPECT_FALSE(UiTestDriver::Click("Nowhere"));
  EXPECT_EQ(w.log().Count("UI click: no active object named 'Nowhere'"), 1);
  ClickAndStep(back.gameObject());
  EXPECT_EQ(backClicks, 1);
  EXPECT_EQ(UiTestDriver::FindByName("Front"), nullptr);
  EXPECT_EQ(UiTestDriver::FindByNameIncludingInactive("Front"), &front.gameObject());
}

TEST_F(OverlapTest, PointerOverUiIsReportedPerFinger) {
  UiTestDriver::PointerDownAt({350, 300});
  w.Frames(1);
  // Without an argument the query covers the pointers as a whole; with an id it asks about one of
  // them.
  EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
  EXPECT_TRUE(EventSystem::IsPointerOverGameObject(Touch::kMouseFingerId));
  EXPECT_EQ(EventSystem::PointerTarget(Touch::kMouseFingerId), &back.gameObject());
  UiTestDriver::PointerMoveTo({900, 600});
  w.Frames(1);
  // The answer follows the finger while it is held: (900, 600) is outside both buttons, even
  // though the press began on Back.
  EXPECT_FALSE(EventSystem::IsPointerOverGameObject(Touch::kMouseFingerId));
  UiTestDriver::PointerUpAt({900, 600});
  w.Frames(2);
  EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
  // The mouse hovering (no button) over a widget counts too.
  UiTestDriver::PointerMoveTo({350, 300});
  w.Frames(1);
  // Hovering is reported under the mouse pointer's own id, not under the finger id that the
  // pressed mouse used above.
  EXPECT_TRUE(EventSystem::IsPointerOverGameObject(PointerEventData::kMousePointerId));
  EXPECT_TRUE(back.isPointerInside());
}

TEST_F(OverlapTest, ClickHandlerDeactivatingItsPanelIsSafe) {
  int again = 0;
  // Runs after the fixture's counting listener and before the one added below, so the button is
  // hidden and its sibling destroyed halfway through the delivery.
  front.onClick.AddListener([&] {
    front.gameObject().SetActive(false);
    Object::Destroy(back.gameObject());
  });
  front.onClick.AddListener([&] { ++again; });
  ClickAtAndStep({550, 300});
  EXPECT_EQ(frontClicks, 1);
  EXPECT_EQ(again, 1) << "listeners of one click all run";
  ClickAtAndStep({350, 300});  // Back is gone
  EXPECT_EQ(backClicks, 0);
}

TEST_F(OverlapTest, NothingIsRoutedWhileTheApplicationIsPaused) {
  World::Current().SetApplicationPaused(true);
  // A click made during the pause is dropped, not queued: after resuming, the counter reaches 1
  // and not 2.
  ClickAtAndStep({350, 300});
  EXPECT_EQ(backClicks, 0);
  World::Current().SetApplicationPaused(false);
  ClickAtAndStep({350, 300});
  EXPECT_EQ(backClicks, 1);
}

}  // namespace
}  // namespace engine::test

/*
 * Drives a scroll view with injected pointer events and draws a world-space label through a
 * camera, checking positions, clipping and hit tests. In the scroll tests the injected pointer
 * input needs frames run after it to reach the widgets, and listeners record the outcome in events
 * and levelClicks. The label tests read the renderer's draw list and compare it with points
 * projected by the same camera.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

// The content is 1200 wide in a 400 wide viewport, so its x position can run from 0 down to -800.
class ScrollRectTest : public UiTest {
 protected:
  ScrollRectTest()
      : scroll(UiFactory::CreateScrollView(canvas(), "Levels", {400, 200}, {1200, 200})) {
    scroll.SetVertical(false);
    scroll.onBeginDrag.AddListener([this](const PointerEventData&) { events.push_back("begin"); });
    scroll.onEndDrag.AddListener([this](const PointerEventData&) { events.push_back("end"); });
    // A level button inside the strip, under the first drag point.
    Button& level =
        UiFactory::CreateButton(scroll.content()->transform(), "Level1", "1", {150, 150});
    // The offset counts from the content's top left corner, so the button starts out covering x
    // 460..610 and y 285..435 on screen.
    UiFactory::Place(*level.gameObject().GetComponent<RectTransform>(), {0, 1}, {20, -25},
                     {150, 150});
    level.onClick.AddListener([this] { ++levelClicks; });
    w.Frames(1);
  }

  // Goes through a halfway point, so a drag consists of two moves. The frame after each step keeps
  // press, moves and release from arriving together.
  void Drag(Vector2 from, Vector2 to) {
    UiTestDriver::PointerDownAt(from);
    w.Frames(1);
    UiTestDriver::PointerMoveTo((from + to) * 0.5f);
    w.Frames(1);
    UiTestDriver::PointerMoveTo(to);
    w.Frames(1);
    UiTestDriver::PointerUpAt(to);
    w.Frames(1);
  }

  ScrollRect& scroll;  // viewport x 440..840, y 260..460
  std::vector<std::string> events;
  int levelClicks = 0;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentWithinItsLimits) {
  // Starts on the level button and moves by (-100, 10); the 10 upwards must be dropped.
  Drag({520, 360}, {420, 370});
  EXPECT_EQ(events, (std::vector<std::string>{"begin", "end"}));
  EXPECT_EQ(scroll.content()->anchoredPosition(), (Vector2{-100, 0})) << "vertical is locked";
  EXPECT_EQ(levelClicks, 0) << "a drag that starts on a button is no click";

  Drag({800, 360}, {800 - 2000, 360});  // far past the end
  EXPECT_EQ(scroll.content()->anchoredPosition(), (Vector2{-800, 0}));
  Drag({500, 360}, {3000, 360});
  EXPECT_EQ(scroll.content()->anchoredPosition(), (Vector2{0, 0}));
}

TEST_F(ScrollRectTest, CallersMoveTheContentAndClicksStillWork) {
  scroll.content()->SetAnchoredPosition({-50, 0});
  w.Frames(1);
  // The content has moved 50 to the left, and the point on the button moves with it.
  ClickAtAndStep({540 - 50, 335});
  EXPECT_EQ(levelClicks, 1);
  // Content scrolled out of the viewport is masked: no hits outside it.
  scroll.content()->SetAnchoredPosition({-200, 0});
  w.Frames(1);
  EXPECT_NE(World::Current().Get<EventSystem>().ObjectAt({400, 335}),
            &scroll.content()->gameObject());
  // The button now covers x 260..410, so this point lies on it but left of the viewport's edge at
  // 440.
  ClickAtAndStep({400, 335});
  EXPECT_EQ(levelClicks, 1);
}

TEST_F(ScrollRectTest, MaskedContentIsClippedInTheDrawList) {
  DrawList2D list;
  World::Current().Get<UiRenderer>().DrawInto(list);
  // Without this flag the test would also pass when no batch is clipped, since the check in the
  // loop would never run.
  bool clipped = false;
  for (const DrawBatch2D& b : list.batches()) {
    if (b.clipped) {
      clipped = true;
      EXPECT_EQ(b.clip, (Rect{440, 260, 400, 200}));
    }
  }
  EXPECT_TRUE(clipped);
}

// A name label above a racer: a world-space canvas seen through the main camera.
class WorldLabelTest : public ::testing::Test {
 protected:
  WorldLabelTest() {
    GameObject& cam = GameObject::Create("Main Camera");
    cam.SetTag("MainCamera");
    camera = &cam.AddComponent<Camera>();
    GameObject& racer = GameObject::Create("Racer");
    racer.transform().SetPosition({0, 0, 10});
    // At 0.01 m per unit, the 200x50 canvas measures 2 m by 0.5 m in the world.
    label = &UiFactory::CreateWorldCanvas("NameLabel", {200, 50}, 0.01f);
    label->transform().SetParent(&racer.transform(), false);
    label->transform().SetLocalPosition({0, 2, 0});
    Image& plate = UiFactory::CreatePanel(label->transform(), "Plate");
    (void)plate;
    Text& name = UiFactory::CreateText(label->transform(), "Name", "RIVAL", 30);
    // Half the canvas width, which leaves the plate bare on both sides of the name for the hit
    // tests.
    name.gameObject().GetComponent<RectTransform>()->SetSizeDelta({100, 50});
    w.Frames(1);
  }
  TestWorld w;
  Camera* camera = nullptr;
  GameObject* label = nullptr;
};

TEST_F(WorldLabelTest, LabelIsProjectedAboveTheRacerAndTakesHits) {
  const Vector3 centre = camera->WorldToScreenPoint({0, 2, 10});
  DrawList2D list;
  World::Current().Get<UiRenderer>().DrawInto(list);
  ASSERT_FALSE(list.empty());
  // The bounds start inside out, so the first vertex replaces both corners.
  Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
  for (const Vertex2D& v : list.vertices()) {
    lo = Vector2::Min(lo, v.position);
    hi = Vector2::Max(hi, v.position);
  }
  EXPECT_NEAR((lo.x + hi.x) * 0.5f, centre.x, 1.0f);
  EXPECT_NEAR((lo.y + hi.y) * 0.5f, centre.y, 1.0f);
  // The label hangs 2 m above the camera's axis, so it must appear above the screen's middle row.
  EXPECT_GT(centre.y, 360.0f);
  const Vector3 right = camera->WorldToScreenPoint({1, 2, 10});
  EXPECT_NEAR(hi.x, right.x, 1.0f) << "2 m wide label, 1 m each side of its centre";

  EventSystem& events = World::Current().Get<EventSystem>();
  // The name lies over the plate and wins at the centre; 4 pixels inside the left edge only the
  // plate is left, and 4 pixels outside it nothing is hit.
  EXPECT_EQ(events.ObjectAt({centre.x, centre.y}), GameObject::Find("Name"));
  EXPECT_EQ(events.ObjectAt({lo.x + 4.0f, centre.y}), GameObject::Find("Plate"));
  EXPECT_EQ(events.ObjectAt({lo.x - 4.0f, centre.y}), nullptr);
}

TEST_F(WorldLabelTest, LabelBehindTheCameraIsNotDrawn) {
  camera->transform().SetEulerAngles({0, 180, 0});
  DrawList2D list;
  World::Current().Get<UiRenderer>().DrawInto(list);
  EXPECT_TRUE(list.empty());
  // The culled count shows that the label was considered and rejected; an empty list alone would
  // not tell that.
  EXPECT_GT(World::Current().Get<UiRenderer>().lastStats().culled, 0);
}

}  // namespace
}  // namespace engine::test

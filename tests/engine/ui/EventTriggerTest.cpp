/*
 * Checks which pointer events an EventTrigger delivers, in what order and with what data. The
 * fixture puts a trigger on a centred image and attaches one recording listener per event kind,
 * each appending to a shared list. Tests then feed mouse or touch input, step frames so that it is
 * routed, and compare the list. The last two tests change the trigger itself: one strips entries
 * so that events pass to the parent, the other adds and removes listeners in the middle of a
 * delivery.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/input/Touch.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

// A copy of the event data, so tests can look at it after the delivery has ended.
struct Seen {
  std::string kind;
  Vector2 position;
  Vector2 delta;
  int pointerId;
};

class EventTriggerTest : public UiTest {
 protected:
  EventTriggerTest()
      : wheel(UiFactory::CreateImage(canvas(), "Wheel", {300, 300})),
        trigger(wheel.gameObject().AddComponent<EventTrigger>()) {
    // Builds one listener per kind. The inner lambda copies the kind pointer, which stays valid
    // because string literals are passed, so the listeners outlive this local helper.
    const auto record = [this](const char* kind) {
      return [this, kind](const PointerEventData& d) {
        seen.push_back({kind, d.position, d.delta, d.pointerId});
      };
    };
    trigger.AddListener(EventTriggerType::PointerDown, record("down"));
    trigger.AddListener(EventTriggerType::BeginDrag, record("begin"));
    trigger.AddListener(EventTriggerType::Drag, record("drag"));
    trigger.AddListener(EventTriggerType::EndDrag, record("end"));
    trigger.AddListener(EventTriggerType::PointerUp, record("up"));
    trigger.AddListener(EventTriggerType::PointerClick, record("click"));
    w.Frames(1);
  }

  std::vector<std::string> Kinds() const {
    std::vector<std::string> kinds;
    for (const Seen& s : seen) kinds.push_back(s.kind);
    return kinds;
  }

  Image& wheel;  // centred on the screen: x 490..790, y 210..510
  EventTrigger& trigger;
  std::vector<Seen> seen;
};

TEST_F(EventTriggerTest, DragSequenceCarriesPositionsAndDeltas) {
  UiTestDriver::PointerDownAt({640, 360});
  w.Frames(1);
  UiTestDriver::PointerMoveTo({645, 360});  // within the drag threshold: no drag yet
  w.Frames(1);
  UiTestDriver::PointerMoveTo({670, 380});
  w.Frames(1);
  UiTestDriver::PointerMoveTo({700, 400});
  w.Frames(1);
  UiTestDriver::PointerUpAt({700, 400});
  w.Frames(1);

  // The first move past the threshold yields both "begin" and "drag" in the same frame. A release
  // after a drag sends "up" before "end" and gives no click.
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"down", "begin", "drag", "drag", "up", "end"}));
  EXPECT_EQ(seen[0].position, (Vector2{640, 360}));
  EXPECT_EQ(seen[1].position, (Vector2{670, 380}));
  // Deltas run from the previous frame's position, not from the press: 670 - 645 = 25 and 380 -
  // 360 = 20, although the move to (645, 360) raised no event.
  EXPECT_EQ(seen[2].delta, (Vector2{25, 20}));
  EXPECT_EQ(seen[3].position, (Vector2{700, 400}));
  EXPECT_EQ(seen[3].delta, (Vector2{30, 20}));
  for (const Seen& s : seen) EXPECT_EQ(s.pointerId, Touch::kMouseFingerId);
}

TEST_F(EventTriggerTest, PressAndReleaseWithoutMovingIsAClick) {
  ClickAtAndStep({600, 300});
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(EventTriggerTest, FingersAreSeparatePointers) {
  InputSystem& input = World::Current().Get<InputSystem>();
  // Both points lie on the wheel, near opposite corners.
  input.TouchBegin(3, {520, 250});
  input.TouchBegin(4, {760, 480});
  w.Frames(1);
  input.TouchEnd(3, {520, 250});
  w.Frames(1);
  // Two downs, then the up and click of finger 3. Finger 4 is still held and adds nothing. The
  // assertion stops the test before the indexing below could run past the end.
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].pointerId, 3);
  EXPECT_EQ(seen[1].pointerId, 4);
  EXPECT_EQ(seen[2].kind, "up");
  EXPECT_EQ(seen[2].pointerId, 3);
  EXPECT_EQ(seen[3].kind, "click");
}

TEST_F(EventTriggerTest, EntriesOnlyTakeTheirKinds) {
  // With only drag entries left, presses and clicks bubble up to the canvas's trigger.
  EventTrigger& parentTrigger = canvasObject.AddComponent<EventTrigger>();
  int parentClicks = 0;
  parentTrigger.AddListener(EventTriggerType::PointerClick,
                            [&](const PointerEventData&) { ++parentClicks; });
  // The component stays on the wheel; only its entries decide which kinds it takes.
  std::erase_if(trigger.triggers, [](const EventTrigger::Entry& e) {
    return e.eventID != EventTriggerType::Drag && e.eventID != EventTriggerType::BeginDrag;
  });
  ClickAtAndStep({600, 300});
  EXPECT_EQ(parentClicks, 1);
  EXPECT_TRUE(seen.empty());
}

TEST_F(EventTriggerTest, ListenerRemovedDuringDeliveryStopsAtOnce) {
  int later = 0;
  int first = 0;
  // Captured by reference because the listener is created before AddListener returns its id. The
  // id is assigned by the time the first press is delivered.
  int id = 0;
  id = trigger.AddListener(EventTriggerType::PointerDown, [&](const PointerEventData&) {
    ++first;
    trigger.RemoveListener(EventTriggerType::PointerDown, id);
    // Adding entries while delivering must not disturb the delivery.
    for (int i = 0; i < 20; ++i)
      trigger.AddListener(EventTriggerType::Scroll, [](const PointerEventData&) {});
  });
  trigger.AddListener(EventTriggerType::PointerDown, [&](const PointerEventData&) { ++later; });
  UiTestDriver::PressAt({600, 300});
  w.Frames(2);
  UiTestDriver::PressAt({600, 300});
  w.Frames(2);
  // The first listener misses the second press, while the one after it gets both, so removing an
  // entry mid-delivery does not skip its neighbour.
  EXPECT_EQ(first, 1);
  EXPECT_EQ(later, 2);
}

}  // namespace
}  // namespace engine::test

/*
 * Tests two unrelated helpers of the app layer. The controller's static functions convert lengths
 * between a 1280x720 reference and the current screen, and switch whole lists of objects or
 * colliders on or off. The trigger component is followed through one life cycle to see which
 * listener list runs at which point.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Screen.h"
#include "services/AppController_Korvel.h"
#include "services/CustomEventTriggers.h"
#include "tests/services/ServicesFixture.h"

namespace game::test {
namespace {

// The reference length is measured on the 1280x720 layout; the other two are what it becomes along
// each axis. On 2400x1080 the factors differ, 1.875 across and 1.5 down, so 128 gives 240 and 192,
// and a mix-up of the axes shows.
struct ScreenCase {
  int width, height;
  float reference, mWidth, mHeight;
};

void PrintTo(const ScreenCase& c, std::ostream* os) {
  *os << c.width << "x" << c.height;
}

class ScreenConversionTest : public ServicesTest,
                             public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenConversionTest, ConvertsAgainstThe1280x720ReferenceAndBack) {
  const ScreenCase& c = GetParam();
  // Comes before the conversions, which depend on the current screen size.
  engine::Screen::SetResolution(c.width, c.height);
  EXPECT_FLOAT_EQ(AppController_Korvel::getMWidth(c.reference), c.mWidth);
  EXPECT_FLOAT_EQ(AppController_Korvel::getMHeight(c.reference), c.mHeight);
  // Starts from the expected value instead of the result above, so errors in the two directions
  // cannot cancel out.
  EXPECT_FLOAT_EQ(AppController_Korvel::getRWidth(c.mWidth), c.reference);
  EXPECT_FLOAT_EQ(AppController_Korvel::getRHeight(c.mHeight), c.reference);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenConversionTest,
                         ::testing::Values(ScreenCase{1280, 720, 640.0f, 640.0f, 640.0f},
                                           ScreenCase{1920, 1080, 640.0f, 960.0f, 960.0f},
                                           ScreenCase{2400, 1080, 128.0f, 240.0f, 192.0f}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

// The list mixes two live objects, one destroyed object and an empty handle, and only the first
// object has a collider. Each switch has to pass over what it cannot use and still reach the rest.
TEST_F(ServicesTest, BulkSwitchesSkipAbsentEntries) {
  auto& a = engine::GameObject::Create("a");
  auto& b = engine::GameObject::Create("b");
  auto& gone = engine::GameObject::Create("gone");
  auto& colliderA = a.AddComponent<engine::Collider2D>();
  std::vector<engine::Handle<engine::GameObject>> objects{a, b, gone, {}};
  engine::Object::Destroy(gone);
  // Runs a frame after Destroy, so the handle in the list is used once the object is gone.
  w.Frames(1);

  AppController_Korvel::CollidersOff(objects, false);
  EXPECT_FALSE(colliderA.enabled());
  AppController_Korvel::ButtonsOff(objects, false);
  EXPECT_FALSE(a.activeSelf());
  EXPECT_FALSE(b.activeSelf());
  // The flag is the new state, so the same functions switch things back on.
  AppController_Korvel::ButtonsOff(objects, true);
  AppController_Korvel::CollidersOff(objects, true);
  EXPECT_TRUE(a.activeSelf());
  EXPECT_TRUE(colliderA.enabled());
}

TEST_F(ServicesTest, CustomEventTriggersRunEachListAtItsPoint) {
  std::vector<std::string> calls;
  auto& object = engine::GameObject::Create("Triggers");
  // Inactive before the component is added, so that creation waits until the listeners are
  // attached; otherwise the created list could run while still empty.
  object.SetActive(false);
  auto& triggers = object.AddComponent<CustomEventTriggers>();
  triggers.OnCreatedEvent.AddListener([&] { calls.push_back("created"); });
  triggers.OnFirstFrameEvent.AddListener([&] { calls.push_back("first frame"); });
  triggers.OnEnabledEvent.AddListener([&] { calls.push_back("enabled"); });
  triggers.OnDisabledEvent.AddListener([&] { calls.push_back("disabled"); });
  object.SetActive(true);
  // A second frame would expose a first-frame event that repeats.
  w.Frames(2);
  object.SetActive(false);
  // Compares the whole sequence, so a missing, repeated or misplaced call fails.
  EXPECT_EQ(calls, (std::vector<std::string>{"created", "enabled", "first frame", "disabled"}));
}

}  // namespace
}  // namespace game::test

/*
 * Covers what surrounds a full-screen ad: pausing the game, the ad card with its clicks and
 * countdown, banner placement and the forced network state. AdScreen and loss of focus are two
 * separate reasons to pause, and the game runs only when neither holds. The card is driven by hand
 * through Advance, whose second argument tells whether the run is windowed.
 */
#include "engine/sdk/AdScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/DrawList2D.h"
#include "engine/sdk/AdPainter.h"
#include "engine/sdk/DeviceReachability.h"
#include "engine/sdk/FullScreenAdCard.h"
#include "engine/sdk/MediationBanner.h"
#include "tests/engine/sdk/SdkTestSupport.h"

namespace engine::test {
namespace {

TEST(AdScreenTest, AnAlreadyPausedGameStaysPausedAfterTheAd) {
  SdkWorld w;
  AdScreen& screen = w.world().Get<AdScreen>();
  w.world().SetApplicationPaused(true);  // the window lost focus
  screen.Cover();
  screen.Uncover();
  EXPECT_TRUE(w.world().applicationPaused());
  w.world().SetApplicationPaused(false);
  // If this extra call were counted, the Cover after it would only bring the balance back to zero
  // and the game would not pause.
  screen.Uncover();  // unbalanced: ignored
  screen.Cover();
  EXPECT_TRUE(w.world().applicationPaused());
  screen.Uncover();
  EXPECT_FALSE(w.world().applicationPaused());
  EXPECT_FALSE(AdScreen::Windowed());  // tests run with the null renderer
}

/// Journals the pause messages it gets.
struct PauseJournal : Component {
  std::vector<std::string> messages;
  void OnApplicationPause(bool paused) override { messages.push_back(paused ? "pause" : "resume"); }
};

// The two strings run in step: character i of pausedAfter is the state expected after event i, so
// they need the same length.
struct PauseCase {
  const char* name;
  const char* events;       // F focus lost, f focus back, A ad on screen, a ad gone
  const char* pausedAfter;  // '1' paused after each event, '0' running
};

// GoogleTest finds this overload through the namespace of PauseCase and prints the name in place
// of the raw bytes.
void PrintTo(const PauseCase& c, std::ostream* os) {
  *os << c.name;
}

class AdPauseTest : public ::testing::TestWithParam<PauseCase> {};

// The game is paused while it has no focus or a full-screen ad covers it, and resumes once,
// when neither holds, whatever order they come and go in.
TEST_P(AdPauseTest, PausedWhileEitherHoldsResumedOnce) {
  const PauseCase& c = GetParam();
  SdkWorld w;
  AdScreen& screen = w.world().Get<AdScreen>();
  auto& journal = GameObject::Create("journal").AddComponent<PauseJournal>();
  const std::string events = c.events;
  for (std::size_t i = 0; i < events.size(); ++i) {
    switch (events[i]) {
      case 'F':
        w.world().SetApplicationPaused(true);
        break;
      case 'f':
        w.world().SetApplicationPaused(false);
        break;
      case 'A':
        screen.Cover();
        break;
      // Stands for 'a', the only other letter the cases use.
      default:
        screen.Uncover();
        break;
    }
    // A frame runs after each event, so a brief or repeated message between events would end up in
    // the journal.
    w.Frames(1);
    EXPECT_EQ(w.world().applicationPaused(), c.pausedAfter[i] == '1') << "after event " << i;
  }
  // The second reason to pause must not send another message, nor may the first one to end send a
  // resume.
  EXPECT_EQ(journal.messages, (std::vector<std::string>{"pause", "resume"}));
}

// Take "AFaf": the ad covers the game (1), focus is lost (1), the ad ends but focus is still away
// (1), focus returns (0), hence "1110".
INSTANTIATE_TEST_SUITE_P(Orders, AdPauseTest,
                         ::testing::Values(PauseCase{"FocusRoundTripDuringAd", "AFfa", "1110"},
                                           PauseCase{"AdEndsWhileAway", "AFaf", "1110"},
                                           PauseCase{"AdWhileAway", "FAfa", "1110"},
                                           PauseCase{"AdStartsAndEndsWhileAway", "FAaf", "1110"},
                                           PauseCase{"TwoFocusRoundTrips", "AFfFfa", "111110"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FullScreenAdCardTest, TheCloseButtonEndsTheAdEarlyAndOtherClicksCount) {
  SdkWorld w;
  InputSystem& input = w.world().Get<InputSystem>();
  FullScreenAdCard card({.title = "Rewarded video", .rewarded = true, .videoSeconds = 5.0f});

  // Press and release each get a frame of their own, and the card advances half a second after
  // each, so one click uses up one second of the video.
  const auto click = [&](Vector2 at) {
    input.PointerMove(at);
    input.PointerDown(0);
    w.Frames(1);
    card.Advance(0.5f, true);
    input.PointerUp(0);
    w.Frames(1);
    card.Advance(0.5f, true);
  };
  click({640.0f, 360.0f});
  EXPECT_EQ(card.TakeClicks(), 1);
  EXPECT_FALSE(card.closed());
  // 5 seconds less the two half-second steps of the first click.
  EXPECT_FLOAT_EQ(card.remainingSeconds(), 4.0f);

  const Rect close = FullScreenAdCard::CloseButtonRect(1280, 720);
  // With y growing upwards on a 1280 × 720 screen, these bounds put the button in the top right
  // corner.
  EXPECT_GT(close.xMin(), 1100.0f);
  EXPECT_GT(close.yMin(), 600.0f);
  click(close.center());
  EXPECT_TRUE(card.closed());
  // About three seconds were left at this click, so the ad is closed without having played to its
  // end.
  EXPECT_FALSE(card.playedToEnd());
  // The press on the close button is not counted as a click on the ad, and the earlier one was
  // already taken.
  EXPECT_EQ(card.TakeClicks(), 0);
}

TEST(FullScreenAdCardTest, WindowedRunsWaitAfterTheEndHeadlessOnesCloseAtOnce) {
  FullScreenAdCard headless({.title = "Ad", .videoSeconds = 1.0f});
  headless.Advance(1.0f, false);
  EXPECT_TRUE(headless.closed());
  EXPECT_TRUE(headless.playedToEnd());

  SdkWorld w;
  FullScreenAdCard windowed(
      {.title = "Ad", .videoSeconds = 1.0f, .windowedAutoCloseSeconds = 2.0f});
  // The video is over after one second, but a windowed card stays up for windowedAutoCloseSeconds
  // more.
  windowed.Advance(1.0f, true);
  EXPECT_TRUE(windowed.playedToEnd());
  EXPECT_FALSE(windowed.closed());
  windowed.Advance(2.0f, true);
  EXPECT_TRUE(windowed.closed());
}

TEST(FullScreenAdCardTest, DrawsOverTheWholeScreen) {
  FullScreenAdCard card({.title = "Advertisement", .videoSeconds = 5.0f});
  DrawList2D list;
  AdPainter painter(list, nullptr, 1280, 720);
  card.DrawAd(painter);
  ASSERT_FALSE(list.empty());
  // The first quad is the backdrop covering the screen.
  const auto& v = list.vertices();
  float maxX = 0.0f, maxY = 0.0f;
  // Six vertices are the two triangles of one quad; their largest x and y give its far corner.
  for (int i = 0; i < 6; ++i) {
    maxX = std::max(maxX, v[static_cast<std::size_t>(i)].position.x);
    maxY = std::max(maxY, v[static_cast<std::size_t>(i)].position.y);
  }
  EXPECT_FLOAT_EQ(maxX, 1280.0f);
  EXPECT_FLOAT_EQ(maxY, 720.0f);
}

TEST(MediationBannerTest, SmartBannersSpanTheScreenAtTheirEdge) {
  const MediationBanner top(MediationBannerSize::Smart, MediationBannerPosition::Top);
  // The top edge of the screen is y = 720, so a banner 50 high starts at 670; the smart size takes
  // the full width.
  EXPECT_EQ(top.ScreenRect(1280, 720), (Rect{0.0f, 670.0f, 1280.0f, 50.0f}));
  const MediationBanner bottom(MediationBannerSize::Banner, MediationBannerPosition::Bottom);
  // A fixed width of 320 is centred: (1280 - 320) / 2 = 480.
  EXPECT_EQ(bottom.ScreenRect(1280, 720), (Rect{480.0f, 0.0f, 320.0f, 50.0f}));
}

TEST(DeviceReachabilityTest, TheSettingForcesTheReachability) {
  SdkWorld w;
  const std::pair<const char*, NetworkReachability> cases[] = {
      {"none", NetworkReachability::NotReachable},
      {"lan", NetworkReachability::ReachableViaLocalAreaNetwork},
      {"carrier", NetworkReachability::ReachableViaCarrierDataNetwork},
  };
  for (const auto& [setting, expected] : cases) {
    BuildSettings::Set("sdk.network.reachability", setting);
    EXPECT_EQ(DeviceReachability::Current(), expected) << setting;
  }
  // With "system" the answer comes from Reachability, whose override stands in for the device here
  // and is cleared again afterwards.
  BuildSettings::Set("sdk.network.reachability", "system");
  Reachability::SetOverride(NetworkReachability::NotReachable);
  EXPECT_FALSE(DeviceReachability::Reachable());
  Reachability::ClearOverride();
  // A bad value is logged once, not on every read (a distinct one per run of the test).
  static int run = 0;
  // The counter gives "bogus0", "bogus1" and so on, so a repeated run in the same process meets a
  // value that has not been logged yet.
  BuildSettings::Set("sdk.network.reachability", "bogus" + std::to_string(run++));
  DeviceReachability::Current();
  DeviceReachability::Current();
  EXPECT_EQ(w.log().CountContaining("sdk.network.reachability"), 1);
}

}  // namespace
}  // namespace engine::test

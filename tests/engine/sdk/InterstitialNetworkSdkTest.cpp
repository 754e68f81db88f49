/*
 * Drives the interstitial network SDK through simulated frames and compares the event strings it
 * emits with an expected list, order included. A test sets latency and video length, subscribes,
 * initialises, loads, advances frames so the load can answer, and then shows. In the fixture tests
 * a pause probe writes into the same Timeline as the SDK, so the pause and resume around an ad are
 * checked too.
 */
#include "engine/sdk/InterstitialNetworkSdk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "tests/engine/sdk/SdkTestSupport.h"

namespace engine::test {
namespace {

using Strings = std::vector<std::string>;

class InterstitialNetworkSdkTest : public ::testing::Test {
 protected:
  InterstitialNetworkSdk& Start() {
    InterstitialNetworkSdk& sdk = InterstitialNetworkSdk::Current();
    sdk.behaviour().latencySeconds = 0.0f;
    sdk.behaviour().videoSeconds = 1.0f;
    // Subscribed before Initialize, so an event raised during start-up would also land in the
    // exact comparison.
    sdk.onNetworkEventReceived.Add([this](const std::string& ev) { timeline.Add(ev); });
    GameObject::Create("probe").AddComponent<PauseProbe>(timeline);
    sdk.Initialize("network-sdk-key");
    return sdk;
  }

  SdkWorld w;
  Timeline timeline;
};

TEST_F(InterstitialNetworkSdkTest, InterstitialReportsItsEventStrings) {
  InterstitialNetworkSdk& sdk = Start();
  sdk.LoadInterstitial();
  w.Frames(1);
  ASSERT_TRUE(sdk.HasInterstitial());
  sdk.ShowInterstitial();
  // 1.2 s outlasts the 1 s video, so the closing events have arrived.
  w.Seconds(1.2f);
  EXPECT_EQ(timeline.names(),
            (Strings{"LOADEDINTER", "DISPLAYEDINTER", "pause", "resume", "HIDDENINTER"}));
  EXPECT_FALSE(sdk.HasInterstitial());
}

TEST(InterstitialNetworkRewardTest, RewardIsApprovedOnlyForAVideoPlayedToItsEnd) {
  for (const bool closeEarly : {false, true}) {
    SdkWorld world;
    Timeline t;
    InterstitialNetworkSdk& sdk = InterstitialNetworkSdk::Current();
    sdk.behaviour().latencySeconds = 0.0f;
    sdk.behaviour().videoSeconds = 1.0f;
    sdk.onNetworkEventReceived.Add([&t](const std::string& ev) { t.Add(ev); });
    sdk.Initialize("key");
    sdk.LoadRewarded();
    world.Frames(1);
    sdk.ShowRewarded();
    // Five frames leave the 1 s video running, so the close below really interrupts it.
    world.Frames(5);
    if (closeEarly) sdk.CloseShowingAd();
    world.Seconds(1.2f);
    Strings expected{"LOADEDINTER", "VIDEOBEGAN", "VIDEOSTOPPED"};
    if (!closeEarly) expected.push_back("REWARDAPPROVEDINFO");
    EXPECT_EQ(t.names(), expected) << (closeEarly ? "closed early" : "played out");
  }
}

TEST_F(InterstitialNetworkSdkTest, FailuresAreReportedAsStrings) {
  InterstitialNetworkSdk& sdk = Start();
  sdk.ShowInterstitial();  // nothing loaded
  sdk.behaviour().fill = OutcomePattern::Never();
  sdk.LoadInterstitial();
  w.Frames(2);
  // A show with nothing loaded answers HIDDENINTER without DISPLAYEDINTER or a pause.
  EXPECT_EQ(timeline.names(), (Strings{"HIDDENINTER", "LOADFAILED"}));
  EXPECT_EQ(w.log().CountContaining("network-sdk-key"), 0);
}

}  // namespace
}  // namespace engine::test

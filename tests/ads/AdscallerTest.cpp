// The interstitial sequence of the screens: location, connectivity and the process-wide
// counter decide whether an activation asks the mediation manager for an interstitial.

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "ads/AdsIds_Korvel.h"
#include "ads/Adscaller_Korvel.h"
#include "common/PrefKeys.h"
#include "engine/core/ConstructionScope.h"
#include "tests/ads/AdsFixture.h"

namespace game::test {
namespace {

using Location = Adscaller_Korvel::AdLocation;

// Counts the interstitial load requests an activation causes, relative to those the manager made
// while starting.
class AdscallerTest : public AdsTest {
 protected:
  void SetUp() override {
    CreateCoreServices();
    // Nothing ever fills, so each interstitial request of the game becomes one load request.
    sdk().behaviour(engine::MediationAdUnit::Interstitial).fill = engine::OutcomePattern::Never();
    CreateManager();
    // baseline_ is still 0 at this point, so the call returns the absolute number of requests.
    // From then on the same method returns only what was added.
    baseline_ = InterstitialRequests();
  }

  Adscaller_Korvel& CreateCaller(Location location) {
    engine::ConstructionScope scope;
    engine::GameObject& object = engine::GameObject::Create("adscaller");
    // The object is inactive before the component is added, so adLocation is in place by the time
    // a test activates it. Otherwise the caller could act on its default location.
    object.SetActive(false);
    Adscaller_Korvel& caller = object.AddComponent<Adscaller_Korvel>();
    caller.adLocation = location;
    return caller;
  }

  /// Activates the caller and lets its connectivity check finish.
  void Activate(Adscaller_Korvel& caller) {
    caller.gameObject().SetActive(true);
    w().Seconds(1.2f);  // past the check's 1 s limit, for pings that never answer
    caller.gameObject().SetActive(false);
  }

  int InterstitialRequests() {
    return sdk().loadRequests(engine::MediationAdUnit::Interstitial) - baseline_;
  }

 private:
  int baseline_ = 0;
};

struct SequenceCase {
  std::string name;
  std::vector<Location> activations;
  // Round trip in milliseconds; -1 means the ping never answers and the check has to time out.
  int pingMs;
  int adsCount;       // afterwards
  int interstitials;  // requests made
  int adsShow;        // "AdsShow"
};
// GoogleTest finds this by name and uses it to print the case when it fails, in place of the raw
// bytes of the struct.
void PrintTo(const SequenceCase& c, std::ostream* os) {
  *os << c.name;
}

// Adds the parameter to the ordinary fixture, so the table cases and the single tests below share
// one setup.
class AdscallerSequenceTest : public AdscallerTest,
                              public ::testing::WithParamInterface<SequenceCase> {};

// Each activation uses a new caller, so the count that links one step to the next can only live in
// the static AdsIds_Korvel::adsCount. The expectations are totals for the whole sequence, not for
// its last step.
TEST_P(AdscallerSequenceTest, RequestsFollowLocationAndCount) {
  const SequenceCase& c = GetParam();
  SetPingMs(c.pingMs);
  std::vector<Adscaller_Korvel*> callers;
  for (const Location location : c.activations) {
    Adscaller_Korvel& caller = CreateCaller(location);
    Activate(caller);
  }
  EXPECT_EQ(AdsIds_Korvel::adsCount, c.adsCount);
  EXPECT_EQ(InterstitialRequests(), c.interstitials);
  EXPECT_EQ(Pref(PrefKeys::AdsShow), c.adsShow);
}

// With a fast ping, the first main menu raises the count from 0 to 1 and requests nothing; a
// second one finds 1, requests an ad and leaves the count alone. A selection does both, so
// selection then main menu gives count 1 and two requests. The 79 and 80 ms cases sit on either
// side of kSlowPingMs: at 80 the check reports unreachable, and even a first main menu requests an
// ad while the count stays 0.
INSTANTIATE_TEST_SUITE_P(
    Sequences, AdscallerSequenceTest,
    ::testing::Values(
        SequenceCase{"FirstMainMenuShowsNothing", {Location::MainMenu}, 20, 1, 0, 0},
        SequenceCase{
            "SecondMainMenuShowsOne", {Location::MainMenu, Location::MainMenu}, 20, 1, 1, 0},
        SequenceCase{
            "SelectionBeforeMainMenu", {Location::Selection, Location::MainMenu}, 20, 1, 2, 0},
        SequenceCase{"SelectionsCount", {Location::Selection, Location::Selection}, 20, 2, 2, 0},
        SequenceCase{
            "GameEndCountsButShowsNothing", {Location::GameEnd, Location::MainMenu}, 20, 1, 1, 1},
        SequenceCase{"PauseLeavesTheCount", {Location::Pause, Location::Pause}, 20, 0, 2, 0},
        SequenceCase{"ReachableAt79Ms", {Location::MainMenu}, 79, 1, 0, 0},
        SequenceCase{"SlowAt80MsStillRequests", {Location::MainMenu}, 80, 0, 1, 0},
        SequenceCase{"SlowPauseGoesThroughSelection", {Location::Pause}, 80, 0, 1, 0},
        SequenceCase{"SlowGameEndRequestsAndRecordsNothing", {Location::GameEnd}, 80, 0, 1, 0},
        SequenceCase{"NoAnswerRequests", {Location::Selection}, -1, 0, 1, 0}),
    [](const ::testing::TestParamInfo<SequenceCase>& info) { return info.param.name; });

TEST_F(AdscallerTest, OfflineActivationsStartNoCheckAndRequestNothing) {
  SetReachable(false);
  Adscaller_Korvel& caller = CreateCaller(Location::Selection);
  caller.gameObject().SetActive(true);
  // Read before any frame runs, because a check that had started would be busy at this moment.
  // Activate would have hidden that by waiting for the check to finish.
  EXPECT_FALSE(CheckInternetPing_Korvel::_instance->busy);
  w().Seconds(1.2f);
  EXPECT_EQ(AdsIds_Korvel::adsCount, 0);
  EXPECT_EQ(InterstitialRequests(), 0);
}

// The connectivity service serves one request at a time and drops the others. Both callers
// activate before a frame passes, so only the first gets an answer, and the count and the requests
// rise by one instead of two.
TEST_F(AdscallerTest, TheSecondActivationInAFrameFindsTheCheckBusy) {
  Adscaller_Korvel& first = CreateCaller(Location::Selection);
  Adscaller_Korvel& second = CreateCaller(Location::Selection);
  first.gameObject().SetActive(true);
  second.gameObject().SetActive(true);
  w().Seconds(1.2f);
  EXPECT_EQ(AdsIds_Korvel::adsCount, 1);
  EXPECT_EQ(InterstitialRequests(), 1);

  // The lost activation tries again the next time its object becomes active.
  second.gameObject().SetActive(false);
  second.gameObject().SetActive(true);
  w().Seconds(1.2f);
  EXPECT_EQ(AdsIds_Korvel::adsCount, 2);
}

// The request belongs to the act of becoming active, so five seconds of staying active must not
// add to it.
TEST_F(AdscallerTest, StayingActiveRequestsNothingMore) {
  Adscaller_Korvel& caller = CreateCaller(Location::Pause);
  caller.gameObject().SetActive(true);
  w().Seconds(5.0f);
  EXPECT_EQ(InterstitialRequests(), 1);
}

TEST_F(AdscallerTest, ACallerDestroyedDuringItsCheckRequestsNothing) {
  Adscaller_Korvel& caller = CreateCaller(Location::Selection);
  // A ping that never answers keeps the check open until its time limit, which guarantees that the
  // caller is destroyed while the check is still running.
  SetPingMs(-1);
  caller.gameObject().SetActive(true);
  engine::Object::Destroy(caller.gameObject());
  w().Seconds(1.2f);
  EXPECT_EQ(InterstitialRequests(), 0);
  // The check must still end and free the service although its owner is gone, or later requests
  // would be dropped.
  EXPECT_FALSE(CheckInternetPing_Korvel::_instance->busy);
}

}  // namespace
}  // namespace game::test

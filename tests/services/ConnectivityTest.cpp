/*
 * Drives the connectivity check with a scripted ping instead of the network. A test sets plan,
 * calls Request and runs frames; the check gets a FakePing from the factory installed by the
 * fixture, polls it, and its callback copies the outcome into a CheckResult. The plan is read when
 * the ping is made, so it has to be set before the request. The factory and _instance are static,
 * which is why the fixture takes its factory out again.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "services/CheckInternetPing_Korvel.h"
#include "tests/services/ServicesFixture.h"

namespace game::test {
namespace {

/// A ping that answers after a number of polls with a chosen round trip (or never).
struct FakePingPlan {
  int answerAfterPolls = 1;  ///< -1: never answers
  int timeMs = 20;
};

class FakePing final : public PingProbe {
 public:
  explicit FakePing(FakePingPlan plan) : plan_(plan) {}
  bool isDone() override {
    if (plan_.answerAfterPolls < 0) return false;
    // Counts the polls itself: with answerAfterPolls = 3 the third call is the first to return
    // true, and later calls stay true.
    return ++polls_ >= plan_.answerAfterPolls;
  }
  int time() const override {
    // Reads -1 until the answer is in. A plan with timeMs = -1 therefore models a ping that
    // finishes but failed, unlike one that never finishes.
    return plan_.answerAfterPolls >= 0 && polls_ >= plan_.answerAfterPolls ? plan_.timeMs : -1;
  }
  std::string ip() const override { return "192.0.2.1"; }

 private:
  FakePingPlan plan_;
  int polls_ = 0;
};

/// Any component that asks for a check.
class Caller : public engine::Component {};

// calls tells a negative answer apart from no answer at all, since reachable is false in both.
struct CheckResult {
  int calls = 0;
  bool reachable = false;
  int time = 0;
};

class ConnectivityTest : public ServicesTest {
 protected:
  ConnectivityTest() {
    CheckInternetPing_Korvel::SetPingFactory([this](std::string_view address) {
      // One entry per ping made, so the size of the list also shows how many checks really
      // started.
      addresses.emplace_back(address);
      return std::make_unique<FakePing>(plan);
    });
    check = &engine::GameObject::Create("Ping").AddComponent<CheckInternetPing_Korvel>();
  }
  // The factory captures this and would outlive the fixture if left in place.
  ~ConnectivityTest() override { CheckInternetPing_Korvel::SetPingFactory({}); }

  // The callback keeps a reference to result, which must stay alive while frames run.
  void Request(CheckResult& result) {
    check->CheckInternetConnection([&result](bool reachable, const PingProbe& ping) {
      ++result.calls;
      result.reachable = reachable;
      result.time = ping.time();
    });
  }

  FakePingPlan plan;
  std::vector<std::string> addresses;
  CheckInternetPing_Korvel* check = nullptr;
};

struct RoundTripCase {
  int timeMs;
  bool reachable;
};

// GoogleTest finds this by overload and uses it to print the parameter.
void PrintTo(const RoundTripCase& c, std::ostream* os) {
  if (c.timeMs < 0) {
    *os << "failed";
  } else {
    *os << "ms" << c.timeMs;
  }
}

// ServicesTest already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class RoundTripTest : public ConnectivityTest,
                      public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(RoundTripTest, OnlyAnswersFasterThan80msAreReachable) {
  plan = {3, GetParam().timeMs};
  CheckResult result;
  Request(result);
  w.Frames(5);
  ASSERT_EQ(result.calls, 1);
  EXPECT_EQ(result.reachable, GetParam().reachable);
  EXPECT_EQ(result.time, GetParam().timeMs);
  EXPECT_FALSE(check->busy);
  EXPECT_EQ(check->tempTime, 0.0f);
}

// -1 is what a failed ping reports; it is not a fast answer.
INSTANTIATE_TEST_SUITE_P(Times, RoundTripTest,
                         ::testing::Values(RoundTripCase{0, true}, RoundTripCase{79, true},
                                           RoundTripCase{80, false}, RoundTripCase{500, false},
                                           RoundTripCase{-1, false}),
                         [](const auto& info) {
                           // Test names may not contain a minus sign, so the failed case gets a
                           // word.
                           const int ms = info.param.timeMs;
                           return ms < 0 ? std::string("failed") : "ms" + std::to_string(ms);
                         });

// The first ping answers on its tenth poll, so both early requests for second meet a busy check.
// They are dropped, not queued: second is still uncalled after the first has finished.
TEST_F(ConnectivityTest, ABusyCheckDropsTheSecondRequest) {
  plan = {10, 15};
  CheckResult first, second;
  Request(first);
  Request(second);
  w.Frames(3);
  Request(second);
  w.Frames(15);
  EXPECT_EQ(first.calls, 1);
  EXPECT_TRUE(first.reachable);
  EXPECT_EQ(second.calls, 0);
  EXPECT_EQ(addresses.size(), 1u);
  // Free again: the next request is served, with the waiting time restarted.
  Request(second);
  w.Frames(15);
  EXPECT_EQ(second.calls, 1);
}

TEST_F(ConnectivityTest, NoAnswerWithinTheTimeOutIsNotReachable) {
  plan = {-1, 0};
  check->timeOut = 0.5f;
  CheckResult result;
  Request(result);
  // At 60 frames a second, 25 frames are 0.42 s and 35 are 0.58 s, on either side of the 0.5 s
  // limit.
  w.Frames(25);
  EXPECT_EQ(result.calls, 0);
  w.Frames(10);
  ASSERT_EQ(result.calls, 1);
  EXPECT_FALSE(result.reachable);
  EXPECT_FALSE(check->busy);
}

TEST_F(ConnectivityTest, WhileTimeStandsStillOnlyTheAnswerEndsTheCheck) {
  plan = {200, 30};
  // With the time scale at 0 the waiting time does not grow, so no time-out can come, yet polling
  // goes on and reaches the 200th poll within 210 frames.
  engine::Time::SetTimeScale(0.0f);
  CheckResult result;
  Request(result);
  w.Frames(150);
  EXPECT_EQ(result.calls, 0);
  EXPECT_EQ(check->tempTime, 0.0f);
  w.Frames(60);
  // Restored before the ASSERT, which would leave the function on failure with time still stopped.
  engine::Time::SetTimeScale(1.0f);
  ASSERT_EQ(result.calls, 1);
  EXPECT_TRUE(result.reachable);
}

TEST_F(ConnectivityTest, TheAddressComesFromTheSettingsUnlessSet) {
  engine::BuildSettings::Set("ping.address", "192.0.2.7");
  CheckResult result;
  Request(result);
  // The default plan answers on the first poll, so the check is free before the second request.
  w.Frames(3);
  check->address = "198.51.100.3";
  Request(result);
  w.Frames(3);
  EXPECT_EQ(addresses, (std::vector<std::string>{"192.0.2.7", "198.51.100.3"}));
  EXPECT_EQ(result.calls, 2);
}

TEST_F(ConnectivityTest, AGoneOwnerGetsNoCallbackAndADisabledCheckIsFreeAgain) {
  plan = {5, 10};
  auto& caller = engine::GameObject::Create("Adscaller").AddComponent<Caller>();
  int calls = 0;
  check->CheckInternetConnection(caller, [&calls](bool, const PingProbe&) { ++calls; });
  // The owner goes before the answer, due on the fifth poll. The check must still finish and free
  // itself.
  engine::Object::Destroy(caller.gameObject());
  w.Frames(10);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(check->busy);

  CheckResult result;
  Request(result);
  check->gameObject().SetActive(false);
  EXPECT_FALSE(check->busy);
  check->gameObject().SetActive(true);
  Request(result);
  w.Frames(10);
  // One call, from the second request; the one cut off by deactivation stays unanswered.
  EXPECT_EQ(result.calls, 1);
}

TEST_F(ConnectivityTest, TheFirstCheckIsTheInstanceAndASecondDestroysItself) {
  EXPECT_EQ(CheckInternetPing_Korvel::_instance, check);
  auto& copy = engine::GameObject::Create("Copy").AddComponent<CheckInternetPing_Korvel>();
  // The handle turns empty once the copy is destroyed, whereas the plain reference would dangle.
  engine::Handle<CheckInternetPing_Korvel> copyHandle(copy);
  w.Frames(1);
  EXPECT_FALSE(copyHandle);
  EXPECT_EQ(CheckInternetPing_Korvel::_instance, check);
  engine::Object::Destroy(check->gameObject());
  w.Frames(1);
  EXPECT_EQ(CheckInternetPing_Korvel::_instance, nullptr);
}

}  // namespace
}  // namespace game::test

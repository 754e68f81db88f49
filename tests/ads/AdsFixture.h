#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/sdk/MediationSdk.h"
#include "services/CheckInternetPing_Korvel.h"
#include "tests/support/TestWorld.h"

namespace game::test {

/// A connectivity answer the test decides: a fixed round trip, answered on the next frame (as a
/// real ping never answers inside the call that starts it); -1 never answers.
class FixedPing final : public PingProbe {
 public:
  explicit FixedPing(int ms) : ms_(ms), startFrame_(engine::Time::frameCount()) {}
  bool isDone() override { return ms_ >= 0 && engine::Time::frameCount() > startFrame_; }
  int time() const override { return ms_; }
  std::string ip() const override { return "127.0.0.1"; }

 private:
  int ms_;
  std::uint64_t startFrame_;
};

/// A fresh world with an in-memory store, every static of the ad components at its
/// process-start value, the network reachable and fast simulated ads (no load latency, videos
/// of a tenth of a second that play to their end).
class AdsTest : public ::testing::Test {
 protected:
  AdsTest();
  ~AdsTest() override;

  engine::test::TestWorld& w() { return *world_; }
  engine::test::LogCapture& log() { return world_->log(); }
  engine::MediationSdk& sdk() { return engine::MediationSdk::Current(); }

  void SetReachable(bool reachable);
  /// Ping answers take `ms` milliseconds from now on (-1: no answer at all).
  void SetPingMs(int ms) { pingMs_ = ms; }

  /// The start-scene services the ad components lean on: coin cache, dispatch, connectivity.
  void CreateCoreServices();
  /// A mediation manager that has initialised the SDK and run its first frames.
  void CreateManager(std::string key = "test-key");
  /// Runs frames until `done` holds (at most `maxSeconds`); false if it never did.
  template <typename Predicate>
  bool RunUntil(Predicate done, float maxSeconds = 10.0f) {
    for (int frame = 0; frame < static_cast<int>(maxSeconds * 60.0f); ++frame) {
      if (done()) return true;
      w().Frames(1);
    }
    return done();
  }
  /// Lets every full-screen mediation ad that is showing or about to show play out, and the
  /// callbacks that follow it arrive.
  void PlayOutAds();

  static int Pref(std::string_view key);

 private:
  std::unique_ptr<engine::test::TestWorld> world_;
  int pingMs_ = 20;
};

}  // namespace game::test

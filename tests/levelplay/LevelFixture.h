#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/sdk/AnalyticsRecorder.h"
#include "levelplay/GameManager.h"
#include "tests/support/TestWorld.h"

namespace game::test {

/// A fresh world with every static of the level components at its process-start value, the
/// network reachable, and a level controller built in code with plain objects for its screens,
/// vehicles and poses: 60 s and 300 coins per level, four count-up steps of 0.05 s.
class LevelTest : public ::testing::Test {
 protected:
  LevelTest();
  ~LevelTest() override;

  /// Builds the controller (its set-up runs when this returns). `configure` may change fields
  /// before the set-up, as the scene data would.
  GameManager& BuildLevel(const std::function<void(GameManager&)>& configure = {});

  engine::test::TestWorld& w() { return *world_; }
  engine::AnalyticsRecorder& analytics() { return analytics_; }
  GameManager& gm() { return *gm_; }

  /// Runs frames until `done` holds, at most `seconds` worth of 1/60 s frames.
  bool RunUntil(const std::function<bool()>& done, float seconds = 15.0f);
  /// A rewarded video for `code` confirmed by the network: the dispatch grants it.
  static void Grant(int code);

  static int Pref(std::string_view key);
  static void SetPref(std::string_view key, int value);

 private:
  std::unique_ptr<engine::test::TestWorld> world_;
  engine::AnalyticsRecorder analytics_;
  GameManager* gm_ = nullptr;
};

}  // namespace game::test

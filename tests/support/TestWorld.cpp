#include "tests/support/TestWorld.h"

#include <chrono>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace engine::test {

namespace {
constexpr float kFrame = 1.0f / 60.0f;
}

TestWorld::TestWorld() {
  Debug::SetConsoleEnabled(false);
  Debug::SetMinimumLevel(LogLevel::Debug);
  world_ = std::make_unique<World>();
  Random::InitState(12345);
  // 2026-01-01 00:00:00 UTC: a fixed day keeps date logic reproducible.
  Time::SetUtcNow(Time::UtcClock::time_point(std::chrono::seconds(1767225600)));
}

TestWorld::~TestWorld() {
  world_.reset();
  Time::UseSystemClock();
}

void TestWorld::Frames(int count) {
  world_->RunFrames(count, kFrame);
}

void TestWorld::Seconds(float seconds) {
  Frames(static_cast<int>(std::ceil(seconds / kFrame - 1e-4f)));
}

}  // namespace engine::test

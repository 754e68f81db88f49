/*
 * Sets up and tears down the isolated engine environment a test runs in. The constructor resets
 * the statics before it sets the data directory, preferences, seed and clock, so the reset cannot
 * undo them. Frames steps the world in fixed steps and Seconds is built on it.
 */
#include "tests/support/TestWorld.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/PlayerPrefs.h"

namespace engine::test {

namespace {
constexpr float kFrame = 1.0f / 60.0f;

std::filesystem::path MakeScratchDirectory() {
  // mkdtemp rewrites the X characters in place, hence the mutable string.
  std::string pattern = (std::filesystem::temp_directory_path() / "skyramp-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return std::filesystem::temp_directory_path();
  return pattern;
}
}  // namespace

TestWorld::TestWorld() : dataDirectory_(MakeScratchDirectory()) {
  StaticResets::RunAll();
  Debug::SetConsoleEnabled(false);
  DataDirectory::SetCurrent(DataDirectory(dataDirectory_));
  PlayerPrefs::OpenInMemory();
  Debug::SetMinimumLevel(LogLevel::Debug);
  world_ = std::make_unique<World>();
  Random::InitState(12345);
  // 2026-01-01 00:00:00 UTC: a fixed day keeps date logic reproducible.
  Time::SetUtcNow(Time::UtcClock::time_point(std::chrono::seconds(1767225600)));
}

TestWorld::~TestWorld() {
  world_.reset();
  // After the world: destroying its objects may still touch statics.
  StaticResets::RunAll();
  PlayerPrefs::Close();
  Time::UseSystemClock();
  std::error_code ignored;
  // MakeScratchDirectory falls back to the shared temporary directory, which must not be deleted.
  if (dataDirectory_ != std::filesystem::temp_directory_path()) {
    std::filesystem::remove_all(dataDirectory_, ignored);
  }
}

void TestWorld::Frames(int count) {
  world_->RunFrames(count, kFrame);
}

void TestWorld::Seconds(float seconds) {
  // 0.5 s gives 30 frames: the small subtraction keeps a quotient such as 30.00001 from rounding
  // up to 31.
  Frames(static_cast<int>(std::ceil(seconds / kFrame - 1e-4f)));
}

}  // namespace engine::test

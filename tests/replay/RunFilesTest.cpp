#include "replay/RunFiles.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "tests/support/TestWorld.h"

namespace game {
namespace {

RunRecording Recorded(std::int32_t finishStep, float steer = 0.0f) {
  RunRecording run;
  run.levelFile = "career_04.json";
  run.levelHash = 77;
  run.level = 4;
  run.steps = finishStep < 0 ? 500u : static_cast<std::uint32_t>(finishStep);
  run.finishStep = finishStep;
  run.asks = {{10, false, DriveAction::Steer, steer}};
  // Enough poses that the file is far larger than the write limit used below.
  run.poses.resize(400);
  return run;
}

class RunFilesTest : public ::testing::Test {
 protected:
  engine::test::TestWorld world;
  engine::DataDirectory data{world.dataDirectory()};
  RunFiles files{data};
  const std::string best = RunFiles::BestName("career_04.json", "car");

  std::int32_t StoredFinish(std::string_view name) const {
    const std::optional<RunRecording> run = files.Load(name);
    return run ? run->finishStep : -100;
  }
};

TEST_F(RunFilesTest, KeepsTheLastRunAndTheFastestFinishedOne) {
  ASSERT_TRUE(files.Store(Recorded(1000), "car"));
  ASSERT_TRUE(files.Store(Recorded(1200), "car"));  // slower: the last run, not the best
  EXPECT_EQ(StoredFinish(best), 1000);
  EXPECT_EQ(StoredFinish(RunFiles::kLastRun), 1200);
  ASSERT_TRUE(files.Store(Recorded(-1), "car"));  // a fall never becomes a best
  EXPECT_EQ(StoredFinish(best), 1000);
  EXPECT_EQ(StoredFinish(RunFiles::kLastRun), -1);
  ASSERT_TRUE(files.Store(Recorded(900), "car"));
  EXPECT_EQ(StoredFinish(best), 900);
  // Each class keeps its own best.
  ASSERT_TRUE(files.Store(Recorded(1500), "monster"));
  EXPECT_EQ(StoredFinish(RunFiles::BestName("career_04.json", "monster")), 1500);
  EXPECT_EQ(StoredFinish(best), 900);
}

TEST_F(RunFilesTest, ADamagedBestIsIgnoredWithOneLineAndReplaced) {
  ASSERT_TRUE(files.Store(Recorded(1000), "car"));
  const std::filesystem::path path = world.dataDirectory() / "replays" / best;
  {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(40);
    file.put('\x5a');
  }
  world.log().Clear();
  EXPECT_FALSE(files.Load(best));
  EXPECT_EQ(world.log().CountContaining(best), 1);
  // A finished run takes the damaged file's place.
  ASSERT_TRUE(files.Store(Recorded(1400), "car"));
  EXPECT_EQ(StoredFinish(best), 1400);
}

TEST_F(RunFilesTest, AFailedWriteLosesNoEarlierBest) {
  ASSERT_TRUE(files.Store(Recorded(1000), "car"));
  // A disk that takes no more than 1 KB per file, as a full one would refuse the write.
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool stored = files.Store(Recorded(800, 0.5f), "car");
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);

  EXPECT_FALSE(stored);
  EXPECT_EQ(StoredFinish(best), 1000);
  EXPECT_EQ(StoredFinish(RunFiles::kLastRun), 1000);
  EXPECT_GE(world.log().CountContaining("the previous file is unchanged"), 1);
}

}  // namespace
}  // namespace game

/*
 * Checks the format of a recorded run by writing it with EncodeRun and reading it with DecodeRun.
 * SampleRun() supplies one valid run, which must come back unchanged. The damage cases then spoil
 * either its bytes or a single field before encoding, and the decoder must refuse each with a
 * reason. A last test bounds the size of a long run.
 */
#include "replay/RunRecording.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/storage/Crc32.h"
#include "engine/storage/RecordCodec.h"

namespace game {
namespace {

// Must stay a valid run: asks in step order, the finish within `steps`, every frame longer than
// zero. The damage cases break one of these rules at a fixed index, so changing the lists here
// means checking the indexes there.
RunRecording SampleRun() {
  RunRecording run;
  run.levelFile = "career_13.json";
  run.levelHash = 0xC0FFEE01;
  run.mode = 0;
  run.level = 13;
  run.vehicle = 7;
  run.upgrades = {3, 1, 20, 2, 5, 9};
  run.seed = 4242;
  run.steps = 3000;
  run.finishStep = 2906;
  // Two asks share step 312, so equal steps have to be accepted; only a step lower than the one
  // before is an error.
  run.asks = {{312, false, DriveAction::Throttle, 1.0f},
              {312, true, DriveAction::Steer, -0.25f},
              {900, false, DriveAction::Respawn, 0.0f},
              {1200, true, DriveAction::NitroDown, 0.0f}};
  run.poses = {{{1.0f, 60.5f, -3.0f}, {0.0f, 0.7071f, 0.0f, 0.7071f}},
               {{1.5f, 60.4f, 4.0f}, {0.0f, 0.0f, 0.0f, 1.0f}}};
  run.frames = {1.0f / 60.0f, 0.021f, 0.1f};
  return run;
}

TEST(RunRecordingFormat, ReadsBackEverythingItWrote) {
  const RunRecording run = SampleRun();
  std::string problem;
  const std::optional<RunRecording> back = DecodeRun(EncodeRun(run), problem);
  ASSERT_TRUE(back) << problem;
  EXPECT_EQ(back->levelFile, run.levelFile);
  EXPECT_EQ(back->levelHash, run.levelHash);
  EXPECT_EQ(back->level, 13);
  EXPECT_EQ(back->vehicle, 7);
  EXPECT_EQ(back->upgrades, run.upgrades);
  EXPECT_EQ(back->seed, 4242u);
  EXPECT_EQ(back->steps, 3000u);
  EXPECT_EQ(back->finishStep, 2906);
  EXPECT_EQ(back->asks, run.asks);
  ASSERT_EQ(back->poses.size(), 2u);
  // Compared exactly, because a stored float has to come back without rounding.
  EXPECT_EQ(back->poses[1].position.z, 4.0f);
  EXPECT_EQ(back->poses[0].rotation.w, 0.7071f);
  EXPECT_EQ(back->frames, run.frames);
}

// Bytes that are not a whole, current run of ours: each gives a reason and no run.
struct DamagedCase {
  std::string name;
  // Changes the encoded bytes in place or replaces them with another record altogether.
  std::function<void(std::vector<std::uint8_t>&)> damage;
  std::string reason;  ///< a fragment of the problem
  // GoogleTest finds this through the argument's type and prints the case name instead of the raw
  // bytes of the struct.
  friend void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }
};

class DamagedRun : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedRun, IsRefusedWithAReason) {
  std::vector<std::uint8_t> bytes = EncodeRun(SampleRun());
  GetParam().damage(bytes);
  std::string problem;
  // A refusal is an empty optional, with the explanation left in `problem`.
  EXPECT_FALSE(DecodeRun(bytes, problem));
  EXPECT_NE(problem.find(GetParam().reason), std::string::npos) << problem;
}

// Writes a complete record through the regular writer, so a refusal comes from its version or
// contents and not from broken framing.
std::vector<std::uint8_t> Reencoded(const std::function<void(engine::RecordWriter&)>& write,
                                    std::uint32_t version = kRunFormatVersion) {
  engine::RecordWriter out;
  write(out);
  return out.Finish(version);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedRun,
    ::testing::Values(
        DamagedCase{"FlippedPayloadByte", [](auto& b) { b[b.size() / 2] ^= 0x40; }, "checksum"},
        DamagedCase{"Truncated", [](auto& b) { b.resize(b.size() - 9); }, ""},
        DamagedCase{"Empty", [](auto& b) { b.clear(); }, ""},
        DamagedCase{"NotOurMagic", [](auto& b) { b[0] = 'X'; }, ""},
        DamagedCase{"NewerVersion",
                    [](auto& b) {
                      // Nothing follows the string, so the version has to be judged before the
                      // missing rest is read.
                      b = Reencoded([](engine::RecordWriter& w) { w.WriteString("skyramp run"); },
                                    kRunFormatVersion + 1);
                    },
                    "version"},
        DamagedCase{"AnotherKindOfRecord",
                    [](auto& b) {
                      // A vehicle record dropped into the replays folder.
                      b = Reencoded([](engine::RecordWriter& w) {
                        // Written with the current version, so only the contents tell it apart
                        // from a run.
                        w.WriteString("vehicle1Data");
                        w.WriteFloat(1.0f);
                      });
                    },
                    "not a run recording"},
        DamagedCase{"AskWithUnknownAction",
                    [](auto& b) {
                      RunRecording run = SampleRun();
                      // The count is one past the last action, the smallest value that must be
                      // refused.
                      run.asks[1].action = static_cast<DriveAction>(kDriveActionCount);
                      b = EncodeRun(run);
                    },
                    "ask 1"},
        DamagedCase{"AsksGoingBackInTime",
                    [](auto& b) {
                      RunRecording run = SampleRun();
                      // Ask 2 is at step 900, so a step of 10 after it runs backwards.
                      run.asks[3].step = 10;
                      b = EncodeRun(run);
                    },
                    "ask 3"},
        DamagedCase{"FinishAfterItsEnd",
                    [](auto& b) {
                      RunRecording run = SampleRun();
                      // The run has only 3000 steps.
                      run.finishStep = 5000;
                      b = EncodeRun(run);
                    },
                    "finishes outside"},
        DamagedCase{"FrameOfNoLength",
                    [](auto& b) {
                      RunRecording run = SampleRun();
                      run.frames[2] = 0.0f;
                      b = EncodeRun(run);
                    },
                    "frame 2"}),
    [](const auto& info) { return info.param.name; });

// The size a ten-minute free-map run takes at most: the autopilot (the busiest driver) steers
// every step, a pose is kept every kPoseStride steps and every frame of a 60 Hz window.
TEST(RunRecordingFormat, TenMinutesOfEveryStepSteeringStayUnderAMegabyte) {
  // Ten minutes at 50 steps a second are 30,000 steps, and at 60 frames a second 36,000 frames. A
  // limit of 1,000,000 bytes leaves about 33 bytes per step for its ask and its share of poses and
  // frames.
  RunRecording run = SampleRun();
  run.steps = 10 * 60 * 50;
  run.asks.clear();
  run.poses.clear();
  run.frames.assign(10 * 60 * 60, 1.0f / 60.0f);
  for (std::uint32_t step = 1; step <= run.steps; ++step) {
    // The value alternates because an unchanged steer is not recorded as an ask; this way every
    // step holds a real change.
    run.asks.push_back({step, true, DriveAction::Steer, (step % 2 == 0) ? 0.5f : -0.5f});
    if (step % kPoseStride == 0) run.poses.push_back({});
  }
  EXPECT_LT(EncodeRun(run).size(), 1'000'000u);
}

}  // namespace
}  // namespace game

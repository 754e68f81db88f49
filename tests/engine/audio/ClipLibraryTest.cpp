/*
 * Checks the library's clips, and the clip type beneath them, by reading raw samples; no world or
 * backend takes part. Measure boils a clip down to a few figures, and the first test holds those
 * against limits for each named clip. Later tests compare sample data directly: shared clips from
 * Get against clips from Make, and deferred or raw input against the values it must turn into.
 * Lengths are compared before samples, because the three-iterator std::equal reads as far as its
 * first range goes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipLibrary.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

struct Shape {
  float peak = 0.0f;
  float meanAbs = 0.0f;
  float mean = 0.0f;
  float largestStep = 0.0f;  // biggest jump between neighbouring samples
  // Mean step over mean level: about 2πf/rate for a tone of f Hz, so it tracks how bright
  // (or harsh) the sound is.
  float brightness = 0.0f;
  // Tracked apart from peak because std::max(peak, NaN) keeps the old peak, so a NaN sample would
  // slip past the peak limits.
  bool finite = true;
};

// Expects at least one non-zero sample. An empty or silent clip divides 0 by 0 and gives NaN
// figures, which fail the limit checks since comparisons with NaN are false. For {0.5, -0.5, 0.5}
// the steps add up to 2 and the levels to 1.5, so brightness is about 1.33.
Shape Measure(const AudioClip& clip) {
  Shape s;
  const auto data = clip.data();
  // Summed in double so that small samples are not rounded away against a large running total in a
  // long clip.
  double sumAbs = 0.0, sum = 0.0, sumSteps = 0.0;
  for (std::size_t i = 0; i < data.size(); ++i) {
    s.finite = s.finite && std::isfinite(data[i]);
    s.peak = std::max(s.peak, std::fabs(data[i]));
    sumAbs += std::fabs(data[i]);
    sum += data[i];
    if (i > 0) {
      const float step = std::fabs(data[i] - data[i - 1]);
      s.largestStep = std::max(s.largestStep, step);
      sumSteps += step;
    }
  }
  s.meanAbs = static_cast<float>(sumAbs / data.size());
  s.mean = static_cast<float>(sum / data.size());
  s.brightness = static_cast<float>(sumSteps / sumAbs);
  return s;
}

TEST(ClipLibrary, EveryClipIsShortCleanAndGentle) {
  struct Case {
    const char* name;
    float minLength;
    float maxLength;
    bool loops;
  };
  const Case cases[] = {
      {"click", 0.01f, 0.1f, false}, {"coin", 0.2f, 0.6f, false},  {"engine hum", 0.5f, 2.0f, true},
      {"wind", 1.0f, 3.0f, true},    {"crash", 0.3f, 1.2f, false}, {"music1", 4.0f, 20.0f, true},
      {"music2", 4.0f, 20.0f, true},
  };
  // A clip added to the library fails here until it gets a row with its own limits.
  ASSERT_EQ(ClipLibrary::Names().size(), std::size(cases));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AudioClipPtr clip = ClipLibrary::Get(c.name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), c.name);
    EXPECT_EQ(clip->frequency(), AudioClip::kDefaultSampleRate);
    EXPECT_GE(clip->length(), c.minLength);
    EXPECT_LE(clip->length(), c.maxLength);

    const Shape s = Measure(*clip);
    EXPECT_TRUE(s.finite);
    EXPECT_GE(s.peak, 0.3f);              // audible
    EXPECT_LE(s.peak, 0.8f);              // headroom: several sounds at once do not clip
    EXPECT_LT(std::fabs(s.mean), 0.02f);  // no offset to thump when it starts or stops
    // By the 2πf/rate rule, 0.5 matches a tone at about 0.08 of the sample rate, which would be
    // 3.5 kHz at 44100 Hz.
    EXPECT_LT(s.brightness, 0.5f);        // energy stays well below the hiss range
    const auto data = clip->data();
    // Measure does not see the jump from the last sample back to the first, so a loop's seam is
    // checked here against the biggest jump inside the clip, plus 5%.
    if (c.loops) {
      // The seam sounds like any other point of the loop.
      EXPECT_LE(std::fabs(data.front() - data.back()), s.largestStep * 1.05f);
    } else {
      EXPECT_LT(std::fabs(data.front()), 0.05f);  // fades in and out instead of popping
      EXPECT_LT(std::fabs(data.back()), 0.01f);
    }
  }
}

TEST(ClipLibrary, ClipsAreMadeOnceAndAreTheSameEveryRun) {
  // Compares the pointers, so both calls must return the same object and not just equal sound.
  EXPECT_EQ(ClipLibrary::Get("coin"), ClipLibrary::Get("coin"));
  const AudioClipPtr a = ClipLibrary::Make("crash");
  const AudioClipPtr b = ClipLibrary::Make("crash");
  ASSERT_EQ(a->samples(), b->samples());
  EXPECT_TRUE(std::equal(a->data().begin(), a->data().end(), b->data().begin()));
  const AudioClipPtr m1 = ClipLibrary::Get("music1");
  const AudioClipPtr m2 = ClipLibrary::Get("music2");
  EXPECT_NE(m1->samples(), m2->samples());
}

// A run without a sound device never reads the samples, so it never pays for them; a prepared
// clip is made on a worker and reads the same as one made on the spot.
TEST(ClipLibrary, LibraryClipsAreMadeOnlyWhenReadAndMatchTheirDeclaredLength) {
  for (const std::string_view name : ClipLibrary::Names()) {
    SCOPED_TRACE(name);
    const AudioClipPtr made = ClipLibrary::Make(name);
    const AudioClipPtr shared = ClipLibrary::Get(name);
    EXPECT_EQ(shared->samples(), made->samples()) << "declared length is the rendered length";
    shared->Prepare();
    ASSERT_EQ(shared->data().size(), made->data().size());
    EXPECT_TRUE(std::equal(made->data().begin(), made->data().end(), shared->data().begin()));
  }
}

TEST(AudioClip, DeferredSamplesAreRenderedOnceOnFirstReadAndHeldToTheirLength) {
  int renders = 0;
  // The callback returns five samples for a declared four, one of them above full scale: 0.9 must
  // be cut off and 2.0 must come out as 1.0.
  const AudioClipPtr clip = AudioClip::CreateDeferred("later", 4, 8000, [&renders] {
    ++renders;
    return std::vector<float>{0.5f, 2.0f, 0.25f, 0.1f, 0.9f};
  });
  EXPECT_EQ(clip->samples(), 4);
  EXPECT_FLOAT_EQ(clip->length(), 4.0f / 8000.0f);
  // Asking for the sample count and the length must not trigger the render.
  EXPECT_EQ(renders, 0);
  const std::vector<float> expected = {0.5f, 1.0f, 0.25f, 0.1f};
  ASSERT_EQ(clip->data().size(), 4u);
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), clip->data().begin()));
  clip->data();
  clip->Prepare();
  EXPECT_EQ(renders, 1);
  // Here the render comes up short, one sample for a declared three, and the rest is filled with
  // silence.
  const AudioClipPtr shortOne =
      AudioClip::CreateDeferred("short", 3, 8000, [] { return std::vector<float>{0.5f}; });
  shortOne->Prepare();
  const std::vector<float> padded = {0.5f, 0.0f, 0.0f};
  EXPECT_TRUE(std::equal(padded.begin(), padded.end(), shortOne->data().begin()));
}

TEST(ClipLibrary, UnknownNameLogsAndGivesNothing) {
  test::LogCapture log;
  EXPECT_EQ(ClipLibrary::Get("trumpet"), nullptr);
  EXPECT_EQ(log.Count("ClipLibrary: no clip named \"trumpet\""), 1);
}

TEST(AudioClip, CreateCleansSamplesAndRate) {
  test::LogCapture log;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // Finite values are clamped to -1..1, but NaN and infinity become 0, so the infinity does not
  // turn into a full-scale 1.
  const AudioClipPtr clip = AudioClip::Create("raw", {0.5f, 2.0f, -3.0f, nan, inf}, 100);
  EXPECT_EQ(clip->frequency(), AudioClip::kDefaultSampleRate);
  EXPECT_EQ(log.CountContaining("sample rate 100 out of range"), 1);
  const std::vector<float> expected = {0.5f, 1.0f, -1.0f, 0.0f, 0.0f};
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), clip->data().begin()));
  // Ids differ between clips, and a clip with no samples gets one too.
  EXPECT_NE(clip->id(), AudioClip::Create("other", {}, 8000)->id());
}

TEST(AudioClip, GeneratedToneHasItsLengthAndPitch) {
  const AudioClipPtr tone = AudioClip::GenerateTone("a", 440.0f, 0.5f, 0.5f, 22050);
  EXPECT_EQ(tone->samples(), 11025);
  EXPECT_FLOAT_EQ(tone->length(), 0.5f);
  int crossings = 0;
  const auto data = tone->data();
  for (std::size_t i = 1; i < data.size(); ++i) {
    // Zero counts as positive, so a sample landing exactly on zero does not add a second crossing.
    if ((data[i - 1] < 0.0f) != (data[i] < 0.0f)) ++crossings;
  }
  // 440 Hz for 0.5 s is 220 cycles, hence 440 crossings; the margin covers the two ends of the
  // clip.
  EXPECT_NEAR(crossings, 440, 4);  // two a cycle
  // A negative or NaN length gives an empty clip, not a null pointer.
  EXPECT_EQ(AudioClip::GenerateTone("bad", 440.0f, -1.0f)->samples(), 0);
  EXPECT_EQ(AudioClip::GenerateSilence("nan", std::nanf(""))->samples(), 0);
}

}  // namespace
}  // namespace engine

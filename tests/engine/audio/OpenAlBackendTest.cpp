#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/OpenAlBackend.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace engine::test {
namespace {

constexpr int kRate = 44100;

/// Renders through an OpenAL Soft loopback device: the real mixer, no sound card.
class OpenAlLoopbackTest : public AudioTest {
 protected:
  void SetUp() override {
    std::string error;
    auto loopback = OpenAlBackend::OpenLoopback(kRate, error);
    if (!loopback) GTEST_SKIP() << "no loopback device: " << error;
    device_ = loopback.get();
    audio().SetBackend(std::move(loopback));
  }

  /// Mixes `seconds` of output and returns the left channel.
  std::vector<float> Render(float seconds) {
    std::vector<float> stereo(2 * static_cast<std::size_t>(seconds * kRate));
    EXPECT_TRUE(device_->Render(stereo));
    std::vector<float> left(stereo.size() / 2);
    for (std::size_t i = 0; i < left.size(); ++i) left[i] = stereo[2 * i];
    return left;
  }
  /// Root mean square level of `seconds` of output. The mixer picks up changes at the start of
  /// a render call and fades into them over that call, so a short render goes first.
  float Level(float seconds) {
    Render(0.01f);
    const std::vector<float> left = Render(seconds);
    double sum = 0.0;
    for (float s : left) sum += s * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(left.size())));
  }

  OpenAlBackend* device_ = nullptr;
};

TEST_F(OpenAlLoopbackTest, SourcesAreHeardAndSilencedAsTold) {
  AudioSource& source = MakeSource(AudioClip::GenerateTone("tone", 440.0f, 2.0f, 0.5f, kRate));
  source.Play();
  EXPECT_GT(Level(0.1f), 0.05f);

  source.SetMute(true);
  EXPECT_LT(Level(0.1f), 1e-3f);
  source.SetMute(false);
  EXPECT_GT(Level(0.1f), 0.05f);

  AudioListener::SetVolume(0.0f);
  EXPECT_LT(Level(0.1f), 1e-3f);
  AudioListener::SetVolume(1.0f);

  source.Pause();
  EXPECT_LT(Level(0.1f), 1e-3f);
  source.UnPause();
  EXPECT_GT(Level(0.1f), 0.05f);

  source.Stop();
  EXPECT_LT(Level(0.1f), 1e-3f);
}

TEST_F(OpenAlLoopbackTest, OneShotsOfGeneratedClipsSound) {
  AudioSource& source = MakeSource(nullptr);
  source.PlayOneShot(ClipLibrary::Get("coin"));
  source.PlayOneShot(ClipLibrary::Get("click"));
  EXPECT_GT(Level(0.1f), 0.01f);
}

TEST_F(OpenAlLoopbackTest, PitchChangesTheRenderedFrequency) {
  AudioSource& source = MakeSource(AudioClip::GenerateTone("tone", 440.0f, 2.0f, 0.5f, kRate));
  source.SetPitch(2.0f);
  source.Play();
  Render(0.02f);
  const std::vector<float> left = Render(0.2f);
  int crossings = 0;
  for (std::size_t i = 1; i < left.size(); ++i) {
    if ((left[i - 1] < 0.0f) != (left[i] < 0.0f)) ++crossings;
  }
  EXPECT_NEAR(crossings, 2 * 880 * 0.2, 10);
}

TEST(OpenAlDevice, NoDeviceKeepsTheNullBackend) {
  TestWorld world;
  AudioSystem& audio = world.world().Get<AudioSystem>();
  if (audio.UseOpenAl()) {
    EXPECT_EQ(audio.backend().name(), "openal");  // this machine has a sound device
    return;
  }
  ASSERT_NE(audio.nullBackend(), nullptr);
  EXPECT_EQ(world.log().CountContaining("Audio: no sound device"), 1);
  auto& source = GameObject::Create("s").AddComponent<AudioSource>();
  source.SetClip(AudioClip::GenerateTone("t", 440.0f, 0.1f));
  source.Play();
  EXPECT_TRUE(source.isPlaying());
}

}  // namespace
}  // namespace engine::test

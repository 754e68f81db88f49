/*
 * Makes sound clips whose samples are finite and lie within -1 to 1, from ready samples or from a
 * render function run later. A deferred clip knows only its sample count at first; Prepare can
 * start the render on another thread, and the first data() call takes that result or renders on
 * the spot, then keeps the samples. The generators fill a buffer and pass it to Create.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/Debug.h"

namespace engine {

namespace {
std::atomic<std::uint64_t> gNextClipId{1};

// NaN, infinite, zero and negative lengths give no samples; 0.25 s at 44100 gives 11025.
std::size_t SampleCount(float seconds, int sampleRate) {
  if (!std::isfinite(seconds) || seconds <= 0.0f) return 0;
  // An hour of sound is far beyond any clip the game makes; it bounds a bad argument.
  const float capped = std::min(seconds, 3600.0f);
  return static_cast<std::size_t>(std::lround(capped * static_cast<float>(sampleRate)));
}

// Clamping alone would let NaN through, so non-finite samples become silence first.
void Clean(std::vector<float>& samples) {
  for (float& s : samples) s = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
}

int CheckedRate(const std::string& name, int sampleRate) {
  if (sampleRate >= AudioClip::kMinSampleRate && sampleRate <= AudioClip::kMaxSampleRate) {
    return sampleRate;
  }
  Debug::LogWarning("AudioClip \"" + name + "\": sample rate " + std::to_string(sampleRate) +
                    " out of range, using " + std::to_string(AudioClip::kDefaultSampleRate));
  return AudioClip::kDefaultSampleRate;
}
}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)),
      data_(std::move(samples)),
      sampleCount_(data_.size()),
      sampleRate_(sampleRate),
      id_(gNextClipId++) {}

AudioClipPtr AudioClip::Create(std::string name, std::vector<float> samples, int sampleRate) {
  sampleRate = CheckedRate(name, sampleRate);
  Clean(samples);
  return AudioClipPtr(new AudioClip(std::move(name), std::move(samples), sampleRate));
}

AudioClipPtr AudioClip::CreateDeferred(std::string name, std::size_t sampleCount, int sampleRate,
                                       std::function<std::vector<float>()> render) {
  sampleRate = CheckedRate(name, sampleRate);
  auto* clip = new AudioClip(std::move(name), {}, sampleRate);
  clip->sampleCount_ = sampleCount;
  clip->render_ = std::move(render);
  return AudioClipPtr(clip);
}

void AudioClip::Prepare() const {
  if (!render_) return;
  pending_ = std::async(std::launch::async, std::move(render_));
  // A moved-from std::function may still hold a target, so it is cleared explicitly; render_ being
  // empty is what stops a second render.
  render_ = nullptr;
}

std::span<const float> AudioClip::data() const {
  if (render_ || pending_.valid()) Resolve();
  return data_;
}

void AudioClip::Resolve() const {
  // Taking the result leaves pending_ invalid, so later data() calls skip this step.
  std::vector<float> samples = pending_.valid() ? pending_.get() : render_();
  render_ = nullptr;
  // The length announced at creation holds whatever the render returns: 900 samples for 1000 gain
  // 100 of silence, and extra ones are cut.
  samples.resize(sampleCount_, 0.0f);
  Clean(samples);
  data_ = std::move(samples);
}

AudioClipPtr AudioClip::GenerateTone(std::string name, float frequency, float seconds,
                                     float amplitude, int sampleRate) {
  // The rate is settled before counting samples; if Create changed it afterwards, the length and
  // pitch would be off.
  if (sampleRate < kMinSampleRate || sampleRate > kMaxSampleRate) sampleRate = kDefaultSampleRate;
  std::vector<float> samples(SampleCount(seconds, sampleRate));
  const double rate = sampleRate;
  // A 5 ms ramp at each end brings the tone to zero at its first and last sample, which avoids
  // clicks.
  const double fade = 0.005 * rate;
  const double n = static_cast<double>(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double t = static_cast<double>(i);
    const double edge = std::min({1.0, t / fade, (n - 1.0 - t) / fade});
    samples[i] = static_cast<float>(amplitude * edge *
                                    std::sin(2.0 * std::numbers::pi * frequency * t / rate));
  }
  return Create(std::move(name), std::move(samples), sampleRate);
}

AudioClipPtr AudioClip::GenerateSilence(std::string name, float seconds, int sampleRate) {
  if (sampleRate < kMinSampleRate || sampleRate > kMaxSampleRate) sampleRate = kDefaultSampleRate;
  return Create(std::move(name), std::vector<float>(SampleCount(seconds, sampleRate)), sampleRate);
}

}  // namespace engine

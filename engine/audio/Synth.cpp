/*
 * Synthesises sound by mixing enveloped tones and filtered noise into one sample buffer. Both
 * adders round the start time to a sample index, then multiply a gain from EnvelopeCursor by an
 * oscillator or noise value and add the product through At, which wraps or rejects positions
 * outside the buffer. Tremolo and Normalize rework what is already mixed, so they belong after the
 * last layer, with Normalize at the end because Tremolo can lower the peak.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::synth {

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// sin(theta) kept as a rotating unit vector: a multiply-add per sample instead of a sine call;
// the harmonics follow from sin and cos of the fundamental.
struct Rotor {
  double s = 0.0;
  double c = 1.0;
  void Step(double cosStep, double sinStep) {
    const double next = s * cosStep + c * sinStep;
    c = c * cosStep - s * sinStep;
    s = next;
  }
  // Rounding in Step slowly changes the vector's length, which would make a long note swell or
  // fade; this restores it to 1 without altering the phase.
  void Renormalize() {
    const double m = 1.0 / std::sqrt(s * s + c * c);
    s *= m;
    c *= m;
  }
};

// Uses multiple-angle identities: 2sc is the second harmonic, s(3 - 4s²) the third and s(16s⁴ -
// 20s² + 5) the fifth. Triangle weights the odd ones by 1/9 and 1/25 with alternating sign; at s =
// 1 they are -1 and 1, giving a peak of about 0.93.
double Oscillator(Wave wave, const Rotor& r) {
  const double s = r.s;
  const double s2 = s * s;
  switch (wave) {
    case Wave::Sine:
      return s;
    case Wave::Warm:
      return 0.8 * s + 0.15 * (2.0 * s * r.c) + 0.05 * s * (3.0 - 4.0 * s2);
    case Wave::Triangle: {
      const double third = s * (3.0 - 4.0 * s2);
      const double fifth = s * (16.0 * s2 * s2 - 20.0 * s2 + 5.0);
      return 0.81 * (s - third / 9.0 + fifth / 25.0);
    }
  }
  return 0.0;
}

// An envelope sample by sample: linear attack, an exponential fall to the sustain level (most of
// it within `decay`; carried as a running product), then a fade with zero slope at its end.
class EnvelopeCursor {
 public:
  // The factor -4 leaves e^-4, about 2%, of the distance to the sustain level after `decay`
  // seconds. The floor on decay avoids dividing by zero.
  EnvelopeCursor(const Envelope& e, float held, int rate)
      : e_(e),
        attackSamples_(e.attack * static_cast<float>(rate)),
        heldSamples_(static_cast<long>(std::lround(held * static_cast<float>(rate)))),
        releaseSamples_(e.release * static_cast<float>(rate)),
        decayStep_(std::exp(-4.0 / (std::max(e.decay, 1e-4f) * rate))) {}

  float Next() {
    float holding;
    // A zero attack skips this branch, and with it the division, and starts at full level. decay_
    // is untouched during the attack, so the fall begins from 1.
    if (static_cast<float>(i_) < attackSamples_) {
      holding = static_cast<float>(i_) / attackSamples_;
    } else {
      holding = e_.sustain + (1.0f - e_.sustain) * static_cast<float>(decay_);
      decay_ *= decayStep_;
    }
    float value = holding;
    if (i_ >= heldSamples_) {
      // The release starts from the level reached at this moment, even partway through the attack,
      // so a short note does not jump. Halfway through the release a quarter of that level
      // remains.
      if (i_ == heldSamples_) releaseFrom_ = holding;
      const float r =
          releaseSamples_ > 0.0f ? static_cast<float>(i_ - heldSamples_) / releaseSamples_ : 1.0f;
      value = r >= 1.0f ? 0.0f : releaseFrom_ * (1.0f - r) * (1.0f - r);
    }
    ++i_;
    return value;
  }

 private:
  Envelope e_;
  float attackSamples_;
  long heldSamples_;
  float releaseSamples_;
  double decayStep_;
  double decay_ = 1.0;
  float releaseFrom_ = 0.0f;
  long i_ = 0;
};

// Small deterministic generator: the game's Random stream must not shift when sounds are made.
struct Noise {
  // Must not start at zero: shifting and xoring zero yields zero for ever, a constant -1 from
  // Next. AddNoise replaces a zero seed with 1.
  std::uint32_t state;
  float Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
  }
};
}  // namespace

Buffer::Buffer(float seconds, int sampleRate, bool wrap)
    : samples_(SamplesFor(seconds, sampleRate)), rate_(sampleRate), wrap_(wrap) {}

std::size_t Buffer::SamplesFor(float seconds, int sampleRate) {
  // At least one sample is kept even for a zero length, so the modulo in At has a non-zero
  // divisor.
  return static_cast<std::size_t>(std::max(1L, std::lround(seconds * sampleRate)));
}

float* Buffer::At(long index) {
  const long n = static_cast<long>(samples_.size());
  // The second modulo brings negative positions into range: with n = 10, -3 becomes 7 and 12
  // becomes 2.
  if (wrap_) index = ((index % n) + n) % n;
  if (index < 0 || index >= n) return nullptr;
  return &samples_[static_cast<std::size_t>(index)];
}

void Buffer::AddNote(float start, float held, float frequency, float amplitude, Wave wave,
                     const Envelope& envelope, float endFrequency) {
  const long first = std::lround(start * static_cast<float>(rate_));
  const long count = std::lround(envelope.End(held) * static_cast<float>(rate_));
  const double rate = rate_;
  // Slope in Hz per second: 110 to 44 Hz over 0.1 s gives -660. Time is capped at `held` below, so
  // the release stays on the end pitch.
  const double glide =
      endFrequency > 0.0f ? (endFrequency - frequency) / std::max(held, 1e-3f) : 0.0;
  EnvelopeCursor gain(envelope, held, rate_);
  Rotor rotor;
  double cosStep = std::cos(kTwoPi * frequency / rate);
  double sinStep = std::sin(kTwoPi * frequency / rate);
  for (long i = 0; i < count; ++i) {
    const float g = gain.Next();
    if (float* out = At(first + i)) {
      *out += static_cast<float>(amplitude * g * Oscillator(wave, rotor));
    } else if (!wrap_ && first + i >= static_cast<long>(samples_.size())) {
      // Past the end of a non-wrapping buffer nothing more can land. A position before the start
      // does not stop the loop, since later samples may still fall inside.
      break;
    }
    if (glide != 0.0) {
      const double t = std::min(static_cast<double>(i) / rate, static_cast<double>(held));
      const double step = kTwoPi * (frequency + glide * t) / rate;
      cosStep = std::cos(step);
      sinStep = std::sin(step);
    }
    rotor.Step(cosStep, sinStep);
    if ((i & 1023) == 1023) rotor.Renormalize();
  }
}

void Buffer::AddNoise(float start, float held, float amplitude, float cutoff, float endCutoff,
                      const Envelope& envelope, std::uint32_t seed) {
  const long first = std::lround(start * static_cast<float>(rate_));
  const long count = std::lround(envelope.End(held) * static_cast<float>(rate_));
  Noise noise{seed ? seed : 1u};
  EnvelopeCursor gain(envelope, held, rate_);
  float low = 0.0f;
  float lower = 0.0f;
  for (long i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rate_);
    // The cutoff sweep spans the whole envelope, not just the held part; from 5000 to 3000 Hz it
    // passes 4000 halfway.
    const float progress = std::min(1.0f, t / std::max(envelope.End(held), 1e-3f));
    const float c = cutoff + (endCutoff - cutoff) * progress;
    // One-pole low-pass, run twice for a gentler slope: noise without hiss.
    const float a = 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * c / rate_);
    low += a * (noise.Next() - low);
    lower += a * (low - lower);
    const float g = gain.Next();
    if (float* out = At(first + i)) *out += amplitude * g * lower;
  }
}

void Buffer::Normalize(float peak) {
  float loudest = 0.0f;
  for (float s : samples_) loudest = std::max(loudest, std::fabs(s));
  // A silent buffer stays as it is; scaling it would divide by zero.
  if (loudest <= 0.0f) return;
  const float scale = peak / loudest;
  for (float& s : samples_) s *= scale;
}

void Buffer::Tremolo(float rate, float depth) {
  for (std::size_t i = 0; i < samples_.size(); ++i) {
    const double t = static_cast<double>(i) / rate_;
    // The gain starts at 1 and dips to 1 - depth half a cycle later, so depth 0.3 swings between 1
    // and 0.7. In a loop, rate × length must be a whole number or the gain jumps at the seam; 0.5
    // Hz over 2 s is one cycle.
    samples_[i] *= static_cast<float>(1.0 - depth * 0.5 * (1.0 - std::cos(kTwoPi * rate * t)));
  }
}

// Equal temperament around note 69 at 440 Hz: twelve steps double the frequency, so 81 gives 880
// and 57 gives 220.
float NoteHz(int midiNote) {
  return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f);
}

}  // namespace engine::synth

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::synth {

/// Attack, decay to a sustain level while the note is held, then release; times in seconds.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.1f;
  float sustain = 0.7f;
  float release = 0.1f;

  /// When the note has fully died away.
  float End(float held) const { return held + release; }
};

/// Oscillator shapes, all smooth: pure sine, a warm sine with a few soft harmonics, and a mellow
/// triangle built from its first odd harmonics (no aliasing edges).
enum class Wave { Sine, Warm, Triangle };

/// A mono buffer being written. With `wrap`, sound running past the end continues at the
/// start, so a loop built from notes repeats without a seam.
class Buffer {
 public:
  Buffer(float seconds, int sampleRate, bool wrap);
  /// How many samples a buffer of `seconds` holds.
  static std::size_t SamplesFor(float seconds, int sampleRate);

  /// Adds a note starting at `start`, held for `held` seconds, optionally gliding its pitch
  /// linearly to `endFrequency` over the held time.
  void AddNote(float start, float held, float frequency, float amplitude, Wave wave,
               const Envelope& envelope, float endFrequency = 0.0f);
  /// Adds low-passed white noise: `cutoff` Hz falling towards `endCutoff` over its length.
  void AddNoise(float start, float held, float amplitude, float cutoff, float endCutoff,
                const Envelope& envelope, std::uint32_t seed);
  /// Scales so the loudest sample is `peak`.
  void Normalize(float peak);
  /// Multiplies every sample by a slow sine tremolo (whole cycles per buffer when wrapping).
  void Tremolo(float rate, float depth);

  int sampleRate() const { return rate_; }
  std::vector<float> Take() { return std::move(samples_); }

 private:
  float* At(long index);

  std::vector<float> samples_;
  int rate_;
  bool wrap_;
};

/// Frequency of a MIDI note (69 = A4 = 440 Hz).
float NoteHz(int midiNote);

}  // namespace engine::synth

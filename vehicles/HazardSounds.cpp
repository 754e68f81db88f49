/*
 * Builds the hazard sounds from synthesised notes and noise and hands them out as shared clips.
 * Each maker fills a Buffer, levels it and wraps the taken samples in an AudioClip at the default
 * sample rate. The clips are made on the first request and kept in function statics, so later
 * calls return the same ones.
 */
#include "vehicles/HazardSounds.h"

#include "engine/audio/Synth.h"

namespace game {

namespace {

using engine::synth::Buffer;
using engine::synth::Envelope;
using engine::synth::Wave;

constexpr int kRate = engine::AudioClip::kDefaultSampleRate;

engine::AudioClipPtr MakeExplosion() {
  Buffer b(1.6f, kRate, false);
  b.AddNote(0.0f, 0.1f, 70.0f, 1.0f, Wave::Sine, Envelope{0.003f, 0.4f, 0.0f, 0.5f}, 30.0f);
  b.AddNoise(0.0f, 0.3f, 1.4f, 3000.0f, 200.0f, Envelope{0.002f, 0.5f, 0.2f, 0.8f}, 0xb00f);
  b.AddNoise(0.05f, 0.2f, 0.6f, 900.0f, 150.0f, Envelope{0.01f, 0.6f, 0.0f, 0.6f}, 0xf1a5);
  b.Normalize(0.8f);
  return engine::AudioClip::Create("explosion", b.Take(), kRate);
}

// Rising and falling glides between two pitches, `cycles` times over the loop.
engine::AudioClipPtr MakeSiren(const char* name, float seconds, int cycles) {
  Buffer b(seconds, kRate, true);
  // A cycle is one rise and one fall, so the loop splits into cycles * 2 glides: 1 s each for the
  // wail (2 s, 1 cycle), 0.125 s each for the yelp (1 s, 4 cycles).
  const float half = seconds / static_cast<float>(cycles * 2);
  const Envelope held{0.01f, half, 1.0f, 0.01f};
  for (int i = 0; i < cycles; ++i) {
    const float start = static_cast<float>(i * 2) * half;
    b.AddNote(start, half, 650.0f, 0.5f, Wave::Triangle, held, 1250.0f);
    // Starts at the pitch the rise ended on and ends where the next rise begins, so the pitch does
    // not jump, not even where the loop wraps.
    b.AddNote(start + half, half, 1250.0f, 0.5f, Wave::Triangle, held, 650.0f);
  }
  b.Normalize(0.35f);
  return engine::AudioClip::Create(name, b.Take(), kRate);
}

}  // namespace

engine::AudioClipPtr ExplosionClip() {
  static const engine::AudioClipPtr clip = MakeExplosion();
  return clip;
}

const std::vector<engine::AudioClipPtr>& SirenClips() {
  static const std::vector<engine::AudioClipPtr> clips{MakeSiren("siren wail", 2.0f, 1),
                                                       MakeSiren("siren yelp", 1.0f, 4)};
  return clips;
}

}  // namespace game

#pragma once

#include <vector>

#include "engine/audio/Synth.h"

/// The two background music loops, written as small scores and rendered by the synth.
namespace engine::music {

/// A note: start and length in beats from the loop's start; `midi` is ignored by noise parts.
struct Note {
  float beat;
  float beats;
  int midi;
};

/// One instrument: a voice shape and the notes it plays.
struct Part {
  enum class Kind { Tone, Noise };
  Kind kind = Kind::Tone;
  synth::Wave wave = synth::Wave::Sine;
  synth::Envelope envelope;
  float amplitude = 0.1f;
  /// Tone parts: each note glides to this fraction of its pitch (drums); 0 for none.
  float glide = 0.0f;
  /// Noise parts: low-pass cutoff in Hz.
  float cutoff = 4000.0f;
  /// Fraction of the written length a note is held before its release.
  float articulation = 0.9f;
  std::vector<Note> notes;
};

/// A whole loop: tempo, length in beats and its parts.
struct Loop {
  float bpm = 120.0f;
  int beats = 16;
  std::vector<Part> parts;
};

/// C major, 112 beats per minute: pad, bass, arpeggio, soft kick and ticks.
Loop BrightLoop();
/// A minor, 92 beats per minute: pad, bass, a simple melody and a soft kick.
Loop CalmLoop();
/// The loop as samples that repeat without a seam (tails wrap round to the start).
std::vector<float> RenderLoop(const Loop& loop, int sampleRate);
/// The loop's length in seconds.
float LoopSeconds(const Loop& loop);

}  // namespace engine::music

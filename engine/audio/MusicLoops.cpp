/*
 * Builds two four-bar scores as plain data and renders them into samples through the synth buffer.
 * The helpers turn chords, roots and rhythms into parts whose notes are placed in beats, four to a
 * bar, and the loop functions gather those parts under a tempo. RenderLoop alone converts beats to
 * seconds, mixing the parts into one wrapping buffer and normalising at the end, so the part
 * amplitudes matter only relative to one another.
 */
#include "engine/audio/MusicLoops.h"

#include <array>
#include <cstdint>

namespace engine::music {

using synth::Envelope;
using synth::Wave;

namespace {

using Triad = std::array<int, 3>;

Part Pad(const std::array<Triad, 4>& chords) {
  Part pad;
  pad.wave = Wave::Warm;
  pad.envelope = Envelope{0.25f, 0.8f, 0.55f, 0.5f};
  pad.amplitude = 0.07f;
  // Each chord is held for 3.8 of its 4 beats, and its half-second release then overlaps the next
  // chord. The last bar's release wraps onto the first.
  pad.articulation = 0.95f;
  for (int bar = 0; bar < 4; ++bar) {
    for (int note : chords[static_cast<std::size_t>(bar)]) {
      pad.notes.push_back({bar * 4.0f, 4.0f, note});
    }
  }
  return pad;
}

// Pattern notes carry semitone offsets from the bar's root in midi, not absolute pitches. With
// root 43 in the second bar, {3.5, 0.5, 12} becomes beat 7.5, note 55, an octave above the root.
Part Bass(const std::array<int, 4>& roots, const std::vector<Note>& barPattern) {
  Part bass;
  bass.wave = Wave::Triangle;
  bass.envelope = Envelope{0.005f, 0.25f, 0.35f, 0.08f};
  bass.amplitude = 0.28f;
  for (int bar = 0; bar < 4; ++bar) {
    for (const Note& n : barPattern) {
      bass.notes.push_back(
          {bar * 4.0f + n.beat, n.beats, roots[static_cast<std::size_t>(bar)] + n.midi});
    }
  }
  return bass;
}

Part Kick(std::vector<float> beatsInBar, float amplitude) {
  Part kick;
  kick.envelope = Envelope{0.002f, 0.12f, 0.0f, 0.06f};
  kick.amplitude = amplitude;
  // Note 45 is 110 Hz, so a glide of 0.4 drops each hit to 44 Hz while it is held, which is 0.1
  // beat (0.5 × 0.2).
  kick.glide = 0.4f;
  kick.articulation = 0.2f;
  for (int bar = 0; bar < 4; ++bar) {
    for (float beat : beatsInBar) kick.notes.push_back({bar * 4.0f + beat, 0.5f, 45});
  }
  return kick;
}

}  // namespace

Loop BrightLoop() {
  Loop loop;
  loop.bpm = 112.0f;
  // C, G, Am, F with close voicings so the pad barely moves.
  loop.parts.push_back(
      Pad({Triad{60, 64, 67}, Triad{59, 62, 67}, Triad{60, 64, 69}, Triad{60, 65, 69}}));
  loop.parts.push_back(Bass({48, 43, 45, 41},
                            {{0.0f, 1.0f, 0}, {1.5f, 0.5f, 0}, {2.0f, 1.0f, 0}, {3.5f, 0.5f, 12}}));
  Part arp;
  arp.envelope = Envelope{0.003f, 0.18f, 0.0f, 0.05f};
  arp.amplitude = 0.12f;
  arp.articulation = 0.8f;
  const std::array<int, 4> arpRoots = {72, 67, 69, 65};
  const std::array<std::array<int, 4>, 4> tones = {
      std::array<int, 4>{0, 4, 7, 12}, {0, 4, 7, 12}, {0, 3, 7, 12}, {0, 4, 7, 12}};
  const std::array<int, 8> order = {0, 1, 2, 3, 2, 1, 0, 1};
  // Eight half-beat steps climb and fall through the bar's four tones. In the first bar order
  // gives 72, 76, 79, 84, 79, 76, 72, 76; the third bar uses a minor third (3) to match its chord.
  for (int bar = 0; bar < 4; ++bar) {
    for (int step = 0; step < 8; ++step) {
      const auto b = static_cast<std::size_t>(bar);
      const int note =
          arpRoots[b] + tones[b][static_cast<std::size_t>(order[static_cast<std::size_t>(step)])];
      arp.notes.push_back({bar * 4.0f + step * 0.5f, 0.5f, note});
    }
  }
  loop.parts.push_back(arp);
  loop.parts.push_back(Kick({0.0f, 2.0f}, 0.35f));
  Part ticks;
  ticks.kind = Part::Kind::Noise;
  ticks.envelope = Envelope{0.001f, 0.03f, 0.0f, 0.02f};
  ticks.amplitude = 0.12f;
  ticks.cutoff = 5000.0f;
  ticks.articulation = 0.05f;
  // The half-beat shift puts the ticks between the beats, clear of the kick on beats 0 and 2 of
  // the bar.
  for (int beat = 0; beat < 16; ++beat) ticks.notes.push_back({beat + 0.5f, 0.5f, 0});
  loop.parts.push_back(ticks);
  return loop;
}

Loop CalmLoop() {
  Loop loop;
  loop.bpm = 92.0f;
  // Am, F, C, G.
  loop.parts.push_back(
      Pad({Triad{57, 60, 64}, Triad{57, 60, 65}, Triad{55, 60, 64}, Triad{55, 59, 62}}));
  loop.parts.push_back(Bass({45, 41, 48, 43}, {{0.0f, 1.5f, 0}, {1.5f, 0.5f, 0}, {2.0f, 2.0f, 0}}));
  Part melody;
  melody.wave = Wave::Warm;
  melody.envelope = Envelope{0.01f, 0.3f, 0.4f, 0.15f};
  melody.amplitude = 0.16f;
  melody.notes = {{0, 1, 76},  {1, 0.5f, 72},  {1.5f, 0.5f, 74},  {2, 1, 76},  {3, 1, 69},
                  {4, 1, 72},  {5, 0.5f, 69},  {5.5f, 0.5f, 72},  {6, 2, 74},  {8, 1, 76},
                  {9, 1, 79},  {10, 0.5f, 76}, {10.5f, 0.5f, 74}, {11, 1, 72}, {12, 1, 74},
                  {13, 1, 71}, {14, 2, 74}};
  loop.parts.push_back(melody);
  loop.parts.push_back(Kick({0.0f, 2.0f}, 0.25f));
  return loop;
}

// ClipLibrary declares a clip's sample count from this value, and RenderLoop sizes its buffer from
// it, so the two must stay in step. Sixteen beats at 112 per minute last about 8.57 s.
float LoopSeconds(const Loop& loop) {
  return static_cast<float>(loop.beats) * 60.0f / loop.bpm;
}

std::vector<float> RenderLoop(const Loop& loop, int sampleRate) {
  const float secondsPerBeat = 60.0f / loop.bpm;
  synth::Buffer buffer(LoopSeconds(loop), sampleRate, true);
  // Restarting at 1 makes every render identical, while the increment gives each noise note its
  // own grain.
  std::uint32_t seed = 1;
  for (const Part& part : loop.parts) {
    for (const Note& note : part.notes) {
      const float start = note.beat * secondsPerBeat;
      const float held = note.beats * secondsPerBeat * part.articulation;
      if (part.kind == Part::Kind::Noise) {
        buffer.AddNoise(start, held, part.amplitude, part.cutoff, part.cutoff * 0.6f, part.envelope,
                        seed++);
      } else {
        const float hz = synth::NoteHz(note.midi);
        buffer.AddNote(start, held, hz, part.amplitude, part.wave, part.envelope,
                       part.glide > 0.0f ? hz * part.glide : 0.0f);
      }
    }
  }
  buffer.Normalize(0.7f);
  return buffer.Take();
}

}  // namespace engine::music

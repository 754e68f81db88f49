#include "engine/audio/ClipLibrary.h"

#include <map>
#include <string>

#include "engine/audio/MusicLoops.h"
#include "engine/audio/Synth.h"
#include "engine/core/Debug.h"

namespace engine {

using synth::Buffer;
using synth::Envelope;
using synth::NoteHz;
using synth::Wave;

namespace {
constexpr int kRate = AudioClip::kDefaultSampleRate;

std::vector<float> Click() {
  // A short, soft tick: two sine partials dying away within a few milliseconds.
  Buffer b(0.04f, kRate, false);
  const Envelope tick{0.001f, 0.012f, 0.0f, 0.0f};
  b.AddNote(0.0f, 0.039f, 1400.0f, 1.0f, Wave::Sine, tick);
  b.AddNote(0.0f, 0.039f, 2800.0f, 0.25f, Wave::Sine, Envelope{0.001f, 0.006f, 0.0f, 0.0f});
  b.Normalize(0.55f);
  return b.Take();
}

std::vector<float> Coin() {
  // A two-note chime rising a fourth (B5 to E6).
  Buffer b(0.45f, kRate, false);
  b.AddNote(0.0f, 0.07f, NoteHz(83), 0.6f, Wave::Warm, Envelope{0.002f, 0.08f, 0.5f, 0.02f});
  b.AddNote(0.07f, 0.05f, NoteHz(88), 0.8f, Wave::Warm, Envelope{0.002f, 0.3f, 0.0f, 0.3f});
  b.Normalize(0.6f);
  return b.Take();
}

std::vector<float> EngineHum() {
  // One second of a low engine note. Every partial and the firing pulse complete whole cycles
  // in the second, so the loop repeats without a seam; sources raise the pitch as they rev.
  Buffer b(1.0f, kRate, true);
  const Envelope steady{0.0f, 1.0f, 1.0f, 0.0f};
  const float partials[][2] = {{55, 1.0f},  {110, 0.55f}, {165, 0.3f}, {220, 0.18f},
                               {275, 0.1f}, {111, 0.12f}, {56, 0.25f}};
  for (const auto& [hz, amp] : partials) b.AddNote(0.0f, 1.0f, hz, amp, Wave::Sine, steady);
  b.Tremolo(25.0f, 0.3f);
  b.Normalize(0.45f);
  return b.Take();
}

std::vector<float> Wind() {
  // Two seconds of soft rushing air: a low rumble and a brighter whoosh with a slow gust. Each
  // layer fades out past the end over the fade-in of the start, so the loop has no seam.
  Buffer b(2.0f, kRate, true);
  const Envelope blend{0.4f, 1.0f, 1.0f, 0.4f};
  b.AddNoise(0.0f, 2.0f, 1.0f, 380.0f, 380.0f, blend, 0x3a11);
  b.AddNoise(0.7f, 2.0f, 0.45f, 1300.0f, 1300.0f, blend, 0x77e3);
  b.Tremolo(0.5f, 0.3f);
  b.Normalize(0.5f);
  return b.Take();
}

std::vector<float> Crash() {
  // A thump that drops in pitch, a burst of darkening noise and a few metal partials.
  Buffer b(0.9f, kRate, false);
  b.AddNote(0.0f, 0.05f, 95.0f, 0.9f, Wave::Sine, Envelope{0.002f, 0.15f, 0.0f, 0.3f}, 40.0f);
  b.AddNoise(0.0f, 0.1f, 1.6f, 2200.0f, 300.0f, Envelope{0.002f, 0.2f, 0.1f, 0.55f}, 0x5eed);
  b.AddNoise(0.06f, 0.05f, 0.8f, 1200.0f, 400.0f, Envelope{0.004f, 0.15f, 0.0f, 0.2f}, 0xbee5);
  const float metal[][2] = {{420, 0.12f}, {613, 0.09f}, {877, 0.06f}};
  for (const auto& [hz, amp] : metal) {
    b.AddNote(0.01f, 0.02f, hz, amp, Wave::Sine, Envelope{0.002f, 0.25f, 0.0f, 0.4f});
  }
  b.Normalize(0.75f);
  return b.Take();
}

std::vector<float> Music1() {
  return music::RenderLoop(music::BrightLoop(), kRate);
}

std::vector<float> Music2() {
  return music::RenderLoop(music::CalmLoop(), kRate);
}

/// A clip's name, its length (known without synthesising it) and how it is made.
struct Recipe {
  std::string_view name;
  float seconds;
  std::vector<float> (*render)();
};

const std::vector<Recipe>& Recipes() {
  static const std::vector<Recipe> recipes = {
      {"click", 0.04f, Click},
      {"coin", 0.45f, Coin},
      {"engine hum", 1.0f, EngineHum},
      {"wind", 2.0f, Wind},
      {"crash", 0.9f, Crash},
      {"music1", music::LoopSeconds(music::BrightLoop()), Music1},
      {"music2", music::LoopSeconds(music::CalmLoop()), Music2},
  };
  return recipes;
}

const Recipe* Find(std::string_view name) {
  for (const Recipe& r : Recipes()) {
    if (r.name == name) return &r;
  }
  Debug::LogWarning("ClipLibrary: no clip named \"" + std::string(name) + "\"");
  return nullptr;
}

}  // namespace

AudioClipPtr ClipLibrary::Make(std::string_view name) {
  const Recipe* recipe = Find(name);
  return recipe ? AudioClip::Create(std::string(name), recipe->render(), kRate) : nullptr;
}

const std::vector<std::string_view>& ClipLibrary::Names() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> list;
    for (const Recipe& r : Recipes()) list.push_back(r.name);
    return list;
  }();
  return names;
}

AudioClipPtr ClipLibrary::Get(std::string_view name) {
  static std::map<std::string, AudioClipPtr, std::less<>> cache;
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  const Recipe* recipe = Find(name);
  if (!recipe) return nullptr;
  AudioClipPtr made = AudioClip::CreateDeferred(
      std::string(name), synth::Buffer::SamplesFor(recipe->seconds, kRate), kRate, recipe->render);
  cache.emplace(std::string(name), made);
  return made;
}

void ClipLibrary::PrepareAll() {
  for (const std::string_view name : Names()) Get(name)->Prepare();
}

}  // namespace engine

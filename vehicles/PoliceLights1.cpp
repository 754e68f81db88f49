/*
 * Steps a counter through a 12-step flash pattern and keeps the siren in line with activeLight.
 * Update counts timer_ down, moves lightNum_ on when it runs out, and shows the lamps for that
 * step. Switching off mutes the siren but leaves the step where it was, so the pattern resumes
 * from there.
 */
#include "vehicles/PoliceLights1.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace game {

namespace {
constexpr int kSteps = 12;
}  // namespace

void PoliceLights1::Awake() {
  if (policeAudioClips.empty()) return;
  RandomClip();
  if (engine::AudioSource* siren = policeAudioSource.get()) siren->Play();
}

void PoliceLights1::RandomClip() {
  engine::AudioSource* siren = policeAudioSource.get();
  if (!siren || policeAudioClips.empty()) return;
  const int pick = engine::Random::Range(0, static_cast<int>(policeAudioClips.size()));
  siren->SetClip(policeAudioClips[static_cast<std::size_t>(pick)]);
}

void PoliceLights1::Show(bool red, bool blue) {
  for (const auto& lamp : RedLights) {
    if (engine::GameObject* object = lamp.get()) object->SetActive(red);
  }
  for (const auto& lamp : BlueLights) {
    if (engine::GameObject* object = lamp.get()) object->SetActive(blue);
  }
}

void PoliceLights1::Update() {
  engine::AudioSource* siren = policeAudioSource.get();
  if (!activeLight) {
    // The mute state makes this run once per switch-off: a new clip is picked for the next
    // activation, and later dark frames skip it.
    if (siren && !siren->mute()) {
      RandomClip();
      siren->SetMute(true);
    }
    Show(false, false);
    return;
  }
  timer_ = std::max(timer_ - time * engine::Time::deltaTime(), 0.0f);
  // The clamp above yields exactly 0, so the equality test is reliable. At 20 steps per second a
  // step lasts about 0.05 s; a frame advances one step at most, so slow frames stretch the
  // pattern.
  if (timer_ == 0.0f) {
    timer_ = 1.0f;
    // Runs 1 to 12 and wraps: 12 % 12 + 1 = 1. The initial 0 also leads to 1.
    lightNum_ = lightNum_ % kSteps + 1;
  }
  if (siren) {
    siren->SetMute(false);
    if (!siren->isPlaying()) siren->Play();
  }
  switch (lightNum_) {
    case 1:
    case 3:
      Show(true, false);
      break;
    case 5:
    case 7:
      Show(false, true);
      break;
    case 2:
    case 4:
    case 6:
    case 8:
      Show(false, false);
      break;
    // The lamps need no call here, as step 8 has already put them out.
    default:  // 9–12: a dark pause
      break;
  }
}

}  // namespace game

/*
 * Builds the sound object and runs it: one of two music tracks plays, and button clicks go through
 * a separate effects source. CreateSoundService wires sources and clips into the component, Awake
 * claims the shared instance, and OnEnable picks and starts a track. Click is the static entry
 * point and does nothing while no instance exists.
 */
#include "services/SoundManager.h"

#include "common/PrefKeys.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/ConstructionScope.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/storage/PlayerPrefs.h"

namespace game {

void SoundManager::Awake() {
  if (!instance) {
    instance = this;
  } else if (instance != this) {
    engine::Object::Destroy(gameObject());
  }
  engine::GameObject::DontDestroyOnLoad(gameObject());
}

// Both tracks are stopped first, so enabling the object again never leaves the old track under the
// new one. The draw gives 0 for bgAudioSource or 1 for bgAudioSource1.
void SoundManager::OnEnable() {
  if (bgAudioSource) bgAudioSource->Stop();
  if (bgAudioSource1) bgAudioSource1->Stop();
  i = engine::Random::Range(0, 2);
  engine::AudioSource* track = i == 1 ? bgAudioSource1.get() : bgAudioSource.get();
  if (track) track->Play();
}

void SoundManager::OnDestroy() {
  // A duplicate being destroyed must not clear the pointer to the surviving service.
  if (instance == this) instance = nullptr;
}

void SoundManager::PlayOneShotClip() {
  if (soundsAudioSource && buttonClickClip) soundsAudioSource->PlayOneShot(buttonClickClip);
}

void SoundManager::SetSoundFx(float volume) {
  if (soundsAudioSource) soundsAudioSource->SetVolume(volume);
}

// Sets both tracks, so the level holds whichever one was drawn. It replaces the initial 0.6 and
// does not scale it.
void SoundManager::SetMusicFx(float volume) {
  if (bgAudioSource) bgAudioSource->SetVolume(volume);
  if (bgAudioSource1) bgAudioSource1->SetVolume(volume);
}

void SoundManager::Click() {
  if (instance) instance->PlayOneShotClip();
}

void SeedSoundSetting() {
  // The key test preserves a stored 0, the choice of a player who turned sound off.
  if (!engine::PlayerPrefs::HasKey(PrefKeys::Sound))
    engine::PlayerPrefs::SetInt(PrefKeys::Sound, 1);
}

engine::GameObject& CreateSoundService() {
  engine::ConstructionScope scope;
  engine::GameObject& object = engine::GameObject::Create("SoundManager");

  // The sources sit before the service on its own object, so they are enabled by the time the
  // service starts a track; the service starts it, never the sources themselves.
  auto source = [&object](const char* clip, bool loop) {
    auto& added = object.AddComponent<engine::AudioSource>();
    added.SetPlayOnAwake(false);
    added.SetLoop(loop);
    if (clip) added.SetClip(engine::ClipLibrary::Get(clip));
    return engine::Handle<engine::AudioSource>(added);
  };
  const auto music = source("music1", true);
  const auto music1 = source("music2", true);
  const auto effects = source(nullptr, false);
  music->SetVolume(0.6f);
  music1->SetVolume(0.6f);

  // OnEnable skips empty handles without a message, so the sources must be assigned before it runs
  // or no music starts.
  auto& sound = object.AddComponent<SoundManager>();
  sound.bgAudioSource = music;
  sound.bgAudioSource1 = music1;
  sound.soundsAudioSource = effects;
  sound.buttonClickClip = engine::ClipLibrary::Get("click");
  sound.coinPopClip = engine::ClipLibrary::Get("coin");
  sound.coinPickClip = engine::ClipLibrary::Get("coin");
  return object;
}

}  // namespace game

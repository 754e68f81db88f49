/*
 * Moves the world's sounding sources forward once a frame and passes volume, pause state and
 * voices on to whichever backend is installed. A source joins the list through Track and leaves it
 * when Advance reports silence or its handle no longer resolves; tracked_ on the source mirrors
 * that membership. Listener volume and output pause are also remembered here, so a replacement
 * backend can be brought to the same state.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/OpenAlBackend.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"

namespace engine {

AudioSystem::AudioSystem() : backend_(std::make_unique<NullAudioBackend>()) {}

AudioSystem::~AudioSystem() = default;

void AudioSystem::BeginFrame() {
  World* world = World::CurrentOrNull();
  const bool paused = world && world->applicationPaused();
  // Only a change reaches the backend; SetBackend repeats a pause that is already in force.
  if (paused != outputPaused_) {
    outputPaused_ = paused;
    backend_->SetOutputPaused(paused);
  }
  if (!paused) {
    const float dt = world ? world->realDeltaTime() : 0.0f;
    std::erase_if(sounding_, [dt](const Handle<AudioSource>& handle) {
      AudioSource* source = handle.get();
      if (source && source->Advance(dt)) return false;
      // Clearing the flag lets a later Track add the source again; left set, Track would return
      // early and the source would no longer advance.
      if (source) source->tracked_ = false;
      return true;
    });
  }
  backend_->Update();
}

void AudioSystem::Track(AudioSource& source) {
  if (source.tracked_) return;
  source.tracked_ = true;
  sounding_.emplace_back(&source);
}

NullAudioBackend* AudioSystem::nullBackend() {
  return dynamic_cast<NullAudioBackend*>(backend_.get());
}

void AudioSystem::SetListenerVolume(float volume) {
  if (!std::isfinite(volume)) {
    Debug::LogWarning("AudioListener: ignored a volume that is not a number");
    return;
  }
  listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
  backend_->SetListenerVolume(listenerVolume_);
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
  if (!backend) return;
  backend_ = std::move(backend);
  // Output state goes over before the voices below start, so none begins at the new backend's own
  // default volume.
  backend_->SetListenerVolume(listenerVolume_);
  if (outputPaused_) backend_->SetOutputPaused(true);
  // Main voices carry on where they are; one-shots in flight are short and are not moved over.
  for (const Handle<AudioSource>& handle : sounding_) {
    AudioSource* source = handle.get();
    if (!source || !source->playing_) continue;
    backend_->Play(source->GetInstanceID(), source->clip_, source->time_, source->settings_);
    // A paused source still has playing_ set, so its voice is started at the held position and
    // then paused.
    if (source->paused_) backend_->SetPaused(source->GetInstanceID(), true);
  }
}

bool AudioSystem::UseOpenAl() {
  if (backend_->name() == "openal") return true;
  std::string error;
  std::unique_ptr<OpenAlBackend> openal = OpenAlBackend::OpenDevice(error);
  if (!openal) {
    Debug::LogWarning("Audio: no sound device (" + error + "), playing silently");
    return false;
  }
  Debug::Log("Audio: OpenAL on \"" + openal->deviceName() + "\"");
  SetBackend(std::move(openal));
  // Only a real device ever reads the samples; make them now, beside the first frames.
  ClipLibrary::PrepareAll();
  return true;
}

}  // namespace engine

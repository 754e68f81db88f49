/*
 * Keeps a source's play state and mirrors each change to the audio backend under the source's
 * instance id. Starting a voice also registers the source with the audio system, which then calls
 * Advance each unpaused frame until it reports silence. Positions are computed here from elapsed
 * time and pitch, not read back from the backend, so the end of a clip is decided in Advance. The
 * system pointer is looked up on first need and stays null for a source that has never needed the
 * backend.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// A source rarely needs more; past this the oldest one-shot gives way.
constexpr std::size_t kMaxOneShots = 16;
constexpr float kMaxPitch = 3.0f;
}  // namespace

AudioSource::~AudioSource() {
  if (system_) system_->backend().Release(GetInstanceID());
}

AudioSystem& AudioSource::system() {
  if (!system_) system_ = &World::Current().Get<AudioSystem>();
  return *system_;
}

bool AudioSource::CanPlay(bool needsClip) {
  if (!isActiveAndEnabled()) {
    Debug::LogWarning("Can not play a disabled audio source");
    return false;
  }
  if (needsClip && !clip_) {
    Debug::Write(LogLevel::Debug, "AudioSource on \"" + name() + "\": Play without a clip");
    return false;
  }
  return true;
}

void AudioSource::SetClip(AudioClipPtr clip) {
  if (clip == clip_) return;
  clip_ = std::move(clip);
  time_ = 0.0f;
  if (playing_) {
    playing_ = false;
    // Paused one-shots must stay held, so the flag is dropped only when nothing else remains to be
    // paused.
    if (oneShots_.empty()) paused_ = false;
    system().backend().StopMain(GetInstanceID());
  }
}

void AudioSource::Play() {
  if (!CanPlay(true)) return;
  // A paused voice does not count as playing, so Play resumes it from its held position, while a
  // running one restarts at 0.
  if (isPlaying() || time_ >= clip_->length()) time_ = 0.0f;
  playing_ = true;
  paused_ = false;
  system().backend().Play(GetInstanceID(), clip_, time_, settings_);
  system().Track(*this);
}

void AudioSource::Stop() {
  // Read before the fields are cleared, since afterwards nothing would tell whether the backend
  // has voices to stop.
  const bool hadVoices = sounding() || paused_;
  playing_ = false;
  paused_ = false;
  time_ = 0.0f;
  oneShots_.clear();
  if (hadVoices && system_) system_->backend().Stop(GetInstanceID());
}

void AudioSource::Pause() {
  if (paused_ || !sounding()) return;
  paused_ = true;
  system().backend().SetPaused(GetInstanceID(), true);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  system().backend().SetPaused(GetInstanceID(), false);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
  if (!clip) {
    Debug::LogWarning("PlayOneShot was called with a null AudioClip");
    return;
  }
  if (!CanPlay(false)) return;
  if (!std::isfinite(volumeScale)) volumeScale = 1.0f;
  volumeScale = std::max(volumeScale, 0.0f);
  if (oneShots_.size() >= kMaxOneShots) oneShots_.erase(oneShots_.begin());
  oneShots_.push_back({clip, 0.0f});
  system().backend().PlayOneShot(GetInstanceID(), clip, volumeScale, settings_);
  // A paused source holds everything it plays, a new one-shot too, until UnPause.
  if (paused_) system().backend().SetPaused(GetInstanceID(), true);
  system().Track(*this);
}

bool AudioSource::Advance(float seconds) {
  // Reporting true keeps a paused source tracked, so it goes on advancing after UnPause without
  // being registered again.
  if (paused_) return true;
  // A pitch of 2 covers a clip in half the time; at pitch 0 positions stand still and the source
  // stays tracked.
  const float step = seconds * settings_.pitch;
  if (playing_ && clip_) {
    const float length = clip_->length();
    time_ += step;
    if (time_ >= length) {
      if (settings_.loop && length > 0.0f) {
        // Carries the overshoot into the next round, even across several loops: in a 2 s clip, 2.2
        // becomes 0.2. The length check above keeps an empty clip out of fmod.
        time_ = std::fmod(time_, length);
      } else {
        playing_ = false;
        time_ = 0.0f;
        // Only the main voice ends here; one-shots may still be sounding.
        system().backend().StopMain(GetInstanceID());
      }
    }
  }
  std::erase_if(oneShots_, [step](OneShot& shot) {
    shot.time += step;
    return shot.time >= shot.clip->length();
  });
  return sounding();
}

void AudioSource::SetTime(float seconds) {
  if (!clip_ || !std::isfinite(seconds)) return;
  const float length = clip_->length();
  // A position at the very end would end the clip at once; keep it just inside.
  time_ = std::clamp(seconds, 0.0f, std::max(0.0f, std::nextafter(length, 0.0f)));
  // This covers a paused voice too. With no main voice there is nothing to move, and the next Play
  // passes the stored position along.
  if (playing_) system().backend().Seek(GetInstanceID(), time_);
}

int AudioSource::timeSamples() const {
  if (!clip_) return 0;
  // Float rounding could land past the end, so the result is capped at the sample count.
  return std::min(clip_->samples(),
                  static_cast<int>(time_ * static_cast<float>(clip_->frequency())));
}

void AudioSource::Configure() {
  // Without a system there is no voice to update yet; the stored settings go along with the next
  // Play or PlayOneShot.
  if (system_) system_->backend().Configure(GetInstanceID(), settings_);
}

void AudioSource::SetVolume(float volume) {
  if (!std::isfinite(volume)) return;
  settings_.volume = std::clamp(volume, 0.0f, 1.0f);
  Configure();
}

void AudioSource::SetPitch(float pitch) {
  if (!std::isfinite(pitch)) return;
  settings_.pitch = std::clamp(pitch, 0.0f, kMaxPitch);
  Configure();
}

void AudioSource::SetMute(bool mute) {
  if (settings_.mute == mute) return;
  settings_.mute = mute;
  Configure();
}

void AudioSource::SetLoop(bool loop) {
  if (settings_.loop == loop) return;
  settings_.loop = loop;
  Configure();
}

void AudioSource::SetSpatialBlend(float blend) {
  if (std::isfinite(blend)) spatialBlend_ = std::clamp(blend, 0.0f, 1.0f);
}

void AudioSource::OnEnable() {
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

}  // namespace engine

#pragma once

#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

/// Plays a clip on its object: one main voice (Play/Stop/Pause, looping, a position that can be
/// read and set) and any number of overlapping one-shots. Volume, pitch and mute apply to all of
/// them. A muted source keeps playing and keeps its position; a disabled one stops.
class AudioSource : public Component {
 public:
  AudioSource() { SkipFrameHooks(); }
  ~AudioSource() override;

  const AudioClipPtr& clip() const { return clip_; }
  /// Another clip stops the main voice (one-shots carry on); the same clip changes nothing.
  void SetClip(AudioClipPtr clip);

  /// Plays the clip from `time()` (0 after Stop or the end of the clip, the paused position
  /// after Pause); a source already playing starts again from the beginning.
  void Play();
  /// Stops the main voice and every one-shot; the position goes back to 0.
  void Stop();
  /// Holds the main voice and the one-shots where they are.
  void Pause();
  void UnPause();
  /// Plays `clip` once over whatever is playing, at volumeScale × volume.
  void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);

  /// The main voice is playing and not paused (one-shots do not count).
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  int oneShotsPlaying() const { return static_cast<int>(oneShots_.size()); }

  /// Position of the main voice in seconds.
  float time() const { return time_; }
  /// Clamped to the clip's length; ignored without a clip.
  void SetTime(float seconds);
  int timeSamples() const;

  float volume() const { return settings_.volume; }
  void SetVolume(float volume);
  /// Playback rate (1 = normal), clamped to 0..3; playing backwards is not supported.
  float pitch() const { return settings_.pitch; }
  void SetPitch(float pitch);
  bool mute() const { return settings_.mute; }
  void SetMute(bool mute);
  bool loop() const { return settings_.loop; }
  void SetLoop(bool loop);
  /// Play the clip whenever the source becomes enabled (on by default, as scene data expects).
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
  /// Kept for scene data; all sound is heard as 2D.
  float spatialBlend() const { return spatialBlend_; }
  void SetSpatialBlend(float blend);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AudioSystem;

  struct OneShot {
    AudioClipPtr clip;
    float time = 0.0f;
  };

  AudioSystem& system();
  /// Advances every voice by `seconds` of real time; false once the source is silent.
  bool Advance(float seconds);
  bool sounding() const { return playing_ || !oneShots_.empty(); }
  bool CanPlay(bool needsClip);
  void Configure();

  AudioClipPtr clip_;
  VoiceSettings settings_;
  std::vector<OneShot> oneShots_;
  AudioSystem* system_ = nullptr;  // the world's; it outlives every object of the world
  float time_ = 0.0f;
  float spatialBlend_ = 0.0f;
  bool playing_ = false;
  bool paused_ = false;
  bool playOnAwake_ = true;
  bool tracked_ = false;
};

}  // namespace engine

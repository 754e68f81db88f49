#pragma once

#include <cstdint>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

/// How a source sounds right now.
struct VoiceSettings {
  float volume = 1.0f;  // 0..1
  float pitch = 1.0f;   // playback rate, 0..3
  bool mute = false;
  bool loop = false;
};

/// Where sources' sound goes. The audio system keeps the authoritative play state (position,
/// playing, one-shots) and tells the backend what changed; sources are named by their instance
/// id. Every call is made on the main thread.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  virtual std::string_view name() const = 0;
  /// The global volume every source is scaled by, 0..1.
  virtual void SetListenerVolume(float volume) = 0;
  /// The source's main voice plays `clip` from `offset` seconds, replacing what it played; the
  /// source's voices are no longer paused.
  virtual void Play(std::uint64_t source, const AudioClipPtr& clip, float offset,
                    const VoiceSettings& settings) = 0;
  /// Plays `clip` once beside the main voice at `volumeScale` times the source's volume.
  virtual void PlayOneShot(std::uint64_t source, const AudioClipPtr& clip, float volumeScale,
                           const VoiceSettings& settings) = 0;
  /// Stops the main voice and every one-shot of the source.
  virtual void Stop(std::uint64_t source) = 0;
  /// Stops only the main voice (it ran to its end, or the source was given another clip).
  virtual void StopMain(std::uint64_t source) = 0;
  virtual void SetPaused(std::uint64_t source, bool paused) = 0;
  /// Moves the main voice to `offset` seconds.
  virtual void Seek(std::uint64_t source, float offset) = 0;
  /// Volume, pitch, mute or loop changed; one-shots follow volume, pitch and mute.
  virtual void Configure(std::uint64_t source, const VoiceSettings& settings) = 0;
  /// Holds or releases all output at once (the application went to the background and back).
  virtual void SetOutputPaused(bool paused) = 0;
  /// The source is gone; free what it held.
  virtual void Release(std::uint64_t source) = 0;
  /// Once a frame.
  virtual void Update() {}
};

}  // namespace engine

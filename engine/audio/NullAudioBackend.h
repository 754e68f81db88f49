#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

/// Plays nothing and records what it was asked to do, for headless runs and tests.
class NullAudioBackend final : public AudioBackend {
 public:
  struct Event {
    enum class Kind {
      Play,
      OneShot,
      Stop,
      StopMain,
      Pause,
      Resume,
      Seek,
      Configure,
      Release,
      ListenerVolume,
      OutputPaused,
      OutputResumed
    };
    Kind kind = Kind::Play;
    std::uint64_t source = 0;
    std::string clip;
    float offset = 0.0f;       // Play, Seek
    float volumeScale = 1.0f;  // OneShot
    VoiceSettings settings;
    float listenerVolume = 1.0f;  // in effect when the event happened
  };

  /// What one source was last told.
  struct SourceRecord {
    std::string clip;  // the main voice's clip
    bool playing = false;
    bool paused = false;
    VoiceSettings settings;
    float listenerVolume = 1.0f;
    int plays = 0;
    int oneShots = 0;
    int stops = 0;
    std::vector<std::string> oneShotClips;

    /// What the listener would hear of the main voice: listener × volume, 0 when muted.
    float audibleVolume() const { return settings.mute ? 0.0f : listenerVolume * settings.volume; }
  };

  std::string_view name() const override { return "null"; }
  void SetListenerVolume(float volume) override;
  void Play(std::uint64_t source, const AudioClipPtr& clip, float offset,
            const VoiceSettings& settings) override;
  void PlayOneShot(std::uint64_t source, const AudioClipPtr& clip, float volumeScale,
                   const VoiceSettings& settings) override;
  void Stop(std::uint64_t source) override;
  void StopMain(std::uint64_t source) override;
  void SetPaused(std::uint64_t source, bool paused) override;
  void Seek(std::uint64_t source, float offset) override;
  void Configure(std::uint64_t source, const VoiceSettings& settings) override;
  void SetOutputPaused(bool paused) override;
  void Release(std::uint64_t source) override;

  float listenerVolume() const { return listenerVolume_; }
  bool outputPaused() const { return outputPaused_; }
  /// The most recent events, oldest first (a long run keeps only the last few thousand).
  const std::deque<Event>& events() const { return events_; }
  int Count(Event::Kind kind) const;
  /// The record of a source, or nullptr if it was never heard of or has been released.
  const SourceRecord* Find(std::uint64_t source) const;

 private:
  SourceRecord& Record(std::uint64_t source);
  void Add(Event::Kind kind, std::uint64_t source = 0, std::string clip = {}, float offset = 0.0f,
           float volumeScale = 1.0f, const VoiceSettings& settings = {});

  std::map<std::uint64_t, SourceRecord> sources_;
  std::deque<Event> events_;
  float listenerVolume_ = 1.0f;
  bool outputPaused_ = false;
};

}  // namespace engine

#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

/// Sound through OpenAL Soft. Each clip is uploaded once as a buffer; each source gets its own
/// AL source for the main voice, and one-shots share a small pool (the oldest gives way).
/// All sound is 2D: voices sit at the listener.
class OpenAlBackend final : public AudioBackend {
 public:
  /// The default output device; nullptr with the reason when none opens.
  static std::unique_ptr<OpenAlBackend> OpenDevice(std::string& error);
  /// A device that renders stereo float samples into memory on request instead of playing
  /// them (ALC_SOFT_loopback); nullptr with the reason when the extension is missing.
  static std::unique_ptr<OpenAlBackend> OpenLoopback(int sampleRate, std::string& error);
  ~OpenAlBackend() override;

  /// Loopback devices only: mixes the next frames into `interleavedStereo` (2 floats a frame).
  bool Render(std::span<float> interleavedStereo);
  const std::string& deviceName() const;

  std::string_view name() const override { return "openal"; }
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
  void Update() override;

 private:
  struct Impl;
  explicit OpenAlBackend(std::unique_ptr<Impl> impl);

  std::unique_ptr<Impl> impl_;
};

}  // namespace engine

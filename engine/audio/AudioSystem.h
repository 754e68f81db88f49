#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Handle.h"
#include "engine/core/Subsystem.h"

namespace engine {

class AudioSource;
class NullAudioBackend;

/// The world's audio: the listener volume, the sources that are sounding, and the backend their
/// sound goes to (the null backend unless the platform asks for OpenAL).
///
/// Sources advance by real frame time, as sound from speakers does: they keep playing while the
/// time scale is 0 (pause menus mute through the listener volume or pause sources explicitly).
/// While the application is paused (in the background, under a full-screen ad) all output is
/// held and no source advances.
class AudioSystem final : public Subsystem {
 public:
  AudioSystem();
  ~AudioSystem() override;

  int order() const override { return 40; }
  void BeginFrame() override;

  /// Switches to OpenAL Soft on the default device. With no device it logs one line, keeps the
  /// current backend and returns false. Headless runs never call this.
  bool UseOpenAl();
  /// Replaces the backend (tests, loopback rendering); sounding sources continue on the new one.
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *backend_; }
  /// The backend as the null backend, or nullptr when another one is in use.
  NullAudioBackend* nullBackend();

  float listenerVolume() const { return listenerVolume_; }
  /// Clamped to 0..1; a non-finite value is ignored with a log line.
  void SetListenerVolume(float volume);

 private:
  friend class AudioSource;
  /// Starts advancing the source every frame until it falls silent.
  void Track(AudioSource& source);

  std::unique_ptr<AudioBackend> backend_;
  std::vector<Handle<AudioSource>> sounding_;
  float listenerVolume_ = 1.0f;
  bool outputPaused_ = false;
};

}  // namespace engine

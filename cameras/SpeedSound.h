#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

/// On the chase camera: an engine note and rushing wind that rise with the speed the chase
/// measures, the engine in pitch, the wind in loudness and a little in pitch.
class SpeedSound final : public engine::Component {
 public:
  /// Engine pitch at a standstill and the pitch added per km/h, up to `maxEnginePitch`.
  float idlePitch = 0.7f;
  float pitchPerKmh = 0.007f;
  float maxEnginePitch = 2.2f;
  float engineVolume = 0.35f;
  /// The wind starts at `windFromKmh` and is at `windVolume` from `windFullKmh` on.
  float windFromKmh = 30.0f;
  float windFullKmh = 200.0f;
  float windVolume = 0.6f;

  void Awake() override;
  void LateUpdate() override;

  const engine::AudioSource* engineSource() const { return engine_.get(); }
  const engine::AudioSource* windSource() const { return wind_.get(); }

 private:
  engine::Handle<engine::AudioSource> engine_;
  engine::Handle<engine::AudioSource> wind_;
};

}  // namespace game

#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

/// A police light bar: red and blue lamps flashing in a 12-step pattern, with a siren.
class PoliceLights1 : public engine::Component {
 public:
  /// The bar flashes and the siren sounds; off, the lamps are dark and the siren muted.
  bool activeLight = true;
  /// Light steps per second.
  float time = 20.0f;
  engine::Handle<engine::AudioSource> policeAudioSource;
  std::vector<engine::AudioClipPtr> policeAudioClips;
  /// Lamp objects (a light and its glowing lens), switched on and off.
  std::vector<engine::Handle<engine::GameObject>> RedLights;
  std::vector<engine::Handle<engine::GameObject>> BlueLights;

  void Awake() override;
  void Update() override;

  int lightNum() const { return lightNum_; }

 private:
  void RandomClip();
  void Show(bool red, bool blue);

  float timer_ = 0.0f;
  int lightNum_ = 0;
};

}  // namespace game

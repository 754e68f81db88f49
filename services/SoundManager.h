#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/StaticResets.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

/// The persistent sound service: one of two background music tracks, and the button click that
/// nearly every button of the game plays.
class SoundManager : public engine::Component {
 public:
  /// The single sound service; a later copy destroys its own object.
  static inline SoundManager* instance = nullptr;
  static inline const bool staticsReset_ = engine::StaticResets::Add([] { instance = nullptr; });

  engine::Handle<engine::AudioSource> bgAudioSource;
  engine::Handle<engine::AudioSource> bgAudioSource1;
  engine::Handle<engine::AudioSource> soundsAudioSource;
  engine::AudioClipPtr buttonClickClip;
  engine::AudioClipPtr coinPopClip;
  engine::AudioClipPtr coinPickClip;
  engine::AudioClipPtr bipClip;
  engine::AudioClipPtr beepClip;
  /// The music track chosen: 0 or 1.
  int i = 0;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  /// Plays the button click once on the effects source, over anything already playing.
  void PlayOneShotClip();
  void SetSoundFx(float volume);
  void SetMusicFx(float volume);

  /// What every button handler does: the click through `instance`, when it exists.
  static void Click();
};

/// Builds the sound service object with its two looping music sources, the effects source and
/// the synthesised clips. The object survives scene loads (or destroys itself if one exists).
engine::GameObject& CreateSoundService();

/// Sound is on until the player turns it off: stores "Sound" = 1 when the key is absent.
void SeedSoundSetting();

}  // namespace game

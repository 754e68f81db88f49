#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
}  // namespace engine

namespace game {

/// The settings panel of the menu: sound and music switches and the graphics quality level,
/// offered both as three buttons and as a left/right carousel.
class Settings : public engine::Component {
 public:
  engine::Handle<engine::Image> lowQualityImage;
  engine::Handle<engine::Image> mediumQualityImage;
  engine::Handle<engine::Image> highQualityImage;
  std::shared_ptr<engine::Sprite> spriteSelected;
  std::shared_ptr<engine::Sprite> spriteNotSelected;
  /// Right and left arrows of the carousel.
  engine::Handle<engine::GameObject> next;
  engine::Handle<engine::GameObject> back;
  engine::Handle<engine::GameObject> soundon;
  engine::Handle<engine::GameObject> soundoff;
  engine::Handle<engine::GameObject> musicoff;
  engine::Handle<engine::GameObject> musicon;
  /// The carousel's labels; index = quality level 0 (low), 1 (medium), 2 (high).
  std::vector<engine::Handle<engine::GameObject>> qyality;
  /// The carousel's quality level.
  int i = 0;

  void Start() override;

  void SetLowQuality();
  void SetMediumQuality();
  void SetHighQuality();
  void right();
  void left();
  /// 0 or 1: stores "Sound", shows its indicator and sets the global volume.
  void SetSound(int sound);
  /// 0 or 1: stores "MUSIC", shows its indicator and, like the sound switch, sets the volume.
  void SetMusic(int sound);
  /// Closes the panel.
  void Back();

 private:
  void ShowLabel(int level, bool active);
  void ApplyQuality(int level);
  /// What each of the three quality buttons does for its level.
  void ChooseQuality(const engine::Handle<engine::Image>& chosen, int level);
};

}  // namespace game

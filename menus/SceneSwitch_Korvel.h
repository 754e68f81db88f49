#pragma once

#include "engine/core/Component.h"

namespace game {

/// The start scene's switch: loads the menu scene (build index 1) `time` seconds after its first
/// frame, while the persistent services created in the start scene stay.
class SceneSwitch_Korvel : public engine::Component {
 public:
  /// Seconds before the switch.
  int time = 0;
  /// Kept for the scene data; the switch always loads scene 1.
  int scene = 0;

  SceneSwitch_Korvel();
  void Start() override;
  void Switch();
};

}  // namespace game

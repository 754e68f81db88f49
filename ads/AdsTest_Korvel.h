#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

/// The advertising diagnostic menu: switches between its two panels and loads the gameplay
/// scene.
class AdsTest_Korvel : public engine::Component {
 public:
  engine::Handle<engine::GameObject> MainMenuPannel;
  engine::Handle<engine::GameObject> selectionPannel;

  void BtnMainMenu();
  void BtnSelection();
  void BtnGamePlay();
};

}  // namespace game

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

/// A test panel set: buttons that show the pause, fail and success panels over the game.
class GamePlayTest_Korvel : public engine::Component {
 public:
  engine::Handle<engine::GameObject> pasuePannel;
  engine::Handle<engine::GameObject> gameOverPannel;
  engine::Handle<engine::GameObject> gameSuccessPannel;
  engine::Handle<engine::GameObject> gameOn;
  engine::Handle<engine::GameObject> lodingPannel;

  void btnPause();
  void btnGameOver();
  void btnGameSuccess();
  /// Back to the game.
  void btnBack();
  /// Hides the panels and loads the menu.
  void btnBackMainMenu();

 private:
  void ShowOnly(const engine::Handle<engine::GameObject>& panel);
  void HidePanels();
};

}  // namespace game

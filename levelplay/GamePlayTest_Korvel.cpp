/*
 * Swaps the running game's object for a panel and back on button presses. Showing a panel turns
 * the game object off, and both ways back clear all three panels first.
 */
#include "levelplay/GamePlayTest_Korvel.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "levelplay/SceneHelpers.h"

namespace game {
void GamePlayTest_Korvel::btnPause() {
  ShowOnly(pasuePannel);
}

void GamePlayTest_Korvel::btnGameOver() {
  ShowOnly(gameOverPannel);
}

void GamePlayTest_Korvel::btnGameSuccess() {
  ShowOnly(gameSuccessPannel);
}

void GamePlayTest_Korvel::btnBack() {
  HidePanels();
  SetActive(gameOn, true);
}

// The game object stays off here, since scene 1 takes over.
void GamePlayTest_Korvel::btnBackMainMenu() {
  HidePanels();
  engine::SceneManager::LoadScene(1);
}

void GamePlayTest_Korvel::ShowOnly(const engine::Handle<engine::GameObject>& panel) {
  SetActive(panel, true);
  SetActive(gameOn, false);
}

void GamePlayTest_Korvel::HidePanels() {
  SetActive(pasuePannel, false);
  SetActive(gameOverPannel, false);
  SetActive(gameSuccessPannel, false);
}

}  // namespace game

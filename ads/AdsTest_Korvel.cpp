/*
 * Switches the test menu between its two pages, activating one and deactivating the other, and
 * loads the scene "GamePlay" on request.
 */
#include "ads/AdsTest_Korvel.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace game {
void AdsTest_Korvel::BtnMainMenu() {
  SetActive(MainMenuPannel, true);
  SetActive(selectionPannel, false);
}

void AdsTest_Korvel::BtnSelection() {
  SetActive(MainMenuPannel, false);
  SetActive(selectionPannel, true);
}

void AdsTest_Korvel::BtnGamePlay() {
  engine::SceneManager::LoadScene("GamePlay");
}

}  // namespace game

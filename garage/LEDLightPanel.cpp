/*
 * Previews the LED underglow while the panel is open and keeps it once it is paid for. OnEnable
 * takes the current vehicle from CustomizationManager, remembers its recorded LED state and lights
 * the glow. ApplyChanges sends the purchase through the manager's Buy, and too few coins leaves
 * the panel open; Back returns the glow to the remembered state and closes.
 */
#include "garage/LEDLightPanel.h"

#include "common/DatabaseManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/Text.h"
#include "garage/CustomizationManager.h"
#include "garage/VehicleInfo.h"

namespace game {

void LEDLightPanel::OnEnable() {
  currentVehicle = DatabaseManager::instance ? DatabaseManager::instance->currentVehicle : 0;
  vehicleInfo =
      CustomizationManager::instance ? CustomizationManager::instance->CurrentInfo() : nullptr;
  if (colorPicker) {
    pickerListener_ = colorPicker->onValueChanged.AddListener([](engine::Color) {});
  }
  if (applyChangesButton) applyChangesButton->SetActive(true);
  // The player sees the glow before paying; Back puts the owned state back.
  if (vehicleInfo && vehicleInfo->ledLight) {
    // Read from the record, not from the object, because the next line lights the glow whether it
    // is owned or not.
    startState = vehicleInfo->playerData.isLEDLightOn;
    vehicleInfo->ledLight->SetActive(true);
  }
}

void LEDLightPanel::ApplyChanges() {
  auto* manager = CustomizationManager::instance;
  if (!manager) return;
  const bool owned = vehicleInfo && vehicleInfo->playerData.isLEDLightOn;
  if (manager->Buy(upgradeCost, owned, confirmationPanel,
                   [manager] { manager->ApplyLEDLight(); }) == Purchase::TooFewCoins) {
    return;
  }
  if (vehicleInfo && vehicleInfo->ledLight) vehicleInfo->ledLight->SetActive(true);
  if (manager->coinsText) manager->coinsText->SetText(std::to_string(CoinBalance()));
  manager->CloseLEDPanel();
}

void LEDLightPanel::Back() {
  if (vehicleInfo && vehicleInfo->ledLight) vehicleInfo->ledLight->SetActive(startState);
  if (CustomizationManager::instance) CustomizationManager::instance->CloseLEDPanel();
}

void LEDLightPanel::CloseConfirmationPanel() {
  if (confirmationPanel) confirmationPanel->SetActive(false);
}

void LEDLightPanel::OnDisable() {
  // Zero means nothing is registered, so a second call removes nothing.
  if (colorPicker && pickerListener_ != 0)
    colorPicker->onValueChanged.RemoveListener(pickerListener_);
  pickerListener_ = 0;
}

}  // namespace game

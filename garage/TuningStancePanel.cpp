/*
 * Moves the current vehicle's body with a slider and keeps the new height when it is paid for.
 * OnEnable remembers the body's position and subscribes to the slider, whose changes go through
 * OnPositionChange to the model at once. ApplyChanges buys the height through the manager, Back
 * restores the remembered one, and OnDisable drops the subscription.
 */
#include "garage/TuningStancePanel.h"

#include <string>

#include "common/DatabaseManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "garage/CustomizationManager.h"
#include "garage/VehicleInfo.h"

namespace game {

void TuningStancePanel::OnEnable() {
  currentVehicle = DatabaseManager::instance ? DatabaseManager::instance->currentVehicle : 0;
  vehicleInfo =
      CustomizationManager::instance ? CustomizationManager::instance->CurrentInfo() : nullptr;
  if (vehicleInfo && vehicleInfo->body) {
    // The whole position is kept so that later writes change y alone and leave x and z as they
    // were.
    pos = vehicleInfo->body->transform().localPosition();
    startYPos = pos.y;
  }
  if (applyChangesButton) applyChangesButton->SetActive(true);
  if (posSlider) {
    // The listener tests a handle instead of using a bare this, so a call after the panel is gone
    // does nothing.
    const engine::Handle<TuningStancePanel> self(this);
    sliderListener_ = posSlider->onValueChanged.AddListener([self](float) {
      if (self) self->OnPositionChange();
    });
  }
}

void TuningStancePanel::OnDisable() {
  if (posSlider && sliderListener_ != 0) posSlider->onValueChanged.RemoveListener(sliderListener_);
  sliderListener_ = 0;
}

void TuningStancePanel::OnPositionChange() {
  if (!posSlider || !vehicleInfo || !vehicleInfo->body) return;
  pos.y = posSlider->value();
  vehicleInfo->body->transform().SetLocalPosition(pos);
}

void TuningStancePanel::Back() {
  pos.y = startYPos;
  if (vehicleInfo && vehicleInfo->body) vehicleInfo->body->transform().SetLocalPosition(pos);
  if (CustomizationManager::instance) CustomizationManager::instance->CloseTuningStancePanel();
}

// No height is passed along: VehicleInfo::ApplyTuning records the body's local y as it stands, so
// the body must still be at the previewed height when the purchase runs.
void TuningStancePanel::ApplyChanges() {
  auto* manager = CustomizationManager::instance;
  if (!manager) return;
  // Every new height is paid for, so a stance is never owned.
  if (manager->Buy(upgradeCost, false, confirmationPanel, [manager] { manager->ApplyTuning(); }) ==
      Purchase::TooFewCoins) {
    return;
  }
  if (manager->coinsText) manager->coinsText->SetText(std::to_string(CoinBalance()));
  manager->CloseTuningStancePanel();
}

void TuningStancePanel::CloseConfirmationPanel() {
  if (confirmationPanel) confirmationPanel->SetActive(false);
}

}  // namespace game

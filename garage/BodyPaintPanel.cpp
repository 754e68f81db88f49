/*
 * Previews body paint by writing picker colours straight into the vehicle's material. OnEnable
 * captures the vehicle and its starting colour; from there Back puts that colour back, while
 * ApplyChanges, run through the reward registered in Awake, has the manager apply the paint. The
 * picker listener lives from enable to disable, the reward registration from Awake to OnDestroy.
 */
#include "garage/BodyPaintPanel.h"

#include "ads/RewardedAdCodes.h"
#include "ads/RewardedAdsController.h"
#include "common/DatabaseManager.h"
#include "common/GlobalConstant.h"
#include "common/PrefKeys.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/ColorPicker.h"
#include "garage/CustomizationManager.h"
#include "garage/VehicleInfo.h"
#include "services/Data_Korvel.h"
#include "services/SoundManager.h"

namespace game {

void BodyPaintPanel::Awake() {
  rewardRegistration_ =
      Data_Korvel::RegisterReward(RewardedAdCode::kBodyPaint, *this, [this] { ApplyChanges(); });
}

void BodyPaintPanel::OnDestroy() {
  // The registered callback captures `this`, so it must be withdrawn before the component goes
  // away.
  Data_Korvel::UnregisterReward(rewardRegistration_);
}

void BodyPaintPanel::OnEnable() {
  currentVehicle = DatabaseManager::instance ? DatabaseManager::instance->currentVehicle : 0;
  auto* manager = CustomizationManager::instance;
  vehicleInfo = manager ? manager->CurrentInfo() : nullptr;
  GlobalConstant::customizationpanel = true;
  // Read before any picker change can reach the material, as this is the value Back restores.
  if (vehicleInfo && vehicleInfo->bodyMat) bodyStartColor = vehicleInfo->bodyMat->color();
  if (manager) manager->paintType = PaintType::FullBody;
  if (colorPicker) {
    // Set without notifying, since loading the starting colour is not a choice made by the player.
    colorPicker->SetCurrentColorWithoutNotify(bodyStartColor);
    // The listener captures a handle instead of `this`, so a late event finds it empty and does
    // nothing.
    const engine::Handle<BodyPaintPanel> self(this);
    pickerListener_ = colorPicker->onValueChanged.AddListener([self](engine::Color) {
      if (self) self->OnColorChange();
    });
  }
}

void BodyPaintPanel::OnColorChange() {
  if (vehicleInfo && vehicleInfo->bodyMat && colorPicker) {
    vehicleInfo->bodyMat->SetColor(colorPicker->CurrentColor());
  }
}

void BodyPaintPanel::Back() {
  if (vehicleInfo && vehicleInfo->bodyMat) vehicleInfo->bodyMat->SetColor(bodyStartColor);
  // Counted before sending, so the reported number includes this exit.
  GlobalConstant::paintvideoad += 1;
  Data_Korvel::SendPaint(GlobalConstant::paintvideoad, "BodyPaintPanel");
  if (CustomizationManager::instance) CustomizationManager::instance->CloseBodyPaintPanel();
}

void BodyPaintPanel::WatchVideoAD() {
  Data_Korvel::SendPaintVideoAD("Paint Video Btn");
  if (confirmationPanel) confirmationPanel->SetActive(true);
  // This only asks for the video; nothing is applied until the reward calls ApplyChanges.
  RewardedAdsController::Request(RewardedAdCode::kBodyPaint);
  SoundManager::Click();
}

void BodyPaintPanel::ApplyChanges() {
  if (auto* manager = CustomizationManager::instance) {
    manager->ApplyPaint();
    manager->CloseBodyPaintPanel();
  }
  // A stored value of 1 sets half volume, and any other value mutes.
  engine::AudioListener::SetVolume(engine::PlayerPrefs::GetInt(PrefKeys::Sound) == 1 ? 0.5f : 0.0f);
  if (confirmationPanel) confirmationPanel->SetActive(false);
}

void BodyPaintPanel::CloseConfirmationPanel() {
  SoundManager::Click();
  if (confirmationPanel) confirmationPanel->SetActive(false);
}

void BodyPaintPanel::OnDisable() {
  GlobalConstant::customizationpanel = false;
  if (colorPicker && pickerListener_ != 0)
    colorPicker->onValueChanged.RemoveListener(pickerListener_);
  // An id of 0 means no listener, so clearing it keeps a second disable from removing the same one
  // again.
  pickerListener_ = 0;
}

}  // namespace game

/*
 * Steps through the current vehicle's rims, mounting each on the model as a preview, and records
 * one when it is taken. OnEnable loads the browsed and fitted rim from the vehicle's record; Next
 * and Previous then move the browsed rim, the tile list's target and the buttons together, while
 * Update slides the list. Ownership is a PlayerPrefs flag per vehicle and rim, written by a coin
 * purchase or by the video reward registered in Awake, and both routes end in ApplyRim and closing
 * the panel.
 */
#include "garage/RimsPanel.h"

#include <algorithm>
#include <string>

#include "ads/RewardedAdCodes.h"
#include "ads/RewardedAdsController.h"
#include "common/DatabaseManager.h"
#include "common/GlobalConstant.h"
#include "common/PrefKeys.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "garage/CustomizationManager.h"
#include "garage/VehicleInfo.h"
#include "services/Data_Korvel.h"
#include "services/SoundManager.h"

namespace game {
namespace {

using engine::PlayerPrefs;

}  // namespace

void RimsPanel::Awake() {
  rewardRegistration_ =
      Data_Korvel::RegisterReward(RewardedAdCode::kRims, *this, [this] { ApplyChanges1(); });
}

// The reward callback captures this, so its registration must not outlive the panel.
void RimsPanel::OnDestroy() {
  Data_Korvel::UnregisterReward(rewardRegistration_);
}

bool RimsPanel::Owned(int rim) const {
  return vehicleInfo && PlayerPrefs::GetInt(PrefKeys::VehicleRims(vehicleInfo->fileName, rim)) == 1;
}

// The four conditions exclude one another and cover every case, so one button shows at a time. An
// unowned rim 5 gets the video button, an unowned rim 4 the buy button.
void RimsPanel::ButtonState() {
  const bool owned = Owned(currentRim);
  const bool fitted = owned && currentRim == startRim;
  SetActive(select, owned && !fitted);
  SetActive(applied, fitted);
  SetActive(watchvideoad, !owned && IsVideoRim(currentRim));
  SetActive(buy, !owned && !IsVideoRim(currentRim));
}

void RimsPanel::OnEnable() {
  once = false;
  currentVehicle = DatabaseManager::instance ? DatabaseManager::instance->currentVehicle : 0;
  vehicleInfo =
      CustomizationManager::instance ? CustomizationManager::instance->CurrentInfo() : nullptr;
  GlobalConstant::customizationpanel = true;
  if (!vehicleInfo) return;
  currentRim = startRim = vehicleInfo->playerData.currentRim;
  if (content) {
    const engine::Vector2 at = content->anchoredPosition();
    targetPos = {at.x, at.y, 0.0f};
  }
  engine::Debug::Log(vehicleInfo->fileName);
  engine::Debug::Log(std::to_string(currentRim));
  // Jumps straight to the fitted rim's tile, so rim 3 puts the list at y 300. The target gets the
  // same y, as Next and Previous change it in steps relative to that.
  if (currentRim >= 0 && currentRim <= 9 && content) {
    content->SetAnchoredPosition({0.0f, 100.0f * static_cast<float>(currentRim)});
    targetPos.y = 100.0f * static_cast<float>(currentRim);
  }
  // Rim 0 comes free with each vehicle. The flag must be set before ButtonState reads it, or rim 0
  // would be offered for sale.
  PlayerPrefs::SetInt(PrefKeys::VehicleRims(vehicleInfo->fileName, 0), 1);
  engine::Debug::Log(std::to_string(Owned(currentRim) ? 1 : 0));
  ButtonState();
}

void RimsPanel::Update() {
  if (!once || !content) return;
  const engine::Vector2 at = content->anchoredPosition();
  const engine::Vector2 to{targetPos.x, targetPos.y};
  // At 500 units per second a 100-unit tile takes 0.2 s. MoveTowards stops at the target, and
  // quick taps simply move the target further ahead.
  content->SetAnchoredPosition(
      engine::Vector2::MoveTowards(at, to, 500.0f * engine::Time::deltaTime()));
}

void RimsPanel::Next() {
  once = true;
  if (!vehicleInfo) return;
  if (currentRim < vehicleInfo->RimCount() - 1) {
    ++currentRim;
    targetPos.y += 100.0f;
    ButtonState();
    vehicleInfo->MountRim(currentRim);
    SoundManager::Click();
  }
}

void RimsPanel::Previous() {
  if (currentRim <= 0 || !vehicleInfo) return;
  once = true;
  --currentRim;
  targetPos.y -= 100.0f;
  ButtonState();
  vehicleInfo->MountRim(currentRim);
  SoundManager::Click();
}

void RimsPanel::Back() {
  if (vehicleInfo) vehicleInfo->MountRim(startRim);
  if (CustomizationManager::instance) CustomizationManager::instance->CloseRimsPanel();
}

void RimsPanel::selectbtn() {
  if (!CustomizationManager::instance) return;
  CustomizationManager::instance->ApplyRim(currentRim);
  CustomizationManager::instance->CloseRimsPanel();
}

void RimsPanel::WatchVideoadBtn() {
  Data_Korvel::SendWheelVideoAD("Rim Video Btn");
  SetActive(confirmationPanel1, true);
  RewardedAdsController::Request(RewardedAdCode::kRims);
}

void RimsPanel::ApplyChanges1() {
  engine::AudioListener::SetVolume(PlayerPrefs::GetInt(PrefKeys::Sound) == 1 ? 0.5f : 0.0f);
  if (vehicleInfo) PlayerPrefs::SetInt(PrefKeys::VehicleRims(vehicleInfo->fileName, currentRim), 1);
  SetActive(confirmationPanel1, false);
  selectbtn();
}

void RimsPanel::ApplyChanges() {
  auto* manager = CustomizationManager::instance;
  if (!manager || !vehicleInfo) return;
  const std::string key = PrefKeys::VehicleRims(vehicleInfo->fileName, currentRim);
  // The callback borrows key, a local, so it is valid only while this call to Buy runs.
  const Purchase result = manager->Buy(upgradeCost, Owned(currentRim), confirmationPanel,
                                       [&key] { PlayerPrefs::SetInt(key, 1); });
  if (result == Purchase::TooFewCoins) {
    Data_Korvel::SendWheelBuy("Coins not avaliable to buy Rim");
    return;
  }
  // Any result but TooFewCoins gets here, so an already owned rim is fitted too, without the
  // purchase event below.
  manager->ApplyRim(currentRim);
  SoundManager::Click();
  if (result == Purchase::Bought) Data_Korvel::SendWheelBuy("Rim Buy On Coins");
  manager->CloseRimsPanel();
}

void RimsPanel::CloseConfirmationPanel() {
  SetActive(confirmationPanel, false);
}

void RimsPanel::OnDisable() {
  once = false;
  GlobalConstant::customizationpanel = false;
}

}  // namespace game

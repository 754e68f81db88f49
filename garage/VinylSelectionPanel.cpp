/*
 * Lets the player browse the colourful designs on the current vehicle and take one. OnEnable
 * records the sticker material's starting texture and colour, Next and Previous move the index,
 * and ButtonState and Preview bring the buttons and the car in line with it. A design is taken
 * directly when owned, through ApplyChanges for coins, or through ApplyChanges1 when the video
 * reward arrives, and all three end in selectbtn. Ownership is kept in PlayerPrefs per vehicle
 * file name and design, where 1 means owned.
 */
#include "garage/VinylSelectionPanel.h"

#include "ads/RewardedAdCodes.h"
#include "ads/RewardedAdsController.h"
#include "common/DatabaseManager.h"
#include "common/GlobalConstant.h"
#include "common/PrefKeys.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/RectTransform.h"
#include "garage/CustomizationManager.h"
#include "garage/VehicleInfo.h"
#include "services/Data_Korvel.h"
#include "services/SoundManager.h"

namespace game {
namespace {

using engine::PlayerPrefs;

std::string OwnershipKey(const VehicleInfo& info, int design) {
  return PrefKeys::VehicleVinyl(info.fileName, design);
}

}  // namespace

void VinylSelectionPanel::Awake() {
  // Held from Awake to OnDestroy rather than per opening; the returned id must be kept because
  // OnDestroy unregisters by it.
  rewardRegistration_ =
      Data_Korvel::RegisterReward(RewardedAdCode::kVinyl, *this, [this] { ApplyChanges1(); });
}

void VinylSelectionPanel::OnDestroy() {
  Data_Korvel::UnregisterReward(rewardRegistration_);
}

// Exactly one of the three buttons is on. Unowned design 5 shows the video button, unowned design
// 3 shows buy, and either shows only select once its key holds 1. Without a vehicle a design
// counts as unowned.
void VinylSelectionPanel::ButtonState() {
  const bool owned =
      vehicleInfo && PlayerPrefs::GetInt(OwnershipKey(*vehicleInfo, currentVinylTexture)) == 1;
  SetActive(select, owned);
  SetActive(watchvideoad, !owned && IsVideoDesign(currentVinylTexture));
  SetActive(buy, !owned && !IsVideoDesign(currentVinylTexture));
}

void VinylSelectionPanel::OnEnable() {
  once = false;
  currentVehicle = DatabaseManager::instance ? DatabaseManager::instance->currentVehicle : 0;
  auto* manager = CustomizationManager::instance;
  vehicleInfo = manager ? manager->CurrentInfo() : nullptr;
  currentVinylTexture = 0;
  GlobalConstant::customizationpanel = true;
  if (content) content->SetAnchoredPosition({0.0f, 0.0f});
  targetPos.y = 0.0f;
  if (!vehicleInfo || !manager) return;
  // Design 0 is granted to every vehicle opened here, and before ButtonState reads the key, so the
  // panel starts with select showing.
  PlayerPrefs::SetInt(OwnershipKey(*vehicleInfo, 0), 1);
  ButtonState();
  SetActive(confirmationPanel, false);
  manager->vinylType = VinylType::Colorful;
  // Must be taken before any Preview or tint changes the material, since Back writes these two
  // values back.
  if (vehicleInfo->bodyMatstick) {
    bodyStartTexture = vehicleInfo->bodyMatstick->mainTexture();
    bodyStartColor = vehicleInfo->bodyMatstick->color();
  }
  maxTextures = static_cast<int>(manager->colorfulTextures.size());
  if (colorPicker) {
    // The picker starts at full alpha even when the layer is invisible. Its listener is added only
    // afterwards, so this does not tint the car.
    colorPicker->SetCurrentColorWithoutNotify(
        {bodyStartColor.r, bodyStartColor.g, bodyStartColor.b, 1.0f});
    // The callback holds a handle instead of a bare this and tests it, so a call after the panel
    // is gone does nothing.
    const engine::Handle<VinylSelectionPanel> self(this);
    pickerListener_ = colorPicker->onValueChanged.AddListener([self](engine::Color) {
      if (self) self->OnColorChange();
    });
  }
}

void VinylSelectionPanel::Update() {
  // Until the first press of Next or Previous the list stays where OnEnable put it.
  if (!once || !content) return;
  // At 500 units per second a 100-unit tile takes 0.2 s, whatever the frame rate.
  content->SetAnchoredPosition(engine::Vector2::MoveTowards(
      content->anchoredPosition(), {targetPos.x, targetPos.y}, 500.0f * engine::Time::deltaTime()));
}

void VinylSelectionPanel::Preview() {
  auto* manager = CustomizationManager::instance;
  if (!manager || !vehicleInfo) return;
  const int t = currentVinylTexture;
  switch (manager->vinylType) {
    case VinylType::Colorful:
      engine::Debug::Log("aya");
      if (vehicleInfo->bodyMatstick && t < static_cast<int>(manager->colorfulTextures.size())) {
        vehicleInfo->bodyMatstick->SetMainTexture(manager->colorfulTextures[t]);
        // The layer starts invisible on a new vehicle; a preview must show.
        engine::Color c = vehicleInfo->bodyMatstick->color();
        if (c.a <= 0.0f) vehicleInfo->bodyMatstick->SetColor({c.r, c.g, c.b, 1.0f});
      }
      break;
    // Plain and camouflage designs go into the "_1Decal" slot of bodyMat, while colourful ones
    // replace the main texture of bodyMatstick.
    case VinylType::Plain:
      engine::Debug::Log("aya2");
      if (vehicleInfo->bodyMat && t < static_cast<int>(manager->plainTextures.size())) {
        vehicleInfo->bodyMat->SetTexture("_1Decal", manager->plainTextures[t]);
      }
      break;
    case VinylType::Camouflage:
      engine::Debug::Log("aya1");
      if (vehicleInfo->bodyMat && t < static_cast<int>(manager->camouflageTextures.size())) {
        vehicleInfo->bodyMat->SetTexture("_1Decal", manager->camouflageTextures[t]);
      }
      break;
  }
}

void VinylSelectionPanel::Next() {
  once = true;
  // With 8 textures, index 7 is the last and a further press changes nothing. An empty set gives a
  // limit of -1, so index 0 stops here too.
  if (currentVinylTexture >= maxTextures - 1) return;
  ++currentVinylTexture;
  // The target moves in step with the index, so design 3 sits at 300; quick presses add up even
  // while the list is still sliding.
  targetPos.y += 100.0f;
  ButtonState();
  Preview();
  SoundManager::Click();
}

void VinylSelectionPanel::Previous() {
  once = true;
  if (currentVinylTexture <= 0) return;
  --currentVinylTexture;
  targetPos.y -= 100.0f;
  ButtonState();
  Preview();
  SoundManager::Click();
}

void VinylSelectionPanel::OnColorChange() {
  if (vehicleInfo && vehicleInfo->bodyMatstick && colorPicker) {
    vehicleInfo->bodyMatstick->SetColor(colorPicker->CurrentColor());
  }
}

void VinylSelectionPanel::Back() {
  if (vehicleInfo && vehicleInfo->bodyMatstick) {
    vehicleInfo->bodyMatstick->SetMainTexture(bodyStartTexture);
    vehicleInfo->bodyMatstick->SetColor(bodyStartColor);
  }
  if (CustomizationManager::instance) CustomizationManager::instance->CloseVinylSelectionPanel();
}

void VinylSelectionPanel::selectbtn() {
  if (!CustomizationManager::instance) return;
  CustomizationManager::instance->ApplyVinyl(static_cast<int>(VinylType::Colorful),
                                             currentVinylTexture);
  CustomizationManager::instance->CloseVinylSelectionPanel();
}

void VinylSelectionPanel::WatchVideoadBtn() {
  Data_Korvel::SendStickerVideoAD("Sticker Video Btn");
  SetActive(confirmationPanel1, true);
  // Nothing is granted here: ownership is written in ApplyChanges1, when the reward comes back.
  RewardedAdsController::Request(RewardedAdCode::kVinyl);
  SoundManager::Click();
}

void VinylSelectionPanel::ApplyChanges1() {
  // A saved sound setting of 1 gives half volume; any other value mutes.
  engine::AudioListener::SetVolume(PlayerPrefs::GetInt(PrefKeys::Sound) == 1 ? 0.5f : 0.0f);
  if (vehicleInfo) PlayerPrefs::SetInt(OwnershipKey(*vehicleInfo, currentVinylTexture), 1);
  SetActive(confirmationPanel1, false);
  selectbtn();
}

void VinylSelectionPanel::ApplyChanges() {
  auto* manager = CustomizationManager::instance;
  if (!manager || !vehicleInfo) return;
  const std::string key = OwnershipKey(*vehicleInfo, currentVinylTexture);
  // The lambda captures key by reference, so it is valid only while this function runs.
  const Purchase result = manager->Buy(upgradeCost, PlayerPrefs::GetInt(key) == 1,
                                       confirmationPanel, [&key] { PlayerPrefs::SetInt(key, 1); });
  if (result == Purchase::TooFewCoins) {
    Data_Korvel::SendStickerBuy("Coins not avaliable to buy Sticker");
    return;
  }
  // Only a real purchase is reported; a design already owned skips the event and is still applied.
  if (result == Purchase::Bought) Data_Korvel::SendStickerBuy("Sticker Buy On Coins");
  selectbtn();
}

void VinylSelectionPanel::CloseConfirmationPanel() {
  SetActive(confirmationPanel, false);
}

void VinylSelectionPanel::OnDisable() {
  GlobalConstant::customizationpanel = false;
  once = false;
  // An id of 0 means no listener was added, as when OnEnable returned early. Removing it on each
  // close keeps listeners from piling up over reopenings.
  if (colorPicker && pickerListener_ != 0)
    colorPicker->onValueChanged.RemoveListener(pickerListener_);
  pickerListener_ = 0;
}

}  // namespace game

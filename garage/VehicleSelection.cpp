/*
 * Runs the garage's vehicle browser: one model is shown at a time while its unlock state, price,
 * ratings and buttons follow the current index. OnEnable opens on the stored vehicle, counts the
 * visit and may replace it with an offered locked one; after that the buttons change the index and
 * Update eases the row and the rating bars toward it. Buying with coins and the rewarded video
 * both end in one unlock step that writes the saved flag. Show works on the index it is given, so
 * callers hide the old model before they change currentVehicle. Leaving by Continue stores the
 * choice, while other exits drop it.
 */
#include "garage/VehicleSelection.h"

#include <string>

#include "ads/AdSettings.h"
#include "ads/RewardedAdCodes.h"
#include "ads/RewardedAdsController.h"
#include "common/DatabaseManager.h"
#include "common/GlobalConstant.h"
#include "common/PrefKeys.h"
#include "common/StoredIndex.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Quaternion.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "garage/CoinPurchase.h"
#include "garage/SelectionCamMovemoment.h"
#include "garage/VehicleInfo.h"
#include "services/Data_Korvel.h"
#include "services/SoundManager.h"

namespace game {
namespace {

using engine::PlayerPrefs;

// Both reward handlers end with this, setting the listener to half volume when the sound setting
// is 1 and to silence otherwise.
void RewardedGrantVolume() {
  engine::AudioListener::SetVolume(PlayerPrefs::GetInt(PrefKeys::Sound) == 1 ? 0.5f : 0.0f);
}

// A rating list may be shorter than the vehicle list; a missing entry reads as 0, so that bar
// drains instead of reading out of bounds.
float At(const std::vector<float>& values, int i) {
  return i >= 0 && i < static_cast<int>(values.size()) ? values[i] : 0.0f;
}

}  // namespace

int VehicleSelection::OfferedVehicle() {
  if (!AdsEnabled()) return -1;  // the offer is a video
  for (const int d : kOfferLadder) {
    // Reads the saved flags rather than vehiclesUnlocked, because OnEnable makes the offer before
    // that list is filled. With 2 and 4 unlocked, the result is 6.
    if (PlayerPrefs::GetInt(PrefKeys::VehicleUnlocked(d)) == 0) return d;
  }
  return -1;
}

void VehicleSelection::Awake() {
  // The callbacks capture this, so both registrations are kept and given back in OnDestroy. They
  // stay in place while the panel is merely disabled.
  coinRegistration_ =
      Data_Korvel::RegisterReward(RewardedAdCode::kGarageCoins, *this, [this] { RewardUser(); });
  offerRegistration_ = Data_Korvel::RegisterReward(RewardedAdCode::kGarageVehicle, *this,
                                                   [this] { BuyVehicleWatchVideoad(); });
}

void VehicleSelection::OnDestroy() {
  Data_Korvel::UnregisterReward(coinRegistration_);
  Data_Korvel::UnregisterReward(offerRegistration_);
}

void VehicleSelection::SetGarageVehicle() const {
  if (DatabaseManager::instance) DatabaseManager::instance->currentVehicle = currentVehicle;
}

void VehicleSelection::ShowCoins() {
  if (coinsText) coinsText->SetText(std::to_string(coins));
}

void VehicleSelection::Show(int index, bool shown) {
  if (index < 0 || index >= static_cast<int>(vehicles.size()) || !vehicles[index]) return;
  engine::GameObject& model = *vehicles[index];
  if (!shown) {
    // A hidden model gives its rims back; the next activation mounts them afresh.
    if (auto* info = model.GetComponent<VehicleInfo>()) info->Delete();
    // Undoes the turning done in Update, so the model starts from the same pose the next time it
    // is shown.
    model.transform().SetLocalRotation(engine::Quaternion::Euler(0.0f, -90.0f, 0.0f));
  }
  model.SetActive(shown);
  if (engine::Transform* effect = model.transform().GetChild(0)) {
    effect->gameObject().SetActive(shown);
    if (shown) {
      if (auto* particles = effect->gameObject().GetComponent<engine::ParticleSystem>()) {
        particles->Play();
      }
    }
  }
  if (nameText && shown && index < static_cast<int>(names.size())) nameText->SetText(names[index]);
}

int VehicleSelection::StoredOpenVehicle() const {
  const int stored = ReadStoredIndex(PrefKeys::CurrentVehicle, vehicleCount());
  // Vehicle 0 counts as open without a saved flag; a stored vehicle that is still locked falls
  // back to it.
  return stored == 0 || PlayerPrefs::GetInt(PrefKeys::VehicleUnlocked(stored)) != 0 ? stored : 0;
}

void VehicleSelection::JumpTo(int index) {
  // The row moves opposite to the index: vehicle 3 stands 60 units along it, so the row goes to x
  // = -60. Setting the target and the actual position together leaves Update nothing to glide.
  pos.x = -kSpacing * static_cast<float>(index);
  if (objpar) {
    engine::Vector3 p = objpar->transform().localPosition();
    p.x = pos.x;
    objpar->transform().SetLocalPosition(p);
  }
}

void VehicleSelection::OnEnable() {
  // The garage opens on the vehicle the player drives, so Continue keeps it.
  openedOn_ = StoredOpenVehicle();
  currentVehicle = openedOn_;
  SetGarageVehicle();
  selectvehicle = false;
  coins = PlayerPrefs::GetInt(PrefKeys::Coins);
  ShowCoins();
  PlayerPrefs::SetInt(PrefKeys::CarSelectionPanel, 1);

  SetActive(allcars, true);
  Show(currentVehicle, true);
  JumpTo(currentVehicle);

  const int c = PlayerPrefs::GetInt(PrefKeys::WatchAdCount);
  // Starting from 0, the fifth opening brings the stored counter to 5; it is then reset to 0 while
  // count keeps the 5 for this visit.
  PlayerPrefs::SetInt(PrefKeys::WatchAdCount, c >= 5 ? 5 : c + 1);
  count = PlayerPrefs::GetInt(PrefKeys::WatchAdCount);
  vehiclesUnlocked.assign(prices.size(), false);
  if (count == 5) {
    PlayerPrefs::SetInt(PrefKeys::WatchAdCount, 0);
    VehicleOffer();
  }
  for (int i = 0; i < vehicleCount(); ++i) {
    vehiclesUnlocked[i] = PlayerPrefs::GetInt(PrefKeys::VehicleUnlocked(i)) != 0;
  }
  if (!vehiclesUnlocked.empty()) vehiclesUnlocked[0] = true;
  // Runs after the offer, which may have changed currentVehicle, and after the unlock list is
  // filled, since the buttons depend on both.
  LockDisplay();
  SetActive(perivous, currentVehicle > 0);
  SetActive(next, currentVehicle < vehicleCount() - 1);
}

void VehicleSelection::VehicleOffer() {
  const int d = OfferedVehicle();
  if (d >= 0) {
    SetActive(Selectionpanel, false);
    SetActive(watchvideopanelpanel, true);
    Show(currentVehicle, false);
    // Only the target moves here, so the row glides to the offered vehicle instead of jumping as
    // in JumpTo.
    pos.x = -kSpacing * static_cast<float>(d);
    currentVehicle = d;
    SetGarageVehicle();
    Show(d, true);
  } else {
    SetActive(watchvideopanelpanel, false);
    SetActive(Selectionpanel, true);
  }
}

void VehicleSelection::LockDisplay() {
  // An index beyond the unlock list counts as locked.
  const bool open = currentVehicle >= 0 &&
                    currentVehicle < static_cast<int>(vehiclesUnlocked.size()) &&
                    vehiclesUnlocked[currentVehicle];
  SetActive(selectButton, open);
  SetActive(selectButton1, open);
  SetActive(buyButton, !open);
  if (!open && priceText && currentVehicle < vehicleCount()) {
    priceText->SetText("BUY : " + std::to_string(prices[currentVehicle]));
  }
}

void VehicleSelection::Update() {
  const auto approach = [](const engine::Handle<engine::Image>& bar, float target) {
    // Closes 5% of the remaining gap per frame: from 0 toward 0.8 the bar reads 0.04, then 0.078.
    if (bar) bar->SetFillAmount(bar->fillAmount() + (target - bar->fillAmount()) * 0.05f);
  };
  approach(raceFillBar, At(race, currentVehicle));
  approach(brakeFillBar, At(brake, currentVehicle));
  approach(handlingFillBar, At(handling, currentVehicle));

  SelectionCamMovemoment* turntable =
      camer ? camer->GetComponent<SelectionCamMovemoment>() : nullptr;
  const bool inRange = currentVehicle >= 0 && currentVehicle < static_cast<int>(vehicles.size());
  engine::GameObject* model = inRange ? vehicles[currentVehicle].get() : nullptr;
  const auto figure = [this](bool shown) {
    if (currentVehicle >= 0 && currentVehicle < static_cast<int>(character.size())) {
      SetActive(character[currentVehicle], shown);
    }
  };
  // While customizing, the turntable takes over the model. The early return stops the row glide
  // and the automatic spin, which would otherwise turn the model as well.
  if (GlobalConstant::customizationpanel) {
    figure(false);
    if (turntable) {
      if (model) turntable->vehicleRoot = &model->transform();
      turntable->SetEnabled(true);
    }
    return;
  }
  figure(true);
  if (turntable) turntable->SetEnabled(false);
  if (objpar) {
    engine::Transform& row = objpar->transform();
    const engine::Vector3 from = row.localPosition();
    // Covers a fifth of the remaining distance per frame: from 0 toward -20 the row passes -4,
    // then -7.2. The target's y and z are 0, so those axes ease to 0 too.
    row.SetLocalPosition(from + (engine::Vector3{pos.x, 0.0f, 0.0f} - from) * 0.2f);
  }
  if (model) model->transform().Rotate(engine::Vector3::up(), 1.0f);
}

void VehicleSelection::Next() {
  SoundManager::Click();
  if (currentVehicle >= vehicleCount() - 1) return;
  pos.x -= kSpacing;
  Show(currentVehicle, false);
  ++currentVehicle;
  SetGarageVehicle();
  Show(currentVehicle, true);
  if (movingsound) movingsound->Play();
  if (currentVehicle < vehicleCount() - 1) {
    SetActive(perivous, true);
  } else {
    SetActive(next, false);
  }
  LockDisplay();
  SetActive(hand, false);
}

void VehicleSelection::Previous() {
  SoundManager::Click();
  if (currentVehicle < 1) return;
  pos.x += kSpacing;
  Show(currentVehicle, false);
  --currentVehicle;
  SetGarageVehicle();
  Show(currentVehicle, true);
  if (movingsound) movingsound->Play();
  if (currentVehicle == 0) {
    SetActive(perivous, false);
  } else {
    SetActive(next, true);
  }
  LockDisplay();
}

// Shared by the coin purchase and the video grant. The list updates this visit's buttons, and the
// saved flag is what later openings read.
void VehicleSelection::Unlock(int index) {
  if (index >= 0 && index < static_cast<int>(vehiclesUnlocked.size())) {
    vehiclesUnlocked[index] = true;
  }
  PlayerPrefs::SetInt(PrefKeys::VehicleUnlocked(index), 1);
  // Unlocking vehicle 2 also makes achievement 2 available, unless it was already claimed.
  if (index == 2 && PlayerPrefs::GetInt(PrefKeys::AchievementClaimed(2)) == 0) {
    PlayerPrefs::SetInt(PrefKeys::AchievementAvailable(2), 1);
  }
}

void VehicleSelection::BuyVehicle() {
  SoundManager::Click();
  coins = CoinBalance();
  if (currentVehicle < 0 || currentVehicle >= vehicleCount()) return;
  const bool owned = currentVehicle < static_cast<int>(vehiclesUnlocked.size()) &&
                     vehiclesUnlocked[currentVehicle];
  const int index = currentVehicle;
  // The unlock is handed over as a callback, with the index copied so that it applies to the
  // vehicle whose price was passed.
  if (BuyWithCoins(prices[index], owned, [this, index] { Unlock(index); }) ==
      Purchase::TooFewCoins) {
    // Said first: a store that opens unannounced looks like a buy button that did nothing.
    SetActive(notEnoughCashPanel, true);
    return;
  }
  coins = CoinBalance();
  ShowCoins();
  LockDisplay();
}

void VehicleSelection::watchvideoadtounlock() {
  // This pair of flags is set the opposite way in BuyCoinPack1. Nothing is unlocked here; that
  // waits for the handler registered under the same code.
  PlayerPrefs::SetInt(PrefKeys::WatchAdVehicle, 1);
  PlayerPrefs::SetInt(PrefKeys::WatchAd, 0);
  RewardedAdsController::Request(RewardedAdCode::kGarageVehicle);
}

void VehicleSelection::BuyCoinPack1() {
  PlayerPrefs::SetInt(PrefKeys::WatchAd, 1);
  PlayerPrefs::SetInt(PrefKeys::WatchAdVehicle, 0);
  RewardedAdsController::Request(RewardedAdCode::kGarageCoins);
}

void VehicleSelection::RewardUser() {
  coins = GrantCoins(kCoinReward);
  ShowCoins();
  RewardedGrantVolume();
}

void VehicleSelection::BuyVehicleWatchVideoad() {
  // Unlocks whatever is current when the grant arrives, so currentVehicle must still be the
  // offered vehicle that VehicleOffer selected.
  Unlock(currentVehicle);
  if (extra.size() >= 4) {
    SetActive(extra[0], true);
    SetActive(extra[1], true);
    SetActive(extra[2], false);
    SetActive(extra[3], false);
  }
  SetActive(watchvideoadunlock, false);
  SetActive(perivous, true);
  LockDisplay();
  RewardedGrantVolume();
}

void VehicleSelection::Continue1() {
  SetActive(watchvideopanelpanel, false);
  SetActive(Selectionpanel, true);
  SoundManager::Click();
}

void VehicleSelection::backselection1() {
  Show(currentVehicle, false);
  const int d = OfferedVehicle();
  // With nothing left to offer, the vehicle on show stays; otherwise the panel returns to the one
  // this visit opened on.
  if (d < 0) {
    Show(currentVehicle, true);
  } else {
    currentVehicle = openedOn_;
    SetGarageVehicle();
    pos.x = -kSpacing * static_cast<float>(openedOn_);
    Show(openedOn_, true);
  }
  SetActive(watchvideopanelpanel, false);
  SetActive(Selectionpanel, true);
  SetActive(perivous, currentVehicle > 0);
  SetActive(next, currentVehicle < vehicleCount() - 1);
  LockDisplay();
  SoundManager::Click();
}

void VehicleSelection::Continue() {
  // Must be set before the object is deactivated: OnDisable resets currentVehicle to 0 without it,
  // and the store at the end would then save vehicle 0.
  selectvehicle = true;
  gameObject().SetActive(false);
  if (PlayerPrefs::GetInt(PrefKeys::Tutorial) == 0 && Tutorial.size() >= 2) {
    SetActive(Tutorial[0], false);
    SetActive(Tutorial[1], true);
  }
  const int mode = StoredMode();
  if (mode == 3) {
    SetActive(MultiplayerSelectionPanel, true);
  } else if (mode == 1) {
    SetActive(loadiongpanel, true);
    engine::SceneManager::LoadSceneAsync(2);
  } else {
    SetActive(modeSelectionPanel, true);
  }
  SoundManager::Click();
  // No other method here writes this key, so browsing and leaving through Back keeps the earlier
  // choice.
  PlayerPrefs::SetInt(PrefKeys::CurrentVehicle, currentVehicle);
}

void VehicleSelection::SelectVehicle(int i) {
  for (const auto& image : vehiclesChidImages) SetActive(image, false);
  if (i >= 0 && i < static_cast<int>(vehiclesChidImages.size())) {
    SetActive(vehiclesChidImages[i], true);
  }
  currentVehicle = i;
  SetGarageVehicle();
  if (vehicleImage && i >= 0 && i < static_cast<int>(vehicleSprites.size())) {
    vehicleImage->SetSprite(vehicleSprites[i]);
  }
  LockDisplay();
  SoundManager::Click();
}

void VehicleSelection::customization() {
  SetActive(custompanel, true);
  // Scaled to nothing rather than deactivated, so Update keeps driving the turntable and OnDisable
  // does not hide the vehicle being customized.
  transform().SetLocalScale(engine::Vector3::zero());
}

void VehicleSelection::OpenStore() {
  SetActive(storePanel, true);
  SoundManager::Click();
}

void VehicleSelection::Back() {
  PlayerPrefs::SetInt(PrefKeys::CarSelectionPanel, 0);
  gameObject().SetActive(false);
  SetActive(mainPanel, true);
  SoundManager::Click();
}

void VehicleSelection::CloseNotEnoughCashPanel() {
  SetActive(notEnoughCashPanel, false);
  SoundManager::Click();
}

void VehicleSelection::GetCoins() {
  SetActive(notEnoughCashPanel, false);
  SetActive(inapppanel, true);
  SetActive(coinsbar, false);
  SoundManager::Click();
}

void VehicleSelection::OnDisable() {
  Show(currentVehicle, false);
  if (currentVehicle >= 0 && currentVehicle < static_cast<int>(character.size())) {
    SetActive(character[currentVehicle], false);
  }
  SetActive(buyButton, false);
  SetActive(next, true);
  SetActive(perivous, false);
  SetActive(selectButton, true);
  SetActive(selectButton1, true);
  // After Continue the index must survive, because that method still has to store it.
  if (!selectvehicle) {
    currentVehicle = 0;
  }
  if (objpar) {
    engine::Vector3 p = objpar->transform().localPosition();
    p.x = 0.0f;
    objpar->transform().SetLocalPosition(p);
  }
  pos.x = 0.0f;
}

}  // namespace game

/*
 * Runs the garage's customization screens: it switches panels, sells upgrade levels for coins and
 * feeds the speed, brake and handling readouts. The upgrade buttons share one path: Upgrade finds
 * its category in a table of member pointers, Buy settles the price, and a bought level refreshes
 * its row, the specs and the coin count. SetVehicleSpecs only sets targets, and Update moves the
 * shown numbers towards them. The vehicle worked on comes from DatabaseManager's current index,
 * and work on it is skipped when that index has no vehicle.
 */
#include "garage/CustomizationManager.h"

#include <algorithm>
#include <cmath>

#include "common/DatabaseManager.h"
#include "common/PrefKeys.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "garage/VehicleInfo.h"
#include "services/SoundManager.h"

namespace game {

/// One upgrade category: where its level lives and what shows it.
struct CustomizationManager::Category {
  // These are pointers to members, not values, so one shared table serves whichever vehicle is
  // current: each is resolved against its PlayerData, its VehicleInfo or this manager at the time
  // of use.
  int PlayerData::*level;
  void (VehicleInfo::*raise)();
  engine::Handle<engine::Text> CustomizationManager::*levelText;
  engine::Handle<engine::Text> CustomizationManager::*priceText;
  engine::Handle<engine::Image> CustomizationManager::*bar;
  int CustomizationManager::*basePrice;
  engine::Handle<engine::Animator> CustomizationManager::*animator;  // null: none plays
};

// The row order is the category number that UpgradeEngine to UpgradeNitro pass, 0 to 5, so rows
// and callers must change together.
const CustomizationManager::Category& CustomizationManager::CategoryAt(int c) const {
  using M = CustomizationManager;
  static const Category table[kCategories] = {
      {&PlayerData::currentEngine, &VehicleInfo::UpgradeEngine, &M::engineLevelText,
       &M::enginePriceText, &M::engineLevelFillBar, &M::engineBasePrice, &M::engineAnimator},
      {&PlayerData::currentTurbo, &VehicleInfo::UpgradeTurbo, &M::turboLevelText,
       &M::turboPriceText, &M::turboLevelFillBar, &M::turboBasePrice, &M::turboAnimator},
      {&PlayerData::currentTires, &VehicleInfo::UpgradeTires, &M::tiresLevelText,
       &M::tiresPriceText, &M::tiresLevelFillBar, &M::tiresBasePrice, &M::wheelsAnimator},
      {&PlayerData::currentTransmission, &VehicleInfo::UpgradeTransmission,
       &M::transmissionLevelText, &M::transmissionPriceText, &M::transmissionLevelFillBar,
       &M::transmissionBasePrice, &M::transmissionAnimator},
      {&PlayerData::currentSuspension, &VehicleInfo::UpgradeSuspension, &M::suspensionLevelText,
       &M::suspensionPriceText, &M::suspensionLevelFillBar, &M::suspensionBasePrice, nullptr},
      {&PlayerData::currentNitro, &VehicleInfo::UpgradeNitro, &M::nitroLevelText,
       &M::nitroPriceText, &M::nitroLevelFillBar, &M::nitroBasePrice, &M::nitroAnimator},
  };
  // An out-of-range number gets the nearest row instead of reading past the table: -1 gives the
  // engine.
  return table[std::clamp(c, 0, kCategories - 1)];
}

Purchase CustomizationManager::Buy(int price, bool owned,
                                   const engine::Handle<engine::GameObject>& confirmation,
                                   const std::function<void()>& unlock) {
  // The coins are taken and `unlock` has run by the time this returns. The confirmation then
  // closes whatever the outcome, and only a lack of coins opens the other panel.
  const Purchase result = BuyWithCoins(price, owned, unlock);
  SetActive(confirmation, false);
  if (result == Purchase::TooFewCoins) SetActive(notEnoughCashPanel, true);
  return result;
}

// Without a DatabaseManager the first vehicle is used. The result is null for an index outside the
// list or an empty handle, so callers must check it.
VehicleInfo* CustomizationManager::CurrentInfo() const {
  const int v = DatabaseManager::instance ? DatabaseManager::instance->currentVehicle : 0;
  if (v < 0 || v >= static_cast<int>(vehiclesInfo.size())) return nullptr;
  return vehiclesInfo[v].get();
}

void CustomizationManager::Awake() {
  instance = this;
  if (VehicleInfo* info = CurrentInfo()) info->gameObject().SetActive(true);
}

void CustomizationManager::OnDestroy() {
  // A newer manager may have taken over `instance`; destroying this one must not clear that.
  if (instance == this) instance = nullptr;
}

void CustomizationManager::Update() {
  // Moves by at most 1 per frame and never overshoots: from 40 towards 42.5 it shows 41, 42, then
  // 42.5. It works downwards the same way.
  const auto approach = [](float& shown, float target) {
    shown = shown < target ? std::min(shown + 1.0f, target) : std::max(shown - 1.0f, target);
  };
  approach(speedFillBarAmount, speedFillAmount);
  approach(brakeFillBarAmount, brakeFillAmount);
  approach(handlingFillBarAmount, handlingFillAmount);
  const auto show = [this](const engine::Handle<engine::Text>& text, float value) {
    // The cast cuts off the fraction, so 42.5 reads as 42 while the bar below keeps the exact
    // value.
    SetText(text, std::to_string(static_cast<int>(value)) + percentage);
  };
  show(speedFillBarText, speedFillBarAmount);
  show(brakeFillBarText, brakeFillBarAmount);
  show(handlingFillBarText, handlingFillBarAmount);
  // The readout bars follow the numbers on a 0–100 scale.
  for (auto [bar, value] :
       {std::pair{&speedFillBar, speedFillBarAmount}, std::pair{&brakeFillBar, brakeFillBarAmount},
        std::pair{&handlingFillBar, handlingFillBarAmount}}) {
    if (*bar) (*bar)->SetFillAmount(value / 100.0f);
  }
}

void CustomizationManager::OpenMainCustomizationPanel() {
  SetActive(mainCustomizationPanel, true);
  SetActive(previousPanel, false);
  SetActive(specsBar, false);
}

void CustomizationManager::CloseMainCustomizationPanel() {
  SetActive(mainCustomizationPanel, false);
  // Brought back through its scale, not SetActive: the UI layout leaves out anything scaled to
  // zero.
  if (garagePanel) garagePanel->transform().SetLocalScale(engine::Vector3::one());
  SoundManager::Click();
}

void CustomizationManager::ShowCategory(int c, int level) {
  const Category& cat = CategoryAt(c);
  // The price of the next level grows with the current one: at a base price of 500, level 3 shows
  // 1500. Upgrade charges by the same formula, so change both together.
  const int price = level * this->*cat.basePrice;
  SetText(this->*cat.priceText, level >= maxLevels ? "Max" : std::to_string(price));
  SetText(this->*cat.levelText, std::to_string(level));
  // A fraction of the way to the top level, so the bar fills as the player upgrades.
  if (const auto& bar = this->*cat.bar) {
    // Both sides are cast to float because integer division would give 0 for every level below the
    // top: 2 of 5 must give 0.4.
    bar->SetFillAmount(static_cast<float>(level) / static_cast<float>(maxLevels));
  }
}

void CustomizationManager::OpenUpgradesPanel() {
  SetActive(upgradesPanel, true);
  SetActive(previousPanel, false);
  // Without a vehicle the rows keep their old texts and bars; the panel still opens.
  if (VehicleInfo* info = CurrentInfo()) {
    for (int c = 0; c < kCategories; ++c) ShowCategory(c, info->playerData.*CategoryAt(c).level);
  }
  SetVehicleSpecs();
  SetText(coinsText, std::to_string(CoinBalance()));
  SoundManager::Click();
}

void CustomizationManager::CloseUpgradesPanel() {
  SetActive(upgradesPanel, false);
  SetActive(previousPanel, true);
  SoundManager::Click();
}

void CustomizationManager::Upgrade(int c) {
  VehicleInfo* info = CurrentInfo();
  if (!info) return;
  const Category& cat = CategoryAt(c);
  // Read before the purchase raises it. The row is later shown at level + 1, which counts on
  // `raise` adding exactly one.
  const int level = info->playerData.*cat.level;
  // The top level is owned for good: nothing more to buy.
  const Purchase result = Buy(level * this->*cat.basePrice, level >= maxLevels, nullptr,
                              [info, &cat] { (info->*cat.raise)(); });
  // At the top level Buy reports the item as owned and takes no coins, so only the price label
  // needs settling.
  if (result == Purchase::AlreadyOwned) SetText(this->*cat.priceText, "Max");
  // Both refusals end here; for too few coins, Buy has already opened its panel.
  if (result != Purchase::Bought) return;
  ShowCategory(c, level + 1);
  // Reads the levels from playerData, so it has to follow the purchase.
  SetVehicleSpecs();
  // Two separate checks: the row may name no animator, as suspension does, and a named one may be
  // an empty handle. Using the null member pointer would be undefined behaviour.
  if (cat.animator) {
    if (const auto& animator = this->*cat.animator) animator->SetTrigger("anim");
  }
  SetText(coinsText, std::to_string(CoinBalance()));
  SoundManager::Click();
}

void CustomizationManager::UpgradeEngine() {
  Upgrade(0);
}
void CustomizationManager::UpgradeTurbo() {
  Upgrade(1);
}
void CustomizationManager::UpgradeTires() {
  Upgrade(2);
}
void CustomizationManager::UpgradeTransmission() {
  Upgrade(3);
}
void CustomizationManager::UpgradeSuspension() {
  Upgrade(4);
}
void CustomizationManager::UpgradeNitro() {
  Upgrade(5);
}

void CustomizationManager::SetVehicleSpecs() {
  const int v = DatabaseManager::instance ? DatabaseManager::instance->currentVehicle : 0;
  VehicleInfo* info = CurrentInfo();
  // CurrentInfo has already refused a negative index. The specs list can be shorter than the
  // vehicle list, and then the old targets stay.
  if (!info || v >= static_cast<int>(vehicleSpecification.vehicleSpecs.size())) return;
  const VehicleSpecs& s = vehicleSpecification.vehicleSpecs[v];
  const PlayerData& d = info->playerData;
  // Each level adds one point: a base speed of 60 with engine 3, turbo 2 and nitro 1 gives 66.
  // Tires count double for braking and once for handling; suspension changes none of the three.
  speedFillAmount = s.speed + static_cast<float>(d.currentEngine + d.currentTurbo + d.currentNitro);
  brakeFillAmount = s.brake + 2.0f * static_cast<float>(d.currentTires);
  handlingFillAmount = s.handling + static_cast<float>(d.currentTires + d.currentTransmission);
}

void CustomizationManager::OpenRimsPanel() {
  SetActive(rimsPanel, true);
  SetActive(mainCustomizationPanel, false);
  SoundManager::Click();
}
void CustomizationManager::CloseRimsPanel() {
  SetActive(rimsPanel, false);
  SetActive(mainCustomizationPanel, true);
  SoundManager::Click();
}
void CustomizationManager::OpenPaintPanel() {
  SetActive(bodyPaintPanel, true);
  SetActive(mainCustomizationPanel, false);
  // Goes straight to the colour panel with the whole body selected.
  paintType = PaintType::FullBody;
  SoundManager::Click();
}
void CustomizationManager::ClosePaintPanel() {
  SetActive(paintPanel, false);
  SetActive(mainCustomizationPanel, true);
  SoundManager::Click();
}
// Parts 1 to 3 are cast straight to PaintType, so its values must keep matching the buttons'
// numbers. They hide the paint panel, while 4, the window, hides the main panel. Other numbers
// keep the last paint type and still open the colour panel.
void CustomizationManager::OpenBodyPaintPanel(int i) {
  if (i >= 1 && i <= 3) {
    paintType = static_cast<PaintType>(i);
    SetActive(paintPanel, false);
  } else if (i == 4) {
    paintType = PaintType::Window;
    SetActive(mainCustomizationPanel, false);
  }
  SetActive(bodyPaintPanel, true);
  SoundManager::Click();
}
void CustomizationManager::CloseBodyPaintPanel() {
  SetActive(bodyPaintPanel, false);
  SetActive(mainCustomizationPanel, true);
  SoundManager::Click();
}
void CustomizationManager::OpenTuningStancePanel() {
  SetActive(tuningStancePanel, true);
  SetActive(mainCustomizationPanel, false);
  SoundManager::Click();
}
void CustomizationManager::CloseTuningStancePanel() {
  SetActive(tuningStancePanel, false);
  SetActive(mainCustomizationPanel, true);
  SoundManager::Click();
}
void CustomizationManager::OpenVinylsPanel() {
  // Opens the selection panel directly, with whichever vinyl type was last set.
  SetActive(vinylSelectionPanel, true);
  SetActive(mainCustomizationPanel, false);
  SoundManager::Click();
}
void CustomizationManager::CloseVinylsPanel() {
  SetActive(vinylsPanel, false);
  SetActive(mainCustomizationPanel, true);
  // Resets the choice, so the next visit starts from Colorful.
  vinylType = VinylType::Colorful;
  SoundManager::Click();
}
void CustomizationManager::OpenVinylSelectionPanel(int i) {
  // The cast relies on VinylType's values matching 1 to 3; another number keeps the current type.
  if (i >= 1 && i <= 3) vinylType = static_cast<VinylType>(i);
  SetActive(vinylsPanel, false);
  SetActive(vinylSelectionPanel, true);
}
void CustomizationManager::CloseVinylSelectionPanel() {
  SetActive(mainCustomizationPanel, true);
  SetActive(vinylSelectionPanel, false);
}
void CustomizationManager::OpenLEDPanel() {
  SetActive(ledLightsPanel, true);
  SetActive(mainCustomizationPanel, false);
  SoundManager::Click();
}
void CustomizationManager::CloseLEDPanel() {
  SetActive(ledLightsPanel, false);
  SetActive(mainCustomizationPanel, true);
  SoundManager::Click();
}

// Like the other Apply methods below, this hands the work to the current vehicle and does nothing
// without one. No coins are taken here.
void CustomizationManager::ApplyRim(int selectedRim) {
  if (VehicleInfo* info = CurrentInfo()) info->ApplyRim(selectedRim);
}
void CustomizationManager::ApplyPaint() {
  if (VehicleInfo* info = CurrentInfo()) info->ApplyPaint();
}
void CustomizationManager::ApplyTuning() {
  if (VehicleInfo* info = CurrentInfo()) info->ApplyTuning();
}
void CustomizationManager::ApplyVinyl(int type, int texture) {
  if (VehicleInfo* info = CurrentInfo()) info->ApplyVinyl(type, texture);
}
void CustomizationManager::ApplyLEDLight() {
  if (VehicleInfo* info = CurrentInfo()) info->ApplyLEDLight();
}

}  // namespace game

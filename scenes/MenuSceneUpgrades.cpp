/*
 * Builds the garage's upgrades panel: a box of rows, each with a level bar, a level number and a
 * buy button, and a smaller box of readout bars. Little is decided here: the code creates widgets,
 * stores them in fields of the CustomizationManager and makes the buttons call that manager back.
 * Tables of pointers to members drive both boxes, so one loop body serves all the rows of a box.
 * Last, the base prices are copied from the garage data into the manager.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "garage/CustomizationManager.h"
#include "garage/GarageData.h"
#include "scenes/MenuSceneParts.h"
#include "scenes/widgets/MenuSceneWidgets.h"

namespace game::menu {

using engine::GameObject;
using engine::Handle;
using engine::Transform;
namespace palette = engine::UiPalette;

void BuildUpgradesPanel(CustomizationManager& m, Transform& canvas, const GarageData& data) {
  GameObject& panel = FullScreen(canvas, "UpgradesPanel", false);
  CoinBar(panel.transform(), "UpgradesCoinsBar", "UpgradesCoinsText");
  m.upgradesPanel = panel;
  // The button callbacks keep this handle instead of the reference and test it at click time, so a
  // click does nothing once the handle is empty.
  const Handle<CustomizationManager> h(m);
  engine::Image& box =
      Panel(panel.transform(), "UpgradesBox", {760.0f, 540.0f}, {0.0f, 0.0f}, {24.0f, 16.0f});
  Label(box.transform(), "UpgradesTitle", "UPGRADES", 40, {0.5f, 1.0f}, {0.0f, -10.0f},
        {700.0f, 56.0f}, palette::kText, true);
  // Pointers to members let a row say which manager field to fill and which method to call without
  // naming a particular manager.
  struct Row {
    const char* name;
    const char* caption;
    engine::Handle<engine::Text> CustomizationManager::*level;
    engine::Handle<engine::Text> CustomizationManager::*price;
    engine::Handle<engine::Image> CustomizationManager::*bar;
    void (CustomizationManager::*upgrade)();
  };
  using M = CustomizationManager;
  // The name goes into widget names, while the caption is what the player reads, so Transmission
  // shows as GEARBOX.
  const Row rows[] = {
      {"Engine", "ENGINE", &M::engineLevelText, &M::enginePriceText, &M::engineLevelFillBar,
       &M::UpgradeEngine},
      {"Turbo", "TURBO", &M::turboLevelText, &M::turboPriceText, &M::turboLevelFillBar,
       &M::UpgradeTurbo},
      {"Tires", "TIRES", &M::tiresLevelText, &M::tiresPriceText, &M::tiresLevelFillBar,
       &M::UpgradeTires},
      {"Transmission", "GEARBOX", &M::transmissionLevelText, &M::transmissionPriceText,
       &M::transmissionLevelFillBar, &M::UpgradeTransmission},
      {"Suspension", "SHOCKS", &M::suspensionLevelText, &M::suspensionPriceText,
       &M::suspensionLevelFillBar, &M::UpgradeSuspension},
      {"Nitro", "NITRO", &M::nitroLevelText, &M::nitroPriceText, &M::nitroLevelFillBar,
       &M::UpgradeNitro},
  };
  // Rows step down by 76 from here, so the sixth sits at -80 - 5 * 76 = -460 in a box 540 high.
  // Another row would need a taller box or a smaller step.
  float y = -80.0f;
  for (const Row& r : rows) {
    Transform& b = box.transform();
    m.*r.bar = Bar(b, std::string(r.name) + "LevelFillBar", r.caption, {20.0f, y - 20.0f}, 250.0f,
                   palette::kPositive);
    m.*r.level = Label(b, std::string(r.name) + "LevelText", "1", 34, {0.0f, 1.0f},
                       {430.0f, y - 4.0f}, {70.0f, 56.0f}, palette::kText, true);
    // Copied so that the callback holds the method pointer itself. Capturing r would tie it to the
    // local table, which is gone when this function returns.
    const auto upgrade = r.upgrade;
    engine::Button& buy =
        ActionButton(b, std::string("Upgrade") + r.name, "0", {0.0f, 1.0f}, {510.0f, y},
                     {220.0f, 64.0f}, palette::kAccent, [h, upgrade] {
                       if (h) (h.get()->*upgrade)();
                     });
    // The price is the button's own label, so it can only be fetched once the button exists.
    m.*r.price = buy.GetComponentInChildren<engine::Text>(true);
    (m.*r.price)->SetColor(palette::kTextDark);
    y -= 76.0f;
  }
  engine::Image& specs =
      Panel(panel.transform(), "ReadoutsBox", {460.0f, 260.0f}, {1.0f, 0.5f}, {-24.0f, 60.0f});
  const struct {
    const char* name;
    const char* caption;
    engine::Handle<engine::Text> CustomizationManager::*text;
    engine::Handle<engine::Image> CustomizationManager::*bar;
  } readouts[] = {{"SpeedReadout", "SPEED", &M::speedFillBarText, &M::speedFillBar},
                  {"BrakeReadout", "BRAKE", &M::brakeFillBarText, &M::brakeFillBar},
                  {"HandlingReadout", "HANDLING", &M::handlingFillBarText, &M::handlingFillBar}};
  // Starts again for the second box, whose rows land at -30, -106 and -182.
  y = -30.0f;
  for (const auto& r : readouts) {
    m.*r.bar = Bar(specs.transform(), r.name, r.caption, {20.0f, y}, 150.0f, palette::kPrimary);
    m.*r.text = Label(specs.transform(), std::string(r.name) + "Text", "0 %", 34, {0.0f, 1.0f},
                      {330.0f, y + 14.0f}, {120.0f, 50.0f}, palette::kText, true);
    y -= 76.0f;
  }
  engine::FocusScope::MarkCancel(ActionButton(panel.transform(), "UpgradesBack", "Back",
                                              {1.0f, 0.0f}, {-24.0f, 30.0f}, {200.0f, 76.0f},
                                              palette::kPanelLight, [h] {
                                                if (h) h->CloseUpgradesPanel();
                                              }));
  // Must keep the order of upgradeBasePrices, with one pointer per category: index 2 of the data
  // goes to tiresBasePrice.
  int* prices[] = {&m.engineBasePrice,       &m.turboBasePrice,      &m.tiresBasePrice,
                   &m.transmissionBasePrice, &m.suspensionBasePrice, &m.nitroBasePrice};
  for (int c = 0; c < CustomizationManager::kCategories; ++c)
    *prices[c] = data.upgradeBasePrices[c];
}

}  // namespace game::menu

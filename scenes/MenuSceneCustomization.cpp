#include <string>

#include "ads/RewardedOffer.h"
#include "common/DatabaseManager.h"
#include "common/PrefKeys.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "garage/BodyPaintPanel.h"
#include "garage/CameraRotate.h"
#include "garage/CustomizationManager.h"
#include "garage/GarageArt.h"
#include "garage/GarageData.h"
#include "garage/LEDLightPanel.h"
#include "garage/RimsPanel.h"
#include "garage/TuningStancePanel.h"
#include "garage/VehicleInfo.h"
#include "garage/VehicleSelection.h"
#include "garage/VinylSelectionPanel.h"
#include "scenes/MenuSceneParts.h"
#include "scenes/MenuSceneWidgets.h"
#include "vehicles/VehiclePrefabs.h"
#include "vehicles/VehicleRatings.h"

namespace game::menu {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Handle;
using engine::Transform;
using engine::UiFactory;
using engine::Vector2;
namespace palette = engine::UiPalette;

/// A bottom-left box holding a sub-panel's controls.
engine::Image& Dock(Transform& panel, const std::string& name, const std::string& title,
                    Vector2 size) {
  engine::Image& dock = Panel(panel, name + "Dock", size, {0.0f, 0.0f}, {24.0f, 24.0f});
  Label(dock.transform(), name + "Title", title, 36, {0.5f, 1.0f}, {0.0f, -12.0f},
        {size.x - 40.0f, 50.0f}, palette::kText, true);
  return dock;
}

/// "Buy for N coins?" with Yes and No; hidden until its buy button opens it.
GameObject& Confirm(Transform& parent, const std::string& name, int price,
                    std::function<void()> yes, std::function<void()> no) {
  engine::Image& box = Popup(parent, name, {560.0f, 260.0f});
  GameObject& panel = box.transform().parent()->gameObject();
  Label(box.transform(), name + "Text", "Buy for " + std::to_string(price) + " coins?", 34,
        {0.5f, 1.0f}, {0.0f, -40.0f}, {520.0f, 60.0f}, palette::kText, true);
  ActionButton(box.transform(), name + "Yes", "YES", {0.5f, 0.0f}, {-130.0f, 30.0f},
               {220.0f, 80.0f}, palette::kPositive, std::move(yes));
  engine::FocusScope::MarkCancel(ActionButton(box.transform(), name + "No", "NO", {0.5f, 0.0f},
                                              {130.0f, 30.0f}, {220.0f, 80.0f},
                                              palette::kPanelLight, std::move(no)));
  panel.SetActive(false);
  return panel;
}

/// "Watch the video to unlock" while the rewarded video plays; the grant closes it.
GameObject& Waiting(Transform& parent, const std::string& name) {
  engine::Image& box = Popup(parent, name, {560.0f, 220.0f});
  GameObject& panel = box.transform().parent()->gameObject();
  Label(box.transform(), name + "Text", "Unlocks after the video", 32, {0.5f, 1.0f}, {0.0f, -40.0f},
        {520.0f, 60.0f}, palette::kText, true);
  const Handle<GameObject> self(panel);
  engine::FocusScope::MarkCancel(ActionButton(box.transform(), name + "Close", "Close",
                                              {0.5f, 0.0f}, {0.0f, 24.0f}, {200.0f, 72.0f},
                                              palette::kPanelLight, [self] {
                                                if (self) self->SetActive(false);
                                              }));
  panel.SetActive(false);
  return panel;
}

/// A one-tile window over a vertical list of named tiles, 100 units per tile, moving up.
engine::RectTransform& TileList(Transform& parent, const std::string& name,
                                const std::string& prefix, int count, Vector2 at) {
  engine::ScrollRect& scroll =
      UiFactory::CreateScrollView(parent, name, {300.0f, 90.0f}, {300.0f, 100.0f * count});
  scroll.SetHorizontal(false);
  scroll.SetVertical(false);
  Place(scroll.gameObject(), {0.5f, 1.0f}, at, {300.0f, 90.0f});
  engine::RectTransform& content = *scroll.content();
  for (int i = 0; i < count; ++i) {
    engine::Image& tile = UiFactory::CreateImage(
        content.transform(), name + "Tile" + std::to_string(i), {}, palette::kPanelLight);
    tile.SetRaycastTarget(false);
    Place(tile.gameObject(), {0.5f, 1.0f}, {0.0f, -5.0f - 100.0f * i}, {290.0f, 80.0f});
    Label(tile.transform(), name + "TileText" + std::to_string(i),
          prefix + " " + std::to_string(i + 1), 34, {0.5f, 0.5f}, {0, 0}, {280.0f, 70.0f},
          palette::kAccent, true);
  }
  return content;
}

/// Take (owned), buy (coins, with a confirmation) and watch (video) in the same place.
struct TakeButtons {
  GameObject* select;
  GameObject* buy;
  GameObject* watch;
};
template <typename PanelT>
TakeButtons Takes(Transform& dock, const std::string& name, const Handle<PanelT>& panel,
                  const Handle<GameObject>& confirm, int price) {
  TakeButtons t;
  t.select = &ActionButton(dock, name + "Select", "TAKE", {0.5f, 0.0f}, {0.0f, 100.0f},
                           {300.0f, 76.0f}, palette::kPositive,
                           [panel] {
                             if (panel) panel->selectbtn();
                           })
                  .gameObject();
  t.buy = &ActionButton(dock, name + "Buy", "BUY " + std::to_string(price), {0.5f, 0.0f},
                        {0.0f, 100.0f}, {300.0f, 76.0f}, palette::kAccent,
                        [confirm] {
                          if (confirm) confirm->SetActive(true);
                        })
               .gameObject();
  t.watch = &HideWithoutAds(ActionButton(dock, name + "WatchVideo", "FREE (video)", {0.5f, 0.0f},
                                         {0.0f, 100.0f}, {300.0f, 76.0f}, palette::kPrimary,
                                         [panel] {
                                           if (panel) panel->WatchVideoadBtn();
                                         })
                                .gameObject());
  return t;
}

}  // namespace

void BuildCustomization(MenuRefs& refs, const GarageRow& row, CameraRotate& camera) {
  const GarageData& data = GarageData::Get();
  Transform& canvas = *refs.canvas;
  GameObject& managerObject = GameObject::Create("CustomizationManager");
  auto& m = managerObject.AddComponent<CustomizationManager>();
  const Handle<CustomizationManager> h(m);
  const Handle<CameraRotate> cam(camera);
  const auto preset = [cam](void (CameraRotate::*move)()) {
    if (cam) (cam.get()->*move)();
  };

  for (const auto& model : row.vehicles)
    m.vehiclesInfo.emplace_back(model->GetComponent<VehicleInfo>());
  for (int i = 0; i < kGarageVehicleCount; ++i) {
    // The readouts start from the same handling values as the garage's bars.
    const VehicleRatings r = RateVehicle(GarageVehicleSpec(i).def);
    m.vehicleSpecification.vehicleSpecs.push_back({RatingPercent(r.race), RatingPercent(r.handling),
                                                   RatingPercent(r.brake), data.Vehicle(i).price});
  }
  for (int d = 0; d < kVinylDesigns; ++d) {
    m.plainTextures.push_back(VinylTexture(1, d));
    m.colorfulTextures.push_back(VinylTexture(2, d));
    m.camouflageTextures.push_back(VinylTexture(3, d));
  }
  m.notEnoughCashPanel = refs.notEnoughCash;
  m.garagePanel = refs.garagePanel;

  // The hub.
  GameObject& hub = FullScreen(canvas, "CustomizationPanel", false);
  m.mainCustomizationPanel = hub;
  m.previousPanel = hub;
  refs.customization = hub;
  Label(hub.transform(), "CustomTitle", "CUSTOMIZE", 52, {0.5f, 1.0f}, {0.0f, -70.0f},
        {700.0f, 70.0f}, palette::kText, true);
  m.coinsText = CoinBar(hub.transform(), "CustomCoinsBar", "CustomCoinsText");
  const struct {
    const char* name;
    const char* label;
    Color color;
    void (CustomizationManager::*open)();
    void (CameraRotate::*view)();
  } tiles[] = {
      {"OpenUpgrades", "UPGRADES", palette::kPositive, &CustomizationManager::OpenUpgradesPanel,
       &CameraRotate::SetUpgradePos},
      {"OpenPaint", "PAINT", palette::kNegative, &CustomizationManager::OpenPaintPanel,
       &CameraRotate::SetBodyPaintPos},
      {"OpenRims", "RIMS", palette::kPrimary, &CustomizationManager::OpenRimsPanel,
       &CameraRotate::SetRimPos},
      {"OpenVinyls",
       "VINYLS",
       {0.62f, 0.36f, 0.90f, 1.0f},
       &CustomizationManager::OpenVinylsPanel,
       &CameraRotate::SetVinylsPos},
      {"OpenLED",
       "LED",
       {0.10f, 0.75f, 0.85f, 1.0f},
       &CustomizationManager::OpenLEDPanel,
       &CameraRotate::SetLEDPos},
      {"OpenStance", "STANCE", palette::kAccent, &CustomizationManager::OpenTuningStancePanel,
       &CameraRotate::SetTuningStancePos},
  };
  float x = -525.0f;
  for (const auto& t : tiles) {
    const auto open = t.open;
    const auto view = t.view;
    ActionButton(hub.transform(), t.name, t.label, {0.5f, 0.0f}, {x, 24.0f}, {190.0f, 96.0f},
                 t.color, [h, open, preset, view] {
                   if (h) (h.get()->*open)();
                   preset(view);
                 });
    x += 210.0f;
  }
  // The orbit camera works while the customization is open; closing it puts the showroom view
  // back.
  const engine::Vector3 homePosition = camera.transform().position();
  const engine::Quaternion homeRotation = camera.transform().rotation();
  engine::FocusScope::MarkCancel(
      ActionButton(hub.transform(), "CustomBack", "Back", {1.0f, 1.0f}, {-24.0f, -64.0f},
                   {200.0f, 76.0f}, palette::kPanelLight, [h, cam, homePosition, homeRotation] {
                     if (h) h->CloseMainCustomizationPanel();
                     if (!cam) return;
                     cam->SetEnabled(false);
                     cam->transform().SetPositionAndRotation(homePosition, homeRotation);
                     if (auto* lens = cam->GetComponent<engine::Camera>())
                       lens->SetFieldOfView(45.0f);
                   }));
  // Returning from a sub-panel puts the camera back on the whole vehicle.
  const auto backToHub = [preset] { preset(&CameraRotate::SetMianPos); };

  BuildUpgradesPanel(m, canvas, data);

  // Body paint.
  {
    GameObject& panel = FullScreen(canvas, "BodyPaintPanel", false);
    CoinBar(panel.transform(), "PaintCoinsBar", "PaintCoinsText");
    m.bodyPaintPanel = panel;
    auto& paint = panel.AddComponent<BodyPaintPanel>();
    const Handle<BodyPaintPanel> p(paint);
    engine::Image& dock = Dock(panel.transform(), "Paint", "BODY PAINT", {440.0f, 520.0f});
    paint.colorPicker = UiFactory::CreateColorPicker(dock.transform(), "PaintPicker");
    Place(paint.colorPicker->gameObject(), {0.5f, 1.0f}, {0.0f, -70.0f}, {380.0f, 250.0f});
    HideWithoutAds(ActionButton(dock.transform(), "PaintWatchVideo", "KEEP (video)", {0.5f, 0.0f},
                                {0.0f, 100.0f}, {300.0f, 76.0f}, palette::kPrimary,
                                [p] {
                                  if (p) p->WatchVideoAD();
                                })
                       .gameObject());
    engine::FocusScope::MarkCancel(ActionButton(dock.transform(), "PaintBack", "Back", {0.5f, 0.0f},
                                                {0.0f, 16.0f}, {200.0f, 70.0f},
                                                palette::kPanelLight, [p, backToHub] {
                                                  if (p) p->Back();
                                                  backToHub();
                                                }));
    paint.confirmationPanel = Waiting(panel.transform(), "PaintWaiting");
  }

  // Rims.
  {
    GameObject& panel = FullScreen(canvas, "RimsPanel", false);
    CoinBar(panel.transform(), "RimsCoinsBar", "RimsCoinsText");
    m.rimsPanel = panel;
    auto& rims = panel.AddComponent<RimsPanel>();
    const Handle<RimsPanel> r(rims);
    rims.upgradeCost = data.rimPrice;
    engine::Image& dock = Dock(panel.transform(), "Rim", "RIMS", {440.0f, 420.0f});
    rims.content = TileList(dock.transform(), "RimList", "RIM", kRimDesigns, {0.0f, -80.0f});
    ActionButton(dock.transform(), "RimPrevious", "<", {0.0f, 1.0f}, {20.0f, -80.0f},
                 {40.0f, 90.0f}, palette::kPanelLight, [r] {
                   if (r) r->Previous();
                 });
    ActionButton(dock.transform(), "RimNext", ">", {1.0f, 1.0f}, {-20.0f, -80.0f}, {40.0f, 90.0f},
                 palette::kPanelLight, [r] {
                   if (r) r->Next();
                 });
    rims.confirmationPanel = Confirm(
        panel.transform(), "RimConfirm", data.rimPrice,
        [r] {
          if (r) r->ApplyChanges();
        },
        [r] {
          if (r) r->CloseConfirmationPanel();
        });
    const TakeButtons t = Takes(dock.transform(), "Rim", r, rims.confirmationPanel, data.rimPrice);
    rims.select = t.select;
    engine::Image& fitted = Panel(dock.transform(), "RimApplied", {300.0f, 76.0f}, {0.5f, 0.0f},
                                  {0.0f, 100.0f}, palette::kPanelLight);
    Label(fitted.transform(), "RimAppliedText", "FITTED", 32, {0.5f, 0.5f}, {0.0f, 0.0f},
          {280.0f, 70.0f}, palette::kPositive, true);
    fitted.gameObject().SetActive(false);
    rims.applied = fitted.gameObject();
    rims.buy = t.buy;
    rims.watchvideoad = t.watch;
    rims.confirmationPanel1 = Waiting(panel.transform(), "RimWaiting");
    engine::FocusScope::MarkCancel(ActionButton(dock.transform(), "RimBack", "Back", {0.5f, 0.0f},
                                                {0.0f, 16.0f}, {200.0f, 70.0f},
                                                palette::kPanelLight, [r, backToHub] {
                                                  if (r) r->Back();
                                                  backToHub();
                                                }));
  }

  // Vinyls.
  {
    GameObject& panel = FullScreen(canvas, "VinylPanel", false);
    CoinBar(panel.transform(), "VinylCoinsBar", "VinylCoinsText");
    m.vinylSelectionPanel = panel;
    auto& vinyls = panel.AddComponent<VinylSelectionPanel>();
    const Handle<VinylSelectionPanel> v(vinyls);
    vinyls.upgradeCost = data.vinylPrice;
    engine::Image& dock = Dock(panel.transform(), "Vinyl", "VINYLS", {440.0f, 550.0f});
    vinyls.content =
        TileList(dock.transform(), "VinylList", "DESIGN", kVinylDesigns, {0.0f, -80.0f});
    ActionButton(dock.transform(), "VinylPrevious", "<", {0.0f, 1.0f}, {20.0f, -80.0f},
                 {40.0f, 90.0f}, palette::kPanelLight, [v] {
                   if (v) v->Previous();
                 });
    ActionButton(dock.transform(), "VinylNext", ">", {1.0f, 1.0f}, {-20.0f, -80.0f}, {40.0f, 90.0f},
                 palette::kPanelLight, [v] {
                   if (v) v->Next();
                 });
    vinyls.colorPicker = UiFactory::CreateColorPicker(dock.transform(), "VinylPicker");
    Place(vinyls.colorPicker->gameObject(), {0.5f, 1.0f}, {0.0f, -190.0f}, {380.0f, 180.0f});
    vinyls.confirmationPanel = Confirm(
        panel.transform(), "VinylConfirm", data.vinylPrice,
        [v] {
          if (v) v->ApplyChanges();
        },
        [v] {
          if (v) v->CloseConfirmationPanel();
        });
    const TakeButtons t =
        Takes(dock.transform(), "Vinyl", v, vinyls.confirmationPanel, data.vinylPrice);
    vinyls.select = t.select;
    vinyls.buy = t.buy;
    vinyls.watchvideoad = t.watch;
    vinyls.confirmationPanel1 = Waiting(panel.transform(), "VinylWaiting");
    engine::FocusScope::MarkCancel(ActionButton(dock.transform(), "VinylBack", "Back", {0.5f, 0.0f},
                                                {0.0f, 16.0f}, {200.0f, 70.0f},
                                                palette::kPanelLight, [v, backToHub] {
                                                  if (v) v->Back();
                                                  backToHub();
                                                }));
  }

  // LED lights.
  {
    GameObject& panel = FullScreen(canvas, "LEDPanel", false);
    CoinBar(panel.transform(), "LEDCoinsBar", "LEDCoinsText");
    m.ledLightsPanel = panel;
    auto& led = panel.AddComponent<LEDLightPanel>();
    const Handle<LEDLightPanel> l(led);
    led.upgradeCost = data.ledPrice;
    engine::Image& dock = Dock(panel.transform(), "LED", "LED UNDERGLOW", {440.0f, 300.0f});
    led.confirmationPanel = Confirm(
        panel.transform(), "LEDConfirm", data.ledPrice,
        [l] {
          if (l) l->ApplyChanges();
        },
        [l] {
          if (l) l->CloseConfirmationPanel();
        });
    const Handle<GameObject> confirm = led.confirmationPanel;
    led.applyChangesButton =
        ActionButton(dock.transform(), "LEDBuy", "BUY " + std::to_string(data.ledPrice),
                     {0.5f, 0.0f}, {0.0f, 100.0f}, {300.0f, 76.0f}, palette::kAccent,
                     [confirm] {
                       if (confirm) confirm->SetActive(true);
                     })
            .gameObject();
    engine::FocusScope::MarkCancel(ActionButton(dock.transform(), "LEDBack", "Back", {0.5f, 0.0f},
                                                {0.0f, 16.0f}, {200.0f, 70.0f},
                                                palette::kPanelLight, [l, backToHub] {
                                                  if (l) l->Back();
                                                  backToHub();
                                                }));
  }

  // Stance.
  {
    GameObject& panel = FullScreen(canvas, "StancePanel", false);
    CoinBar(panel.transform(), "StanceCoinsBar", "StanceCoinsText");
    m.tuningStancePanel = panel;
    auto& stance = panel.AddComponent<TuningStancePanel>();
    const Handle<TuningStancePanel> s(stance);
    stance.upgradeCost = data.stancePrice;
    engine::Image& dock = Dock(panel.transform(), "Stance", "STANCE", {440.0f, 360.0f});
    engine::Slider& slider = UiFactory::CreateSlider(dock.transform(), "StanceSlider");
    Place(slider.gameObject(), {0.5f, 1.0f}, {0.0f, -110.0f}, {360.0f, 44.0f});
    slider.SetMinValue(-0.15f);
    slider.SetMaxValue(0.25f);
    slider.SetValueWithoutNotify(0.0f);
    stance.posSlider = slider;
    Label(dock.transform(), "StanceLow", "LOW", 22, {0.0f, 1.0f}, {40.0f, -150.0f}, {100.0f, 30.0f},
          palette::kTextMuted, true);
    Label(dock.transform(), "StanceHigh", "HIGH", 22, {1.0f, 1.0f}, {-40.0f, -150.0f},
          {100.0f, 30.0f}, palette::kTextMuted, true);
    stance.confirmationPanel = Confirm(
        panel.transform(), "StanceConfirm", data.stancePrice,
        [s] {
          if (s) s->ApplyChanges();
        },
        [s] {
          if (s) s->CloseConfirmationPanel();
        });
    const Handle<GameObject> confirm = stance.confirmationPanel;
    stance.applyChangesButton =
        ActionButton(dock.transform(), "StanceBuy", "BUY " + std::to_string(data.stancePrice),
                     {0.5f, 0.0f}, {0.0f, 100.0f}, {300.0f, 76.0f}, palette::kAccent,
                     [confirm] {
                       if (confirm) confirm->SetActive(true);
                     })
            .gameObject();
    engine::FocusScope::MarkCancel(ActionButton(dock.transform(), "StanceBack", "Back",
                                                {0.5f, 0.0f}, {0.0f, 16.0f}, {200.0f, 70.0f},
                                                palette::kPanelLight, [s, backToHub] {
                                                  if (s) s->Back();
                                                  backToHub();
                                                }));
  }
  if (auto* garage =
          refs.garagePanel ? refs.garagePanel->GetComponent<VehicleSelection>() : nullptr) {
    garage->custompanel = hub;
    if (auto* customize = garage->selectButton1
                              ? garage->selectButton1->GetComponent<engine::Button>()
                              : nullptr) {
      customize->onClick.AddListener([cam, h] {
        if (h) h->coinsText->SetText(std::to_string(CoinBalance()));
        if (!cam) return;
        // Trucks and monster trucks are framed from further away.
        const int shown = DatabaseManager::instance ? DatabaseManager::instance->currentVehicle : 0;
        switch (GarageVehicleSpec(shown).vehicleClass) {
          case VehicleClass::Truck:
            cam->distanceScale = 1.9f;
            break;
          case VehicleClass::MonsterTruck:
            cam->distanceScale = 1.6f;
            break;
          default:
            cam->distanceScale = 1.0f;
            break;
        }
        cam->SetEnabled(true);
        cam->SetMianPos();
        // The viewpoints are close to the vehicle; a wider lens keeps all of it in view.
        if (auto* lens = cam->GetComponent<engine::Camera>()) lens->SetFieldOfView(62.0f);
      });
    }
  }
}

}  // namespace game::menu

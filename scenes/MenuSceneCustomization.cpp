#include <functional>
#include <string>

#include "common/DatabaseManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Text.h"
#include "garage/CameraRotate.h"
#include "garage/CustomizationManager.h"
#include "garage/GarageArt.h"
#include "garage/GarageData.h"
#include "garage/VehicleInfo.h"
#include "garage/VehicleSelection.h"
#include "scenes/MenuSceneParts.h"
#include "scenes/widgets/MenuSceneWidgets.h"
#include "vehicles/VehiclePrefabs.h"
#include "vehicles/VehicleRatings.h"

namespace game::menu {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Handle;
using engine::Transform;
namespace palette = engine::UiPalette;

/// The manager's data: the garage models' info, each vehicle's readout values and the vinyl
/// designs.
void FillManager(CustomizationManager& m, const GarageRow& row, const GarageData& data) {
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
}

/// Runs `move` on the orbit camera, if it is still there.
using CameraMove = void (CameraRotate::*)();
std::function<void(CameraMove)> CameraMover(CameraRotate& camera) {
  const Handle<CameraRotate> cam(camera);
  return [cam](CameraMove move) {
    if (cam) (cam.get()->*move)();
  };
}

/// The hub "CustomizationPanel": title, coins, a tile per sub-panel (each also moves the orbit
/// camera to its view) and Back, which puts the showroom view back.
GameObject& BuildHub(CustomizationManager& m, Transform& canvas, CameraRotate& camera) {
  const Handle<CustomizationManager> h(m);
  const auto preset = CameraMover(camera);
  GameObject& hub = FullScreen(canvas, "CustomizationPanel", false);
  m.mainCustomizationPanel = hub;
  m.previousPanel = hub;
  Label(hub.transform(), "CustomTitle", "CUSTOMIZE", 52, {0.5f, 1.0f}, {0.0f, -70.0f},
        {700.0f, 70.0f}, palette::kText, true);
  m.coinsText = CoinBar(hub.transform(), "CustomCoinsBar", "CustomCoinsText");
  const struct {
    const char* name;
    const char* label;
    Color color;
    void (CustomizationManager::*open)();
    CameraMove view;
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
  const Handle<CameraRotate> cam(camera);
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
  return hub;
}

/// The garage's CUSTOMIZE opens the hub: it shows the coins and starts the orbit camera, framed
/// for the vehicle's size.
void OpenFromGarage(VehicleSelection& garage, GameObject& hub, CustomizationManager& m,
                    CameraRotate& camera) {
  garage.custompanel = hub;
  auto* customize =
      garage.selectButton1 ? garage.selectButton1->GetComponent<engine::Button>() : nullptr;
  if (!customize) return;
  const Handle<CustomizationManager> h(m);
  const Handle<CameraRotate> cam(camera);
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

}  // namespace

void BuildCustomization(MenuRefs& refs, const GarageRow& row, CameraRotate& camera) {
  const GarageData& data = GarageData::Get();
  Transform& canvas = *refs.canvas;
  GameObject& managerObject = GameObject::Create("CustomizationManager");
  auto& m = managerObject.AddComponent<CustomizationManager>();
  FillManager(m, row, data);
  m.notEnoughCashPanel = refs.notEnoughCash;
  m.garagePanel = refs.garagePanel;

  GameObject& hub = BuildHub(m, canvas, camera);
  refs.customization = hub;
  BuildUpgradesPanel(m, canvas, data);
  // Returning from a sub-panel puts the camera back on the whole vehicle.
  const auto preset = CameraMover(camera);
  BuildCustomizationPanels(m, canvas, data, [preset] { preset(&CameraRotate::SetMianPos); });
  if (auto* garage =
          refs.garagePanel ? refs.garagePanel->GetComponent<VehicleSelection>() : nullptr) {
    OpenFromGarage(*garage, hub, m, camera);
  }
}

}  // namespace game::menu

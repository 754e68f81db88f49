#pragma once

#include <functional>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class CameraRotate;
class SplashCamera;
class CustomizationManager;
struct GarageData;
class MainMenu;
class VehicleSelection;

namespace menu {

/// The objects the menu's builders wire to each other.
struct MenuRefs {
  engine::Transform* canvas = nullptr;
  engine::Handle<MainMenu> mainMenu;
  engine::Handle<engine::GameObject> mainPanel;
  engine::Handle<engine::GameObject> modePanel;
  engine::Handle<engine::GameObject> garagePanel;
  engine::Handle<engine::GameObject> careerLevels;
  engine::Handle<engine::GameObject> kidsLevels;
  engine::Handle<engine::GameObject> raceLevels;
  engine::Handle<engine::GameObject> storePanel;
  engine::Handle<engine::GameObject> loadingPanel;
  engine::Handle<engine::GameObject> notEnoughCash;
  engine::Handle<engine::GameObject> customization;
  /// Hint on the garage's Continue (shared by the main menu and the garage) and on level 1.
  engine::Handle<engine::GameObject> continueHint;
  engine::Handle<engine::GameObject> levelHint;
};

/// The 29 garage models in a row 20 units apart under "allcars/objpar", each with its
/// `VehicleInfo`, an effect child and a figure beside it; all hidden until the garage opens.
struct GarageRow {
  engine::Handle<engine::GameObject> allcars;
  engine::Handle<engine::GameObject> objpar;
  std::vector<engine::Handle<engine::GameObject>> vehicles;
  std::vector<engine::Handle<engine::GameObject>> figures;
};
GarageRow BuildGarageRow();

/// The garage panel "VehicleSelectionPanel" with its `VehicleSelection`, inactive.
VehicleSelection& BuildGaragePanel(MenuRefs& refs, const GarageRow& row,
                                   engine::GameObject& turntable);

/// The customization hub "CustomizationPanel", its upgrades, paint, rims, vinyl, LED and stance
/// panels and their `CustomizationManager`; the garage's CUSTOMIZE opens it and starts the orbit
/// camera.
void BuildCustomization(MenuRefs& refs, const GarageRow& row, CameraRotate& camera);

/// The paint, rims, vinyl, LED and stance panels of the customization; each one's Back also
/// runs `backToHub`.
void BuildCustomizationPanels(CustomizationManager& m, engine::Transform& canvas,
                              const GarageData& data, const std::function<void()>& backToHub);

/// The upgrades panel "UpgradesPanel": six categories with level, bar and price button, and the
/// three readouts; the manager's fields and base prices are filled.
void BuildUpgradesPanel(CustomizationManager& m, engine::Transform& canvas, const GarageData& data);

/// The showroom the menu stands in: floor, turntable, wall, sun and fill lights.
void BuildShowroom();

/// The backdrop car driving for ever down its road, and the camera that shows it while
/// `panel` (the main panel) is up.
struct BackdropDrive {
  engine::GameObject* car = nullptr;
  SplashCamera* camera = nullptr;
};
BackdropDrive BuildBackdropDrive(engine::GameObject* panel);

/// The three level lists ("levelSelection", "KidsLevelSelection", "Multiplayer"), inactive.
void BuildLevelLists(MenuRefs& refs);
/// "My levels" (the player's own level files), opened from the career list's "My levels".
void BuildPlayerLevels(MenuRefs& refs);

/// Settings, daily reward, achievements and privacy popups; the mode panel.
void BuildModePanel(MenuRefs& refs);
void BuildSettingsPanel(MenuRefs& refs);
/// The key and pad bindings popup "ControlsPanel" with its `ControlsPanel`, inactive; the
/// settings' Controls button opens it.
engine::GameObject& BuildControlsPanel(engine::Transform& canvas);
/// The display rows of the settings panel `panel` (its box `box`, right-hand column) with
/// their `DisplaySettings`.
void BuildDisplayRows(engine::Transform& box, engine::GameObject& panel);
engine::GameObject& BuildDailyRewardPanel(MenuRefs& refs);
engine::GameObject& BuildPrivacyPanel(MenuRefs& refs);
/// The achievements popup; `opener` (on the main panel) opens it and carries the list's
/// `AchievementsManager` and its badge.
void BuildAchievements(MenuRefs& refs, engine::Button& opener);

}  // namespace menu
}  // namespace game

#include "scenes/MenuScene.h"

#include <memory>
#include <string>

#include "ads/AdPanels.h"
#include "ads/AdServices.h"
#include "ads/Adscaller_Korvel.h"
#include "ads/IAPPanel.h"
#include "ads/RewardedOffer.h"
#include "common/PrefKeys.h"
#include "common/StoredIndex.h"
#include "engine/core/BuildSettings.h"
#include "engine/core/ConstructionScope.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextureFactory.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "garage/CameraRotate.h"
#include "garage/SelectionCamMovemoment.h"
#include "garage/VehicleInfo.h"
#include "garage/VehicleSelection.h"
#include "levelplay/LevelFileRun.h"
#include "menus/DailyRewards.h"
#include "menus/MainMenu.h"
#include "scenes/MenuSceneParts.h"
#include "scenes/widgets/BannerClearance.h"
#include "scenes/widgets/MenuSceneWidgets.h"
#include "scenes/widgets/PromotionTiles.h"
#include "services/Services.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Handle;
using engine::Transform;
using engine::UiFactory;
using engine::Vector2;
using engine::Vector3;
using menu::ActionButton;
using menu::Label;
using menu::MenuRefs;
namespace palette = engine::UiPalette;

/// While the garage is closed the player's vehicle stands on the lit floor: the garage row is
/// shifted so that it is the one at the centre.
class MenuShowcase : public engine::Component {
 public:
  Handle<VehicleSelection> garage;
  Handle<GameObject> customization;
  Handle<GameObject> allcars;
  Handle<GameObject> objpar;
  // Indexed by the stored current-vehicle number, the same numbering as the garage's
  // currentVehicle.
  std::vector<Handle<GameObject>> vehicles;

  void Update() override {
    const bool garageOpen = (garage && garage->gameObject().activeSelf()) ||
                            (customization && customization->activeSelf());
    if (garageOpen) {
      // The garage shows its own vehicle; the showcase only gives back one it does not show.
      if (shown_ >= 0 && garage && shown_ != garage->currentVehicle) Hide();
      shown_ = -1;
      return;
    }
    const int wanted =
        ReadStoredIndex(PrefKeys::CurrentVehicle, static_cast<int>(vehicles.size()), false);
    if (wanted < 0 || wanted >= static_cast<int>(vehicles.size()) || !vehicles[wanted]) return;
    if (wanted != shown_) {
      if (shown_ >= 0) Hide();
      if (allcars) allcars->SetActive(true);
      vehicles[wanted]->SetActive(true);
      shown_ = wanted;
    }
    if (objpar) objpar->transform().SetLocalPosition({-20.0f * static_cast<float>(shown_), 0, 0});
    vehicles[shown_]->transform().Rotate(Vector3::up(), 0.4f);
  }

 private:
  // Needs shown_ to be a valid index; both callers test for that. Delete is called while the model
  // is still active, and shown_ is reset even if the model no longer exists.
  void Hide() {
    if (GameObject* model = vehicles[shown_].get()) {
      if (auto* info = model->GetComponent<VehicleInfo>()) info->Delete();
      model->SetActive(false);
    }
    shown_ = -1;
  }
  // Index of the vehicle this component has switched on, or -1 when it holds none.
  int shown_ = -1;
};

// Sets the fixed showroom view and prepares the orbit component without starting it.
// BuildCustomization records this pose as the one to return to, so nothing may move the camera
// between the two calls.
CameraRotate& BuildCamera() {
  GameObject& camera = GameObject::Create("Main Camera");
  camera.SetTag("MainCamera");
  camera.transform().SetPosition({-1.8f, 2.6f, -9.6f});
  camera.transform().LookAt(Vector3{-0.3f, 0.5f, 0.0f});
  camera.AddComponent<engine::Camera>().SetFieldOfView(45.0f);
  GameObject& target = GameObject::Create("Cam Target");
  // Below the vehicle's centre, so the vehicle sits above the customization controls.
  target.transform().SetPosition({0.0f, 0.35f, 0.0f});
  auto& orbit = camera.AddComponent<CameraRotate>();
  orbit.targetObject = &target.transform();
  orbit.averageDistance = 5.0f;
  // Disabled so that the pose set above holds until the garage's customize button turns the orbit
  // on.
  orbit.SetEnabled(false);
  return orbit;
}

void BuildMainPanel(MenuRefs& refs, MainMenu& mainMenu) {
  GameObject& panelObject = GameObject::Create("MainPanel");
  panelObject.transform().SetParent(refs.canvas, false);
  engine::RectTransform::Require(panelObject).StretchToParent();
  refs.mainPanel = panelObject;
  Transform& p = panelObject.transform();
  const Handle<MainMenu> m(mainMenu);

  mainMenu.coinsText = menu::CoinBar(p, "CoinsBar", "CoinsText");
  GameObject& coinBar = p.Find("CoinsBar")->gameObject();
  Label(p, "TitleText", "SKYRAMP", 64, {0.5f, 1.0f}, {0.0f, -60.0f}, {520.0f, 80.0f},
        palette::kText, true);
  Label(p, "SubtitleText", "STUNT DRIVING", 24, {0.5f, 1.0f}, {0.0f, -136.0f}, {520.0f, 32.0f},
        palette::kAccent, true);

  engine::Button& play = ActionButton(p, "PlayButton", "PLAY", {0.5f, 0.0f}, {0.0f, 60.0f},
                                      {360.0f, 110.0f}, palette::kPositive, [m] {
                                        if (m) m->Play();
                                      });
  play.GetComponentInChildren<engine::Text>(true)->SetFontSize(palette::kNumberSize);
  auto& keys = panelObject.AddComponent<engine::FocusScope>();
  keys.firstSelected = &play;

  struct Side {
    const char* name;
    const char* label;
    Vector2 anchor;
    Vector2 at;
    Color color;
    void (MainMenu::*handler)();
  };
  // clang-format off
  const Side buttons[] = {
      {"SettingsButton", "Settings", {1, 1}, {-24, -64}, palette::kPanelLight, &MainMenu::OpenSettings},
      {"StoreButton", "Store", {1, 1}, {-244, -64}, palette::kAccent, &MainMenu::OpenStore},
      {"AchievementsButton", "Awards", {0, 0.5f}, {24, 70}, palette::kPositive, nullptr},
      {"DailyRewardButton", "Daily", {0, 0.5f}, {24, 170}, palette::kPrimary, &MainMenu::dailyreward},
      {"RateUsButton", "Rate us", {0, 0.5f}, {24, -30}, palette::kPanelLight, &MainMenu::RateUs},
      {"MoreGamesButton", "More games", {0, 0.5f}, {24, -130}, palette::kPanelLight, &MainMenu::MoreGame},
      {"PromoButton1", "Sky Hauler", {0, 0}, {24, 40}, palette::kPanelLight, &MainMenu::AD1},
      {"PromoButton2", "Cliff Racer", {0, 0}, {244, 40}, palette::kPanelLight, &MainMenu::AD2},
      {"ExitButton", "Exit", {1, 0}, {-24, 40}, palette::kNegative, &MainMenu::EXIT},
  };
  // clang-format on
  for (const Side& b : buttons) {
    const auto handler = b.handler;
    engine::Button& button =
        ActionButton(p, b.name, b.label, b.anchor, b.at, {200.0f, 72.0f}, b.color, [m, handler] {
          if (m && handler) (m.get()->*handler)();
        });
    if (handler == &MainMenu::OpenStore) HideWithoutAds(button.gameObject());  // videos only
    // Nothing to go back to: Escape and pad B only point at Exit, which quits on a press.
    if (handler == &MainMenu::EXIT) keys.cancelFocus = &button;
  }
  // The track editor, where players build their own levels.
  ActionButton(p, "EditorButton", "Editor", {1.0f, 0.5f}, {-24.0f, -130.0f}, {200.0f, 72.0f},
               palette::kPrimary, [] { engine::SceneManager::LoadScene("editor"); });
  // The sibling games' titles are settings of the build.
  for (int slot : {1, 2}) {
    const std::string n = std::to_string(slot);
    const std::string title = engine::BuildSettings::GetString("menu.promoted" + n + ".title");
    engine::Transform* button = p.Find("PromoButton" + n);
    if (auto* text =
            button ? button->gameObject().GetComponentInChildren<engine::Text>(true) : nullptr;
        text && !title.empty()) {
      text->SetText(title);
    }
  }
  CreatePromotionTile(p, coinBar, {{1.0f, 0.0f}, {-30.0f, 130.0f}, 240.0f});
  CreatePromotionIcon(p, {{1.0f, 0.5f}, {-30.0f, 60.0f}, 110.0f});
  mainMenu.Tutorial.push_back(
      menu::Hint(p, "TutorialPlay", "Tap PLAY to start", {0.5f, 0.0f}, {0.0f, 178.0f}));
  // The main menu's interstitial caller, as on the phone's first screen.
  GameObject& caller = GameObject::Create("AdscallerMainMenu");
  caller.transform().SetParent(&p, false);
  caller.AddComponent<Adscaller_Korvel>().adLocation = Adscaller_Korvel::AdLocation::MainMenu;
}

GameObject& BuildLoadingPanel(Transform& canvas) {
  engine::Image& loading = UiFactory::CreatePanel(canvas, "LoadingPanel", palette::kPanel);
  // Alpha 1 makes the overlay opaque, so the screens behind it do not show through.
  loading.SetColor({0.06f, 0.07f, 0.11f, 1.0f});
  Label(loading.transform(), "LoadingText", "LOADING...", palette::kNumberSize, {0.5f, 0.5f},
        {0.0f, 0.0f}, {800.0f, 100.0f}, palette::kText, true);
  loading.gameObject().SetActive(false);
  return loading.gameObject();
}

/// The main menu's panels, popups and hints.
void WireMainMenu(MainMenu& mainMenu, const MenuRefs& refs, GameObject& daily,
                  GameObject& privacy) {
  mainMenu.mainPanel = refs.mainPanel;
  mainMenu.modePanel = refs.modePanel;
  mainMenu.vehicleSelectionPanel = refs.garagePanel;
  mainMenu.Levelselection = refs.careerLevels;
  mainMenu.kidsLevelSelection = refs.kidsLevels;
  mainMenu.storePanel = refs.storePanel;
  mainMenu.Loading = refs.loadingPanel;
  mainMenu.dailyrewardp = daily;
  mainMenu.dailyRewards = daily.GetComponentInChildren<DailyRewards>(true);
  mainMenu.privacypolicy = privacy;
  mainMenu.linkNotice =
      menu::Notice(*refs.canvas, "LinkNotice", "This link can't be opened here.", 3);
  mainMenu.Tutorial.push_back(refs.continueHint);
}

/// The garage opens the store; leaving the store gives the garage its coin bar back.
void WireStore(VehicleSelection& garage, IAPPanel& store) {
  garage.storePanel = store.gameObject();
  garage.inapppanel = store.gameObject();
  // Buying without enough coins hides the garage's coin bar while the store is open; closing
  // the store brings it back with the balance the store's offers left.
  const Handle<VehicleSelection> g(garage);
  if (engine::Transform* back = store.transform().Find("IAPBack")) {
    if (auto* button = back->gameObject().GetComponent<engine::Button>()) {
      engine::FocusScope::MarkCancel(*button);
      button->onClick.AddListener([g] {
        if (!g) return;
        if (g->coinsbar) g->coinsbar->SetActive(true);
        g->coins = engine::PlayerPrefs::GetInt(PrefKeys::Coins);
        if (g->coinsText) g->coinsText->SetText(std::to_string(g->coins));
      });
    }
  }
}

}  // namespace

void BuildMenuScene() {
  // Started directly (--scene 1) the persistent services are not there yet.
  CreateCoreServices();
  CreateAdServices();
  // Back in the menu, a player's level file has been played out: the stored slot is theirs.
  LevelFileRuns::End();

  engine::ConstructionScope scope;
  menu::BuildShowroom();
  CameraRotate& orbit = BuildCamera();
  menu::GarageRow row = menu::BuildGarageRow();

  GameObject& canvasObject = UiFactory::CreateCanvas("MenuCanvas");
  // The panels are laid out for 1280 x 720: a squarer window scales them down rather than cut
  // off their sides.
  canvasObject.GetComponent<engine::Canvas>()->SetScreenMatchMode(engine::ScreenMatchMode::Expand);
  // Every screen lives in the part of the canvas the banner leaves free.
  GameObject& screens = GameObject::Create("MenuScreens");
  screens.transform().SetParent(&canvasObject.transform(), false);
  engine::RectTransform::Require(screens).StretchToParent();
  screens.AddComponent<BannerClearance>();
  MenuRefs refs;
  refs.canvas = &screens.transform();
  GameObject& menuObject = GameObject::Create("MainMenu");
  MainMenu& mainMenu = menuObject.AddComponent<MainMenu>();
  refs.mainMenu = mainMenu;

  BuildMainPanel(refs, mainMenu);
  menu::BuildBackdropDrive(refs.mainPanel.get());
  menu::BuildModePanel(refs);
  refs.loadingPanel = BuildLoadingPanel(*refs.canvas);
  menu::BuildLevelLists(refs);
  menu::BuildPlayerLevels(refs);

  GameObject& turntable = GameObject::Create("GarageTurntable");
  turntable.AddComponent<SelectionCamMovemoment>().SetEnabled(false);
  // Later siblings draw on top: the store covers every panel, the loading overlay everything.
  menu::BuildGaragePanel(refs, row, turntable);
  menu::BuildCustomization(refs, row, orbit);
  menu::BuildSettingsPanel(refs);
  GameObject& daily = menu::BuildDailyRewardPanel(refs);
  GameObject& privacy = menu::BuildPrivacyPanel(refs);
  menu::BuildAchievements(refs, *refs.mainPanel->transform()
                                     .Find("AchievementsButton")
                                     ->gameObject()
                                     .GetComponent<engine::Button>());

  refs.notEnoughCash->transform().SetAsLastSibling();
  IAPPanel& store = CreateStorePanel(*refs.canvas);
  refs.storePanel = store.gameObject();
  store.gameObject().AddComponent<engine::FocusScope>();
  screens.transform().Find("LoadingPanel")->SetAsLastSibling();

  WireMainMenu(mainMenu, refs, daily, privacy);
  if (auto* garage = refs.garagePanel->GetComponent<VehicleSelection>()) WireStore(*garage, store);

  auto& showcase = menuObject.AddComponent<MenuShowcase>();
  showcase.garage = refs.garagePanel->GetComponent<VehicleSelection>();
  showcase.customization = refs.customization;
  showcase.allcars = row.allcars;
  showcase.objpar = row.objpar;
  showcase.vehicles = row.vehicles;
}

void RegisterMenuScene() {
  engine::SceneManager::Register({1, {"MainMenu", "Menu"}, BuildMenuScene});
}

}  // namespace game

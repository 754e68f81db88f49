/*
 * Builds a canvas on which the advertising, store and promotion widgets can be tried together.
 * BuildServicesScene creates the core and ad services first, then the widgets from back to front:
 * the background panel, the coin bar, the ad callers with their buttons, the ads test panel, the
 * promotions and finally the store. The coin bar is handed on to the promotion tile, and the store
 * panel to the button that goes with it, so both must exist before those calls.
 */
#include "scenes/test/ServicesScene.h"

#include <string>

#include "ads/AdPanels.h"
#include "ads/AdServices.h"
#include "ads/Adscaller_Korvel.h"
#include "ads/IAPPanel.h"
#include "common/PrefKeys.h"
#include "engine/core/ConstructionScope.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiPalette.h"
#include "scenes/widgets/PromotionTiles.h"
#include "services/Services.h"
#include "services/SoundManager.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Handle;
using engine::Transform;
using engine::UiFactory;
using engine::Vector2;
namespace palette = engine::UiPalette;

// The component's object must already carry a RectTransform, because the lookup result is
// dereferenced unchecked. The GameObject overload below goes through RectTransform::Require
// instead.
void Place(engine::Component& widget, Vector2 anchor, Vector2 position, Vector2 size) {
  UiFactory::Place(*widget.GetComponent<engine::RectTransform>(), anchor, position, size);
}

void Place(GameObject& object, Vector2 anchor, Vector2 position, Vector2 size) {
  UiFactory::Place(engine::RectTransform::Require(object), anchor, position, size);
}

GameObject& CreateCoinBar(Transform& canvas) {
  engine::Image& bar =
      UiFactory::CreateImage(canvas, "CoinsBar", {300.0f, 70.0f}, palette::kPanelLight);
  Place(bar, {0.0f, 1.0f}, {30.0f, -30.0f}, {300.0f, 70.0f});
  // The balance is read once, while the bar is built; the label is a plain string with no link
  // back to the stored value.
  const std::string coins = std::to_string(engine::PlayerPrefs::GetInt(PrefKeys::Coins));
  engine::Text& text =
      UiFactory::CreateText(bar.transform(), "CoinsBarText", "Coins " + coins, palette::kLabelSize,
                            engine::TextAnchor::MiddleCenter, palette::kAccent);
  text.SetBold(true);
  text.SetRaycastTarget(false);
  Place(text, {0.5f, 0.5f}, {0.0f, 0.0f}, {280.0f, 60.0f});
  return bar.gameObject();
}

/// One caller per location. Activating a caller requests its interstitial, so only the main
/// menu's starts active; the buttons show the others again, as their screens would.
void CreateAdCallers(Transform& canvas) {
  struct Location {
    Adscaller_Korvel::AdLocation location;
    const char* name;
    const char* button;
    const char* label;
  };
  const Location locations[] = {
      {Adscaller_Korvel::AdLocation::MainMenu, "AdscallerMainMenu", "CallAdMainMenu", "Menu ad"},
      {Adscaller_Korvel::AdLocation::Selection, "AdscallerSelection", "CallAdSelection",
       "Selection ad"},
      {Adscaller_Korvel::AdLocation::Pause, "AdscallerPause", "CallAdPause", "Pause ad"},
      {Adscaller_Korvel::AdLocation::GameEnd, "AdscallerGameEnd", "CallAdGameEnd", "Game end ad"},
  };
  // Buttons stack downwards from the top left corner, 80 apart: y = −140, −220, −300, −380. At 64
  // high they leave a gap of 16.
  float y = -140.0f;
  for (const Location& l : locations) {
    GameObject& callerObject = GameObject::Create(l.name);
    callerObject.transform().SetParent(&canvas, false);
    callerObject.AddComponent<Adscaller_Korvel>().adLocation = l.location;
    callerObject.SetActive(l.location == Adscaller_Korvel::AdLocation::MainMenu);

    engine::Button& button =
        UiFactory::CreateButton(canvas, l.button, l.label, {240.0f, 64.0f}, palette::kPanelLight);
    Place(button, {0.0f, 1.0f}, {30.0f, y}, {240.0f, 64.0f});
    y -= 80.0f;
    // The listener outlives this loop pass, so it captures a handle by value and tests it at click
    // time, when the caller may be gone.
    const Handle<GameObject> target(callerObject);
    button.onClick.AddListener([target] {
      SoundManager::Click();
      if (!target) return;
      // Only a change from inactive to active counts as an activation. Switching off first makes a
      // repeated click, or the first click on the main menu's already active caller, request an ad
      // again.
      target->SetActive(false);
      target->SetActive(true);
    });
  }
}

}  // namespace

void BuildServicesScene() {
  // Started by name no start scene ran: the persistent services come first, as for the menu.
  CreateCoreServices();
  CreateAdServices();

  // Stays open until the function returns, so it spans the whole canvas but not the services
  // created above.
  engine::ConstructionScope scope;
  GameObject& canvasObject = UiFactory::CreateCanvas("ServicesCanvas");
  Transform& canvas = canvasObject.transform();
  UiFactory::CreatePanel(canvas, "ServicesBackground", palette::kPanelLight)
      .SetRaycastTarget(false);

  engine::Text& title =
      UiFactory::CreateText(canvas, "ServicesTitle", "Services", palette::kLabelSize + 12);
  title.SetBold(true);
  Place(title, {0.5f, 1.0f}, {0.0f, -60.0f}, {500.0f, 70.0f});

  GameObject& coinBar = CreateCoinBar(canvas);
  CreateAdCallers(canvas);

  GameObject& adsTest = CreateAdsTestPanel(canvas);
  Place(adsTest, {0.5f, 0.0f}, {0.0f, 40.0f}, {560.0f, 420.0f});

  CreatePromotionTile(canvas, coinBar, {{1.0f, 1.0f}, {-30.0f, -30.0f}, 300.0f});
  CreatePromotionIcon(canvas, {{0.0f, 0.0f}, {290.0f, 30.0f}, 120.0f});

  // Last, so the open store covers everything else.
  IAPPanel& store = CreateStorePanel(canvas);
  engine::Button& storeButton = CreateStoreButton(canvas, store);
  Place(storeButton, {0.0f, 0.0f}, {30.0f, 40.0f}, {220.0f, 76.0f});
  // The button is created after the store and would otherwise lie over it. Taking the store's
  // sibling index puts it just beneath, so the open store covers it too.
  storeButton.transform().SetSiblingIndex(store.transform().GetSiblingIndex());
}

void RegisterServicesScene() {
  engine::SceneManager::Register({-1, {"services", "Services"}, BuildServicesScene});
}

}  // namespace game

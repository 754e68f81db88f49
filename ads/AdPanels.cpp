/*
 * Builds the coin store panel, the button that opens it and the advertising test panel from
 * UiFactory widgets. The two panel functions create the objects, store handles to them in the
 * components' fields and connect the buttons to component methods through OnClick. Each holds a
 * ConstructionScope for its whole body, so the component hooks wait until those fields are filled.
 * The store starts inactive and its button activates it. The store and that button also go through
 * HideWithoutAds, while the test panel does not.
 */
#include "ads/AdPanels.h"

#include <functional>
#include <string>

#include "ads/AdsTest_Korvel.h"
#include "ads/IAPPanel.h"
#include "ads/Native_AdsController.h"
#include "ads/RewardedOffer.h"
#include "ads/Test_AdsCaller.h"
#include "engine/core/ConstructionScope.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiPalette.h"

namespace game {
namespace {

using engine::UiFactory;
using engine::Vector2;
namespace palette = engine::UiPalette;

// Connects a click to a member function of a component. The listener keeps a handle instead of a
// reference and looks the target up at each click, so a click that finds no target does nothing. T
// is deduced from both the target and the method pointer, so the method has to be declared in the
// target's own class; one inherited from a base makes the two deductions disagree and does not
// compile.
template <typename T>
void OnClick(engine::Button& button, T& target, void (T::*method)()) {
  engine::Handle<T> handle(target);
  button.onClick.AddListener([handle, method] {
    if (T* t = handle.get()) (t->*method)();
  });
}

// Forwards to UiFactory::Place with the widget's RectTransform. The lookup is dereferenced
// unchecked, so the widget must already have one.
void Place(engine::Component& widget, Vector2 anchor, Vector2 position, Vector2 size) {
  UiFactory::Place(*widget.GetComponent<engine::RectTransform>(), anchor, position, size);
}

// One row of the store's offer table. buttonName names both the button and, with a suffix, its
// card: "BuyCoinPack1" gives "BuyCoinPack1Card". x is the card's offset from the middle of the
// panel.
struct Offer {
  const char* title;
  const char* progressName;
  const char* buttonName;
  void (IAPPanel::*buy)();
  float x;
};

// Returns a handle to the progress text so that the caller can store it in the matching reward
// text field, through which IAPPanel rewrites it later.
engine::Handle<engine::Text> CreateOfferCard(engine::Transform& panel, IAPPanel& store,
                                             const Offer& offer) {
  engine::RectTransform& card =
      UiFactory::CreateRect(panel, std::string(offer.buttonName) + "Card", {340.0f, 380.0f});
  UiFactory::Place(card, {0.5f, 0.5f}, {offer.x, -10.0f}, {340.0f, 380.0f});
  engine::Image& background =
      UiFactory::CreatePanel(card.transform(), "Background", palette::kPanelLight);
  background.SetRaycastTarget(false);

  engine::Text& title =
      UiFactory::CreateText(card.transform(), "Title", offer.title, palette::kLabelSize + 8,
                            engine::TextAnchor::MiddleCenter, palette::kAccent);
  title.SetBold(true);
  Place(title, {0.5f, 1.0f}, {0.0f, -60.0f}, {320.0f, 70.0f});

  // The text is a placeholder. IAPPanel::OnEnable overwrites it, for example with "3 / 5" when
  // three videos of offer 2 are stored.
  engine::Text& progress =
      UiFactory::CreateText(card.transform(), offer.progressName, "0 / 1", palette::kNumberSize);
  progress.SetBold(true);
  Place(progress, {0.5f, 0.5f}, {0.0f, 10.0f}, {320.0f, 80.0f});

  engine::Button& watch = UiFactory::CreateButton(card.transform(), offer.buttonName, "Watch",
                                                  {260.0f, 84.0f}, palette::kPositive);
  Place(watch, {0.5f, 0.0f}, {0.0f, 70.0f}, {260.0f, 84.0f});
  OnClick(watch, store, offer.buy);
  return engine::Handle<engine::Text>(progress);
}

}  // namespace

IAPPanel& CreateStorePanel(engine::Transform& canvas) {
  engine::ConstructionScope scope;  // the panel's hooks run once its fields are set
  // Opaque: the open store covers the screen it was opened from.
  engine::Color color = palette::kPanel;
  color.a = 1.0f;
  engine::Image& background = UiFactory::CreatePanel(canvas, "IAPPanel", color);
  engine::GameObject& object = background.gameObject();
  IAPPanel& store = object.AddComponent<IAPPanel>();
  engine::Transform& panel = object.transform();

  engine::Text& heading = UiFactory::CreateText(panel, "Title", "Free Coins", palette::kNumberSize);
  heading.SetBold(true);
  Place(heading, {0.5f, 1.0f}, {0.0f, -60.0f}, {600.0f, 80.0f});

  engine::Text& coins = UiFactory::CreateText(panel, "CoinsText", "0", palette::kLabelSize + 8,
                                              engine::TextAnchor::MiddleRight, palette::kAccent);
  coins.SetBold(true);
  Place(coins, {1.0f, 1.0f}, {-40.0f, -60.0f}, {300.0f, 60.0f});
  store.coinsText = coins;

  // The titles repeat the amounts of kOffer1Coins to kOffer3Coins in IAPPanel, so a changed amount
  // has to be changed here too. Cards 340 wide placed 400 apart leave gaps of 60.
  static const Offer kOffers[] = {
      {"500 Coins", "Reward1Text", "BuyCoinPack1", &IAPPanel::BuyCoinPack1, -400.0f},
      {"4000 Coins", "Reward2Text", "BuyCoinPack2", &IAPPanel::BuyCoinPack2, 0.0f},
      {"20000 Coins", "Reward3Text", "BuyCoinPack3", &IAPPanel::BuyCoinPack3, 400.0f},
  };
  store.reward1Text = CreateOfferCard(panel, store, kOffers[0]);
  store.reward2Text = CreateOfferCard(panel, store, kOffers[1]);
  store.reward3Text = CreateOfferCard(panel, store, kOffers[2]);

  engine::Button& back =
      UiFactory::CreateButton(panel, "IAPBack", "Back", {220.0f, 76.0f}, palette::kNegative);
  Place(back, {0.5f, 0.0f}, {0.0f, 60.0f}, {220.0f, 76.0f});
  OnClick(back, store, &IAPPanel::Back);

  // Switched off while the scope is still open, so the store is already closed when the scope
  // ends. The store button opens it and Back closes it again.
  object.SetActive(false);
  HideWithoutAds(object);  // every offer in it is a video
  return store;
}

// Opening only activates the panel object; IAPPanel::OnEnable then refreshes its numbers. The
// button gets a size but no position here, so placing it is left to the caller.
engine::Button& CreateStoreButton(engine::Transform& parent, IAPPanel& panel) {
  engine::Button& button =
      UiFactory::CreateButton(parent, "StoreButton", "Store", {220.0f, 76.0f}, palette::kAccent);
  engine::Handle<engine::GameObject> target(panel.gameObject());
  button.onClick.AddListener([target] {
    if (target) target->SetActive(true);
  });
  HideWithoutAds(button.gameObject());
  return button;
}

engine::GameObject& CreateAdsTestPanel(engine::Transform& parent) {
  engine::ConstructionScope scope;
  const Vector2 size{560.0f, 420.0f};
  engine::RectTransform& root = UiFactory::CreateRect(parent, "AdsTestPanel", size);
  engine::GameObject& object = root.gameObject();
  engine::Image& background =
      UiFactory::CreatePanel(root.transform(), "Background", palette::kPanel);
  background.SetRaycastTarget(false);
  AdsTest_Korvel& test = object.AddComponent<AdsTest_Korvel>();
  Test_AdsCaller& caller = object.AddComponent<Test_AdsCaller>();

  engine::Text& title = UiFactory::CreateText(root.transform(), "Title", "Ads test");
  Place(title, {0.5f, 1.0f}, {0.0f, -36.0f}, {500.0f, 50.0f});

  // The two pages: each names the other page's button.
  engine::RectTransform& mainPage =
      UiFactory::CreateRect(root.transform(), "MainMenuPannel", {520.0f, 100.0f});
  UiFactory::Place(mainPage, {0.5f, 1.0f}, {0.0f, -120.0f}, {520.0f, 100.0f});
  engine::Button& toSelection =
      UiFactory::CreateButton(mainPage.transform(), "BtnSelection", "Selection", {240.0f, 76.0f});
  Place(toSelection, {0.0f, 0.5f}, {10.0f, 0.0f}, {240.0f, 76.0f});
  OnClick(toSelection, test, &AdsTest_Korvel::BtnSelection);
  engine::Button& toGamePlay =
      UiFactory::CreateButton(mainPage.transform(), "BtnGamePlay", "Game play", {240.0f, 76.0f});
  Place(toGamePlay, {1.0f, 0.5f}, {-10.0f, 0.0f}, {240.0f, 76.0f});
  OnClick(toGamePlay, test, &AdsTest_Korvel::BtnGamePlay);

  engine::RectTransform& selectionPage =
      UiFactory::CreateRect(root.transform(), "selectionPannel", {520.0f, 100.0f});
  UiFactory::Place(selectionPage, {0.5f, 1.0f}, {0.0f, -120.0f}, {520.0f, 100.0f});
  engine::Button& toMain = UiFactory::CreateButton(selectionPage.transform(), "BtnMainMenu",
                                                   "Main menu", {240.0f, 76.0f});
  OnClick(toMain, test, &AdsTest_Korvel::BtnMainMenu);
  // Both pages sit at the same anchor and offset, so just one may be active. The main page is
  // shown first, and the AdsTest_Korvel methods swap them.
  selectionPage.gameObject().SetActive(false);
  test.MainMenuPannel = mainPage.gameObject();
  test.selectionPannel = selectionPage.gameObject();

  // The diagnostic buttons, in a row along the bottom.
  engine::RectTransform& nativeAds = UiFactory::CreateRect(root.transform(), "NativeAds", size);
  nativeAds.StretchToParent();
  Native_AdsController& native = nativeAds.gameObject().AddComponent<Native_AdsController>();
  engine::RectTransform& nativePanel =
      UiFactory::CreateRect(nativeAds.transform(), "NativePanel", {200.0f, 60.0f});
  native.nativePanel = nativePanel.gameObject();
  caller.native_AdsController = native;

  struct Diagnostic {
    const char* name;
    const char* label;
    void (Test_AdsCaller::*call)();
    float x;
  };
  // Buttons 165 wide at steps of 175 leave gaps of 10, and the row is 175 * 2 + 165 = 515 wide,
  // which fits the panel's 560.
  static const Diagnostic kButtons[] = {
      {"NativeAdsCall", "Native", &Test_AdsCaller::NativeAdsCall, -175.0f},
      {"BannerRequest", "Banner", &Test_AdsCaller::BannerRequest, 0.0f},
      {"AdmobRewardedVideo", "Rewarded", &Test_AdsCaller::AdmobRewardedVideo, 175.0f},
  };
  for (const Diagnostic& d : kButtons) {
    engine::Button& button = UiFactory::CreateButton(root.transform(), d.name, d.label,
                                                     {165.0f, 76.0f}, palette::kPanelLight);
    Place(button, {0.5f, 0.0f}, {d.x, 60.0f}, {165.0f, 76.0f});
    OnClick(button, caller, d.call);
  }
  return object;
}

}  // namespace game

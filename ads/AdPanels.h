#pragma once

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class IAPPanel;

/// The coin store panel "IAPPanel", inactive until opened: a coin balance ("CoinsText"), three
/// offer cards with their progress ("Reward1Text" … "Reward3Text") and watch buttons
/// ("BuyCoinPack1" … "BuyCoinPack3"), and a back button ("IAPBack"). Fills `canvas`.
IAPPanel& CreateStorePanel(engine::Transform& canvas);

/// A button "StoreButton" that opens the store panel.
engine::Button& CreateStoreButton(engine::Transform& parent, IAPPanel& panel);

/// The advertising test panel "AdsTestPanel" (`AdsTest_Korvel`, `Test_AdsCaller` and a native-ad
/// controller) with its two pages "MainMenuPannel" and "selectionPannel". Its buttons are named
/// after the operations they call ("BtnSelection", "BtnMainMenu", "BtnGamePlay",
/// "NativeAdsCall", "BannerRequest", "AdmobRewardedVideo"). Centred in `parent`; place it with
/// UiFactory::Place.
engine::GameObject& CreateAdsTestPanel(engine::Transform& parent);

}  // namespace game

/*
 * Builds the garage's five sub-panels for paint, rims, vinyls, LED and stance, and stores each
 * one's object in the CustomizationManager. Each is a hidden full-screen object with a coin bar, a
 * component that does the work, and a dock of controls that call the component through a tested
 * handle. A coin purchase takes two steps: the buy button only opens a confirmation, and YES there
 * calls ApplyChanges. Back first lets the component undo its preview and then calls the hub
 * callback. Shared templates make the common parts, so the components have to offer the method and
 * field names used here.
 */
#include <functional>
#include <string>

#include "ads/RewardedOffer.h"
#include "engine/core/GameObject.h"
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
#include "garage/CustomizationManager.h"
#include "garage/GarageArt.h"
#include "garage/GarageData.h"
#include "garage/LEDLightPanel.h"
#include "garage/RimsPanel.h"
#include "garage/TuningStancePanel.h"
#include "garage/VinylSelectionPanel.h"
#include "scenes/MenuSceneParts.h"
#include "scenes/widgets/MenuSceneWidgets.h"

namespace game::menu {
namespace {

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
  // The price is written into the text once, at build time; a later price change would not show
  // here.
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
  // The button holds a handle to the popup it sits in, not a reference. Closing only hides the
  // popup; it does not tell the panel or the video.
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
  // Dragging is off on both axes, so the list moves only when code shifts the returned content,
  // which the rims and vinyl panels keep for that.
  scroll.SetHorizontal(false);
  scroll.SetVertical(false);
  Place(scroll.gameObject(), {0.5f, 1.0f}, at, {300.0f, 90.0f});
  engine::RectTransform& content = *scroll.content();
  for (int i = 0; i < count; ++i) {
    engine::Image& tile = UiFactory::CreateImage(
        content.transform(), name + "Tile" + std::to_string(i), {}, palette::kPanelLight);
    tile.SetRaycastTarget(false);
    // Tile i lies 100 * i further down, so moving the content up by 100 * i brings it into the
    // window. For tile 2 that is -205 + 200 = -5, the place tile 0 had at the start. The next tile
    // then begins at -105, outside the 90-high window.
    Place(tile.gameObject(), {0.5f, 1.0f}, {0.0f, -5.0f - 100.0f * i}, {290.0f, 80.0f});
    Label(tile.transform(), name + "TileText" + std::to_string(i),
          prefix + " " + std::to_string(i + 1), 34, {0.5f, 0.5f}, {0, 0}, {280.0f, 70.0f},
          palette::kAccent, true);
  }
  return content;
}

/// "BUY <price>", opening the purchase's confirmation.
GameObject& BuyButton(Transform& dock, const std::string& name, int price,
                      const Handle<GameObject>& confirm) {
  // The click handler copies the handle now, so the confirmation has to exist before its buy
  // button is built. A handle that was still empty here would stay empty in the button, even if
  // the panel's field were filled later.
  return ActionButton(dock, name + "Buy", "BUY " + std::to_string(price), {0.5f, 0.0f},
                      {0.0f, 100.0f}, {300.0f, 76.0f}, palette::kAccent,
                      [confirm] { SetActive(confirm, true); })
      .gameObject();
}

/// The confirmation of a panel's coin purchase: YES buys, NO closes it.
template <typename PanelT>
GameObject& ConfirmFor(Transform& panel, const std::string& name, int price,
                       const Handle<PanelT>& p) {
  // Neither button hides the popup by itself. YES leaves everything to ApplyChanges and NO to
  // CloseConfirmationPanel, so closing it is up to the panel's component.
  return Confirm(
      panel, name, price,
      [p] {
        if (p) p->ApplyChanges();
      },
      [p] {
        if (p) p->CloseConfirmationPanel();
      });
}

/// "<" and ">" either side of a tile list.
template <typename PanelT>
void Arrows(Transform& dock, const std::string& name, const Handle<PanelT>& p) {
  // Placed for a dock 440 wide: this arrow covers 20 to 60, the centred 300-wide list 70 to 370,
  // and the other arrow 380 to 420. A dock of another width changes the gaps beside the list.
  ActionButton(dock, name + "Previous", "<", {0.0f, 1.0f}, {20.0f, -80.0f}, {40.0f, 90.0f},
               palette::kPanelLight, [p] {
                 if (p) p->Previous();
               });
  ActionButton(dock, name + "Next", ">", {1.0f, 1.0f}, {-20.0f, -80.0f}, {40.0f, 90.0f},
               palette::kPanelLight, [p] {
                 if (p) p->Next();
               });
}

/// The dock's Back: the panel restores what it previewed, then the camera returns to the hub's
/// view.
template <typename PanelT>
void BackButton(Transform& dock, const std::string& name, const Handle<PanelT>& p,
                const std::function<void()>& backToHub) {
  // The callback is copied into the button, so the caller's own may go out of scope. It runs even
  // when the panel is gone, and it must not be empty, since calling an empty std::function throws.
  engine::FocusScope::MarkCancel(ActionButton(dock, name + "Back", "Back", {0.5f, 0.0f},
                                              {0.0f, 16.0f}, {200.0f, 70.0f}, palette::kPanelLight,
                                              [p, backToHub] {
                                                if (p) p->Back();
                                                backToHub();
                                              }));
}

/// A sub-panel: a hidden full-screen object `name` with its coin bar and its component.
template <typename PanelT>
PanelT& SubPanel(Transform& canvas, const std::string& name, const std::string& coins,
                 Handle<GameObject>& slot) {
  // The object is created hidden, and `slot`, the manager's field for this panel, is set before
  // the component is added.
  GameObject& panel = FullScreen(canvas, name, false);
  CoinBar(panel.transform(), coins + "CoinsBar", coins + "CoinsText");
  slot = panel;
  return panel.AddComponent<PanelT>();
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
  // The three buttons fill the same rectangle and this function does not choose between them, so
  // the panel has to keep at most one showing. The pointers only carry the objects to the caller,
  // which stores them in the panel's own fields.
  TakeButtons t;
  t.select = &ActionButton(dock, name + "Select", "TAKE", {0.5f, 0.0f}, {0.0f, 100.0f},
                           {300.0f, 76.0f}, palette::kPositive,
                           [panel] {
                             if (panel) panel->selectbtn();
                           })
                  .gameObject();
  t.buy = &BuyButton(dock, name, price, confirm);
  t.watch = &HideWithoutAds(ActionButton(dock, name + "WatchVideo", "FREE (video)", {0.5f, 0.0f},
                                         {0.0f, 100.0f}, {300.0f, 76.0f}, palette::kPrimary,
                                         [panel] {
                                           if (panel) panel->WatchVideoadBtn();
                                         })
                                .gameObject());
  return t;
}

// Paint is the one panel without a price: its colour is kept by watching a video, and there is no
// buy button. Its confirmationPanel is therefore the popup that waits for the video, whereas in
// the rims and vinyl panels that field holds the coin confirmation and confirmationPanel1 the
// waiting popup.
void BuildPaintPanel(CustomizationManager& m, Transform& canvas,
                     const std::function<void()>& backToHub) {
  auto& paint = SubPanel<BodyPaintPanel>(canvas, "BodyPaintPanel", "Paint", m.bodyPaintPanel);
  const Handle<BodyPaintPanel> p(paint);
  Transform& panel = paint.transform();
  Transform& dock = Dock(panel, "Paint", "BODY PAINT", {440.0f, 520.0f}).transform();
  paint.colorPicker = UiFactory::CreateColorPicker(dock, "PaintPicker");
  Place(paint.colorPicker->gameObject(), {0.5f, 1.0f}, {0.0f, -70.0f}, {380.0f, 250.0f});
  HideWithoutAds(ActionButton(dock, "PaintWatchVideo", "KEEP (video)", {0.5f, 0.0f}, {0.0f, 100.0f},
                              {300.0f, 76.0f}, palette::kPrimary,
                              [p] {
                                if (p) p->WatchVideoAD();
                              })
                     .gameObject());
  BackButton(dock, "Paint", p, backToHub);
  paint.confirmationPanel = Waiting(panel, "PaintWaiting");
}

void BuildRimsPanel(CustomizationManager& m, Transform& canvas, int price,
                    const std::function<void()>& backToHub) {
  auto& rims = SubPanel<RimsPanel>(canvas, "RimsPanel", "Rims", m.rimsPanel);
  const Handle<RimsPanel> r(rims);
  rims.upgradeCost = price;
  Transform& panel = rims.transform();
  Transform& dock = Dock(panel, "Rim", "RIMS", {440.0f, 420.0f}).transform();
  rims.content = TileList(dock, "RimList", "RIM", kRimDesigns, {0.0f, -80.0f});
  Arrows(dock, "Rim", r);
  rims.confirmationPanel = ConfirmFor(panel, "RimConfirm", price, r);
  // Has to follow the line above, because the buy button copies confirmationPanel as it is at this
  // moment.
  const TakeButtons t = Takes(dock, "Rim", r, rims.confirmationPanel, price);
  rims.select = t.select;
  // Where TAKE would stand when the browsed rim is the one already fitted.
  engine::Image& fitted = Panel(dock, "RimApplied", {300.0f, 76.0f}, {0.5f, 0.0f}, {0.0f, 100.0f},
                                palette::kPanelLight);
  Label(fitted.transform(), "RimAppliedText", "FITTED", 32, {0.5f, 0.5f}, {0.0f, 0.0f},
        {280.0f, 70.0f}, palette::kPositive, true);
  fitted.gameObject().SetActive(false);
  // Handed over hidden. It shares its rectangle with the three buttons from Takes, so it counts as
  // a fourth choice for the same place.
  rims.applied = fitted.gameObject();
  rims.buy = t.buy;
  rims.watchvideoad = t.watch;
  rims.confirmationPanel1 = Waiting(panel, "RimWaiting");
  BackButton(dock, "Rim", r, backToHub);
}

void BuildVinylPanel(CustomizationManager& m, Transform& canvas, int price,
                     const std::function<void()>& backToHub) {
  auto& vinyls =
      SubPanel<VinylSelectionPanel>(canvas, "VinylPanel", "Vinyl", m.vinylSelectionPanel);
  const Handle<VinylSelectionPanel> v(vinyls);
  vinyls.upgradeCost = price;
  Transform& panel = vinyls.transform();
  Transform& dock = Dock(panel, "Vinyl", "VINYLS", {440.0f, 550.0f}).transform();
  vinyls.content = TileList(dock, "VinylList", "DESIGN", kVinylDesigns, {0.0f, -80.0f});
  Arrows(dock, "Vinyl", v);
  vinyls.colorPicker = UiFactory::CreateColorPicker(dock, "VinylPicker");
  // The dock is 550 high to make room for this picker. It runs from 190 to 370 below the top, and
  // the buttons, whose upper edge is 176 above the bottom, start at 374. Only 4 units are left, so
  // a taller picker needs a taller dock.
  Place(vinyls.colorPicker->gameObject(), {0.5f, 1.0f}, {0.0f, -190.0f}, {380.0f, 180.0f});
  vinyls.confirmationPanel = ConfirmFor(panel, "VinylConfirm", price, v);
  const TakeButtons t = Takes(dock, "Vinyl", v, vinyls.confirmationPanel, price);
  vinyls.select = t.select;
  vinyls.buy = t.buy;
  vinyls.watchvideoad = t.watch;
  vinyls.confirmationPanel1 = Waiting(panel, "VinylWaiting");
  BackButton(dock, "Vinyl", v, backToHub);
}

void BuildLEDPanel(CustomizationManager& m, Transform& canvas, int price,
                   const std::function<void()>& backToHub) {
  auto& led = SubPanel<LEDLightPanel>(canvas, "LEDPanel", "LED", m.ledLightsPanel);
  const Handle<LEDLightPanel> l(led);
  led.upgradeCost = price;
  Transform& panel = led.transform();
  Transform& dock = Dock(panel, "LED", "LED UNDERGLOW", {440.0f, 300.0f}).transform();
  led.confirmationPanel = ConfirmFor(panel, "LEDConfirm", price, l);
  // Despite the field's name, this button only opens the confirmation; the change is applied by
  // YES there. The LED panel offers neither TAKE nor a video.
  led.applyChangesButton = BuyButton(dock, "LED", price, led.confirmationPanel);
  BackButton(dock, "LED", l, backToHub);
}

void BuildStancePanel(CustomizationManager& m, Transform& canvas, int price,
                      const std::function<void()>& backToHub) {
  auto& stance = SubPanel<TuningStancePanel>(canvas, "StancePanel", "Stance", m.tuningStancePanel);
  const Handle<TuningStancePanel> s(stance);
  stance.upgradeCost = price;
  Transform& panel = stance.transform();
  Transform& dock = Dock(panel, "Stance", "STANCE", {440.0f, 360.0f}).transform();
  engine::Slider& slider = UiFactory::CreateSlider(dock, "StanceSlider");
  Place(slider.gameObject(), {0.5f, 1.0f}, {0.0f, -110.0f}, {360.0f, 44.0f});
  // The range is uneven around the neutral 0: it allows 0.15 down and 0.25 up, so 0 lies at 0.15 /
  // 0.40, or 37.5 percent of the way from the minimum.
  slider.SetMinValue(-0.15f);
  slider.SetMaxValue(0.25f);
  // Set without notifying, so that giving the slider its starting value does not count as a change
  // by the player.
  slider.SetValueWithoutNotify(0.0f);
  stance.posSlider = slider;
  Label(dock, "StanceLow", "LOW", 22, {0.0f, 1.0f}, {40.0f, -150.0f}, {100.0f, 30.0f},
        palette::kTextMuted, true);
  Label(dock, "StanceHigh", "HIGH", 22, {1.0f, 1.0f}, {-40.0f, -150.0f}, {100.0f, 30.0f},
        palette::kTextMuted, true);
  stance.confirmationPanel = ConfirmFor(panel, "StanceConfirm", price, s);
  stance.applyChangesButton = BuyButton(dock, "Stance", price, stance.confirmationPanel);
  BackButton(dock, "Stance", s, backToHub);
}

}  // namespace

// Fills all five panel fields of the manager, so it has to run before anything opens a panel
// through them. Prices are read from `data` once, here, and copied into both the button texts and
// the components' upgradeCost; these two must stay equal, or the player would be shown one price
// and charged by another.
void BuildCustomizationPanels(CustomizationManager& m, Transform& canvas, const GarageData& data,
                              const std::function<void()>& backToHub) {
  BuildPaintPanel(m, canvas, backToHub);
  BuildRimsPanel(m, canvas, data.rimPrice, backToHub);
  BuildVinylPanel(m, canvas, data.vinylPrice, backToHub);
  BuildLEDPanel(m, canvas, data.ledPrice, backToHub);
  BuildStancePanel(m, canvas, data.stancePrice, backToHub);
}

}  // namespace game::menu

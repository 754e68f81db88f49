/*
 * Builds the menu's garage in two stages. BuildGarageRow makes the 3D row of vehicle models with a
 * mechanic beside each, and BuildGaragePanel makes the UI panel whose VehicleSelection component
 * receives that row. The panel's helpers create the controls, store them in the component's fields
 * and route clicks back to it through handles; FillGarage then adds the per-vehicle values and the
 * other panels found in MenuRefs. The level lists have to be in MenuRefs before the panel is
 * built. Both the row and the panel are left inactive.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "ads/RewardedOffer.h"
#include "common/ParticlePresets.h"
#include "common/PrefKeys.h"
#include "engine/core/GameObject.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "garage/GarageData.h"
#include "garage/VehicleRecord.h"
#include "garage/VehicleSelection.h"
#include "menus/LevelSelection.h"
#include "menus/MainMenu.h"
#include "scenes/MenuSceneParts.h"
#include "scenes/widgets/MenuSceneWidgets.h"
#include "vehicles/VehiclePrefabs.h"
#include "vehicles/VehicleRatings.h"

namespace game::menu {
namespace {

using engine::GameObject;
using engine::Handle;
using engine::Transform;
using engine::UiFactory;
using engine::Vector3;
namespace palette = engine::UiPalette;

// Adds one primitive to a figure. `at` is in the parent's space, and the material is shared, not
// copied, so pieces of one colour use the same one.
GameObject& Piece(Transform& parent, const char* name, std::shared_ptr<engine::Mesh> mesh,
                  const std::shared_ptr<engine::Material>& material, const Vector3& at) {
  GameObject& piece = GameObject::Create(name);
  piece.transform().SetParent(&parent, false);
  piece.transform().SetLocalPosition(at);
  piece.AddComponent<engine::MeshFilter>().SetSharedMesh(std::move(mesh));
  piece.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
  return piece;
}

/// How far from its turning axis the model reaches across the floor, metres.
float TurningRadius(const GameObject& model) {
  // The model turns about the vertical line through its own origin, so distances are measured from
  // there and not from the centre of its boxes.
  const engine::Vector3 axis = model.transform().position();
  float radius = 0.0f;
  for (const auto* renderer : model.GetComponentsInChildren<engine::MeshRenderer>(true)) {
    const engine::Bounds box = renderer->bounds();
    // Height does not matter to a turn about a vertical axis, so the four floor corners of each
    // box are enough. A corner 2 m away in x and 1 m in z gives hypot(2, 1), about 2.24 m. A box
    // corner can lie outside the real mesh, which only errs towards more room.
    for (const float x : {box.min().x, box.max().x}) {
      for (const float z : {box.min().z, box.max().z}) {
        radius = std::max(radius, std::hypot(x - axis.x, z - axis.z));
      }
    }
  }
  // A model without mesh renderers gives 0, which leaves the figure just its one step from the
  // axis.
  return radius;
}

/// A mechanic in overalls a step beside the vehicle, clear of it as the model turns, built
/// from a few primitives.
GameObject& Figure(Transform& parent, int index, float turningRadius) {
  // The three materials are created on the first call and then shared by the figures of the whole
  // row.
  static const auto overalls =
      engine::Material::Create(engine::ShaderKind::Lit, {0.16f, 0.40f, 0.85f, 1.0f}, "Overalls");
  static const auto skin =
      engine::Material::Create(engine::ShaderKind::Lit, {0.93f, 0.75f, 0.60f, 1.0f}, "Skin");
  static const auto cap =
      engine::Material::Create(engine::ShaderKind::Lit, palette::kAccent, "Cap");
  GameObject& figure = GameObject::Create("Character" + std::to_string(index + 1));
  figure.transform().SetParent(&parent, false);
  // Towards the camera's right and a little forward, one step past the model's reach.
  constexpr float kStep = 0.6f;
  // Normalizing makes the distance below come out in metres: {3, 0, 1.2} becomes about {0.93, 0,
  // 0.37}. With a turning radius of 2.4 the figure stands 3.0 m from the axis, at about {2.79, 0,
  // 1.11} from its slot.
  const engine::Vector3 side = engine::Vector3{3.0f, 0.0f, 1.2f}.normalized();
  // BuildGarageRow spaces the slots by VehicleSelection::kSpacing, while the figures step by the
  // 20 written here. The two have to agree for each figure to stand at its own vehicle.
  figure.transform().SetLocalPosition(engine::Vector3{20.0f * static_cast<float>(index), 0, 0} +
                                      side * (turningRadius + kStep));
  Transform& f = figure.transform();
  // The pieces are stacked from the floor up: the legs are centred at half their height of 0.8,
  // the torso starts at about 0.79 and ends at 1.41, and the head, with radius 0.17, starts there.
  // Changing one height means moving everything above it.
  Piece(f, "Legs", engine::MeshFactory::Box({0.36f, 0.8f, 0.22f}), overalls, {0, 0.4f, 0});
  Piece(f, "Torso", engine::MeshFactory::Box({0.46f, 0.62f, 0.26f}), overalls, {0, 1.1f, 0});
  Piece(f, "Head", engine::MeshFactory::Sphere(0.17f, 10, 8), skin, {0, 1.58f, 0});
  Piece(f, "Cap", engine::MeshFactory::Cylinder(0.18f, 0.08f, 12), cap, {0, 1.72f, 0});
  figure.SetActive(false);
  return figure;
}

/// Sparkles around the model as it appears.
void Effect(GameObject& model) {
  // The sparkle becomes child 0, ahead of the model's parts that were built before it, so those
  // parts move up by one index.
  AddParticleChild(model, "ShowEffect", particle_presets::kShowroomSparkle)
      .transform()
      .SetSiblingIndex(0);
}

}  // namespace

// Creates allcars, with objpar under it, and under objpar a slot and a figure for each garage
// vehicle. The entries of `vehicles` and `figures` match by index, which is also the index
// GarageData and GarageVehicleSpec take.
GarageRow BuildGarageRow() {
  GarageRow row;
  GameObject& allcars = GameObject::Create("allcars");
  GameObject& objpar = GameObject::Create("objpar");
  objpar.transform().SetParent(&allcars.transform(), false);
  row.allcars = allcars;
  row.objpar = objpar;
  for (int i = 0; i < kGarageVehicleCount; ++i) {
    GameObject& slot = GameObject::Create("GarageSlot" + std::to_string(i + 1));
    slot.transform().SetParent(&objpar.transform(), false);
    // The slot carries the place in the row and the model inside it carries the rotation, so the
    // model can turn without losing its position.
    slot.transform().SetLocalPosition({VehicleSelection::kSpacing * static_cast<float>(i), 0, 0});
    GameObject& model = BuildVehicleModel(i, slot.transform());
    model.transform().SetLocalEulerAngles({0.0f, -90.0f, 0.0f});
    Effect(model);
    AttachVehicleInfo(i, model);
    model.SetActive(false);
    row.vehicles.emplace_back(model);
    // The figure hangs on objpar and not on the model, so it stays put while the vehicle turns.
    // The model is already inactive when it is measured, so TurningRadius has to include inactive
    // objects.
    row.figures.emplace_back(Figure(objpar.transform(), i, TurningRadius(model)));
  }
  // The models and figures are switched off one by one as well, so activating this root alone
  // shows none of them.
  allcars.SetActive(false);
  return row;
}

namespace {

/// A click handler calling `handler` on the garage, if it is still there.
std::function<void()> Call(const Handle<VehicleSelection>& g, void (VehicleSelection::*handler)()) {
  // The handle and the member pointer are copied into the handler, because it outlives the local
  // handle of the function that builds the button. The handle is tested at each click.
  return [g, handler] {
    if (g) (g.get()->*handler)();
  };
}

/// The coin bar, the vehicle's name plate and its three bars.
void BuildReadouts(VehicleSelection& garage, Transform& p) {
  garage.coinsText = CoinBar(p, "GarageCoinsBar", "GarageCoinsText");
  // The lookup depends on the name passed to CoinBar just above, and its result is used unchecked,
  // so the two names have to change together.
  garage.coinsbar = p.Find("GarageCoinsBar")->gameObject();
  // On a plate above the bars, clear of the vehicle.
  engine::Image& plate =
      Panel(p, "VehicleNamePlate", {520.0f, 64.0f}, {0.0f, 0.0f}, {24.0f, 310.0f});
  // The plate is display only and must not catch clicks meant for what lies behind it.
  plate.SetRaycastTarget(false);
  garage.nameText = Label(plate.transform(), "VehicleNameText", "", 34, {0.5f, 0.5f}, {0.0f, 0.0f},
                          {540.0f, 60.0f}, palette::kText, true);

  engine::Image& specs = Panel(p, "SpecsPanel", {520.0f, 170.0f}, {0.0f, 0.0f}, {24.0f, 130.0f});
  // The three bars sit 46 apart, at -28, -74 and -120. The race rating is the one the player sees
  // as SPEED.
  garage.raceFillBar =
      Bar(specs.transform(), "RaceFillBar", "SPEED", {20.0f, -28.0f}, 330.0f, palette::kPositive);
  garage.brakeFillBar =
      Bar(specs.transform(), "BrakeFillBar", "BRAKE", {20.0f, -74.0f}, 330.0f, palette::kNegative);
  garage.handlingFillBar = Bar(specs.transform(), "HandlingFillBar", "HANDLING", {20.0f, -120.0f},
                               330.0f, palette::kPrimary);
}

/// "Selectionpanel": the browsing arrows, Continue, Customize, Buy, free coins, the store and
/// Back. Continue takes the focus first.
void BuildBrowseControls(VehicleSelection& garage, Transform& p, engine::FocusScope& keys) {
  const Handle<VehicleSelection> g(garage);
  GameObject& browse = GameObject::Create("Selectionpanel");
  browse.transform().SetParent(&p, false);
  engine::RectTransform::Require(browse).StretchToParent();
  garage.Selectionpanel = browse;
  Transform& b = browse.transform();
  // The arrows browse, so the vehicle offer hides them with the other browsing controls.
  garage.perivous =
      ActionButton(b, "PreviousButton", "<", {0.0f, 0.5f}, {24.0f, 130.0f}, {110.0f, 130.0f},
                   palette::kPanelLight, Call(g, &VehicleSelection::Previous))
          .gameObject();
  garage.next = ActionButton(b, "NextButton", ">", {1.0f, 0.5f}, {-24.0f, 130.0f}, {110.0f, 130.0f},
                             palette::kPanelLight, Call(g, &VehicleSelection::Next))
                    .gameObject();

  engine::Button& select =
      ActionButton(b, "ContinueButton", "CONTINUE", {1.0f, 0.0f}, {-24.0f, 30.0f}, {300.0f, 96.0f},
                   palette::kPositive, Call(g, &VehicleSelection::Continue));
  garage.selectButton = select.gameObject();
  keys.firstSelected = &select;
  // Sits to the left of Continue: that button covers 24 to 324 from the right edge, and 344 leaves
  // a gap of 20.
  garage.selectButton1 =
      ActionButton(b, "CustomizeButton", "CUSTOMIZE", {1.0f, 0.0f}, {-344.0f, 30.0f},
                   {280.0f, 96.0f}, palette::kPrimary, Call(g, &VehicleSelection::customization))
          .gameObject();
  // Buy occupies the same corner as Continue, so only one of them should be visible at a time. It
  // starts hidden.
  engine::Button& buy =
      ActionButton(b, "BuyButton", "BUY", {1.0f, 0.0f}, {-24.0f, 30.0f}, {360.0f, 96.0f},
                   palette::kAccent, Call(g, &VehicleSelection::BuyVehicle));
  // The button's own label doubles as the price text, so "BUY" is just its first content. The
  // pointer is used at once, so the button must have been created with a text.
  garage.priceText = buy.GetComponentInChildren<engine::Text>(true);
  garage.priceText->SetColor(palette::kTextDark);
  garage.buyButton = buy.gameObject();
  buy.gameObject().SetActive(false);
  HideWithoutAds(ActionButton(b, "GarageFreeCoins", "+1000 video", {1.0f, 1.0f}, {-250.0f, -64.0f},
                              {210.0f, 64.0f}, palette::kAccent,
                              Call(g, &VehicleSelection::BuyCoinPack1))
                     .gameObject());
  HideWithoutAds(ActionButton(b, "GarageStoreButton", "Store", {1.0f, 1.0f}, {-24.0f, -64.0f},
                              {200.0f, 64.0f}, palette::kPanelLight,
                              Call(g, &VehicleSelection::OpenStore))
                     .gameObject());
  engine::FocusScope::MarkCancel(ActionButton(b, "GarageBack", "Back", {0.0f, 0.0f}, {24.0f, 30.0f},
                                              {180.0f, 70.0f}, palette::kPanelLight,
                                              Call(g, &VehicleSelection::Back)));
}

/// The vehicle offer of every fifth visit: watch a video for the vehicle, or decline.
void BuildVehicleOffer(VehicleSelection& garage, Transform& p) {
  const Handle<VehicleSelection> g(garage);
  engine::Image& offer =
      Panel(p, "VehicleOfferPanel", {560.0f, 200.0f}, {1.0f, 0.0f}, {-24.0f, 30.0f});
  garage.watchvideopanelpanel = offer.gameObject();
  Label(offer.transform(), "OfferTitle", "FREE VEHICLE!", 36, {0.5f, 1.0f}, {0.0f, -14.0f},
        {520.0f, 50.0f}, palette::kAccent, true);
  garage.watchvideoadunlock =
      ActionButton(offer.transform(), "WatchVideoUnlock", "Watch video", {0.0f, 0.0f},
                   {20.0f, 20.0f}, {250.0f, 80.0f}, palette::kPositive,
                   Call(g, &VehicleSelection::watchvideoadtounlock))
          .gameObject();
  GameObject& decline = ActionButton(offer.transform(), "OfferDecline", "No thanks", {1.0f, 0.0f},
                                     {-20.0f, 20.0f}, {250.0f, 80.0f}, palette::kPanelLight,
                                     Call(g, &VehicleSelection::backselection1))
                            .gameObject();
  // Shares its place with "No thanks", as the UNLOCKED label does with "Watch video". The offer
  // starts with the decline and watch buttons showing and these two hidden.
  GameObject& take =
      ActionButton(offer.transform(), "OfferContinue", "Great!", {1.0f, 0.0f}, {-20.0f, 20.0f},
                   {250.0f, 80.0f}, palette::kPositive, Call(g, &VehicleSelection::Continue1))
          .gameObject();
  GameObject& got = Label(offer.transform(), "OfferUnlocked", "UNLOCKED", 34, {0.0f, 0.0f},
                          {20.0f, 20.0f}, {250.0f, 80.0f}, palette::kPositive, true)
                        .gameObject();
  take.SetActive(false);
  got.SetActive(false);
  // The order is fixed for code that goes by index: 0 and 1 belong to the unlocked state, 2 and 3
  // to the open offer.
  garage.extra = {take, got, decline, garage.watchvideoadunlock};
  offer.gameObject().SetActive(false);
}

/// Not enough coins: on the canvas, since the customization panels share it while the garage
/// is scaled away.
void BuildNotEnoughCash(VehicleSelection& garage, MenuRefs& refs) {
  const Handle<VehicleSelection> g(garage);
  engine::Image& cash = Popup(*refs.canvas, "NotEnoughCashPanel", {620.0f, 300.0f});
  // Popup returns the inner box, and the panel to show or hide is its parent. Hiding just the box
  // would leave the parent active.
  GameObject& cashPanel = cash.transform().parent()->gameObject();
  Label(cash.transform(), "NotEnoughCashText", "NOT ENOUGH COINS", 40, {0.5f, 1.0f}, {0.0f, -40.0f},
        {600.0f, 60.0f}, palette::kNegative, true);
  Label(cash.transform(), "NotEnoughCashHint", "Win levels or watch a video for coins.", 24,
        {0.5f, 0.5f}, {0.0f, 0.0f}, {580.0f, 40.0f}, palette::kTextMuted);
  engine::FocusScope::MarkCancel(ActionButton(
      cash.transform(), "NotEnoughCashClose", "OK", {0.5f, 0.0f}, {-120.0f, 26.0f}, {200.0f, 76.0f},
      palette::kPanelLight, Call(g, &VehicleSelection::CloseNotEnoughCashPanel)));
  ActionButton(cash.transform(), "NotEnoughCashGetCoins", "GET COINS", {0.5f, 0.0f},
               {120.0f, 26.0f}, {220.0f, 76.0f}, palette::kAccent,
               Call(g, &VehicleSelection::GetCoins));
  cashPanel.SetActive(false);
  garage.notEnoughCashPanel = cashPanel;
  // BuildCustomization copies this reference into its manager, so the garage panel has to be built
  // first for the two to share the popup.
  refs.notEnoughCash = cashPanel;
}

/// Each vehicle's price, bars and name, the garage row and the panels the garage switches to.
void FillGarage(VehicleSelection& garage, MenuRefs& refs, const GarageRow& row,
                GameObject& turntable) {
  // The lists filled below run in parallel, one entry per vehicle in garage order. They are
  // appended to, so this should run once per garage. The first name reads "#1", two spaces, then
  // the display name.
  const GarageData& data = GarageData::Get();
  for (int i = 0; i < kGarageVehicleCount; ++i) {
    const VehicleSpec& spec = GarageVehicleSpec(i);
    const VehicleRatings bars = RateVehicle(spec.def);
    garage.prices.push_back(data.Vehicle(i).price);
    garage.race.push_back(bars.race);
    garage.brake.push_back(bars.brake);
    garage.handling.push_back(bars.handling);
    garage.names.push_back("#" + std::to_string(i + 1) + "  " + spec.displayName);
  }
  garage.vehicles = row.vehicles;
  garage.character = row.figures;
  garage.allcars = row.allcars;
  garage.objpar = row.objpar;
  garage.camer = turntable;
  garage.mainPanel = refs.mainPanel;
  garage.modeSelectionPanel = refs.careerLevels;
  garage.MultiplayerSelectionPanel = refs.raceLevels;
  garage.loadiongpanel = refs.loadingPanel;
  // When BuildCustomization finds the garage panel in MenuRefs, it sets this field to its hub
  // itself, so the reference may still be empty here.
  garage.custompanel = refs.customization;
  // The level lists go back here (they are built first).
  for (const auto& list : {refs.careerLevels, refs.kidsLevels, refs.raceLevels}) {
    // A list that was not built, or has no LevelSelection, is skipped. BuildList also copies
    // refs.garagePanel, but at that time the garage does not exist yet, so the link has to be set
    // again here.
    if (auto* levels = list ? list->GetComponent<LevelSelection>() : nullptr) {
      levels->vehicleSelectionPanel = garage.gameObject();
    }
  }
}

}  // namespace

// Builds the panel under the canvas, records it in MenuRefs and returns its component. The helpers
// run in a fixed order: the hint below needs the Continue button from BuildBrowseControls.
VehicleSelection& BuildGaragePanel(MenuRefs& refs, const GarageRow& row, GameObject& turntable) {
  GameObject& panel = GameObject::Create("VehicleSelectionPanel");
  panel.transform().SetParent(refs.canvas, false);
  engine::RectTransform::Require(panel).StretchToParent();
  refs.garagePanel = panel;
  Transform& p = panel.transform();
  auto& garage = panel.AddComponent<VehicleSelection>();
  auto& keys = panel.AddComponent<engine::FocusScope>();
  BuildReadouts(garage, p);
  BuildBrowseControls(garage, p, keys);
  BuildVehicleOffer(garage, p);
  BuildNotEnoughCash(garage, refs);
  // On the Continue button, so it hides with it while a locked vehicle is shown.
  refs.continueHint = Hint(garage.selectButton->transform(), "TutorialContinue", "Drive this one",
                           {0.5f, 1.0f}, {0.0f, 100.0f});
  // Hint 0 is the one on Continue and hint 1 the one on the first career level. The second comes
  // from BuildLevelLists and would be empty if that had not run yet.
  garage.Tutorial = {refs.continueHint, refs.levelHint};

  FillGarage(garage, refs, row, turntable);
  // Hidden last, once every control and reference is in place.
  panel.SetActive(false);
  return garage;
}

}  // namespace game::menu

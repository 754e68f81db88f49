// The gameplay canvas: heads-up display, driving controls, countdown and objective.
#include "scenes/GameplayUi.h"

#include <algorithm>

#include "cameras/CamerFollow.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/PressHoldButton.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiPalette.h"
#include "levelplay/CounterTime.h"
#include "levelplay/GameManager.h"
#include "levelplay/GameplayHud.h"
#include "levelplay/TimerCountDown.h"
#include "levelplay/objdisable.h"
#include "levelplay/objective.h"
#include "scenes/level/LevelData.h"
#include "scenes/widgets/CoinIcon.h"
#include "vehicles/DrivingControls.h"
#include "vehicles/Nos.h"
#include "vehicles/VehicleNitro1.h"
#include "vehicles/VehicleStandardInput.h"

namespace game {

using engine::Button;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Text;
using engine::Transform;
using engine::UiFactory;
using engine::Vector2;
namespace palette = engine::UiPalette;

namespace gameplay_ui {

namespace {
// The result is dereferenced without a test, so pass only components whose object has a
// RectTransform.
engine::RectTransform& RectOf(engine::Component& c) {
  return *c.GetComponent<engine::RectTransform>();
}
}  // namespace

// An empty action adds no listener, so a caller may pass none and attach its own to the returned
// button.
Button& ActionButton(Transform& parent, const std::string& name, const std::string& label,
                     Vector2 anchor, Vector2 position, Vector2 size, const Color& color,
                     std::function<void()> action) {
  Button& button = UiFactory::CreateButton(parent, name, label, size, color);
  UiFactory::Place(RectOf(button), anchor, position, size);
  if (action) button.onClick.AddListener(std::move(action));
  return button;
}

// The size argument is the font size, while boxSize is the area the text is centred in. Callers
// that need another alignment change it on the returned label, as the coin counter does.
Text& Label(Transform& parent, const std::string& name, const std::string& text, int size,
            Vector2 anchor, Vector2 position, Vector2 boxSize, const Color& color) {
  Text& label =
      UiFactory::CreateText(parent, name, text, size, engine::TextAnchor::MiddleCenter, color);
  label.SetBold(true);
  UiFactory::Place(RectOf(label), anchor, position, boxSize);
  return label;
}

// Starts with the shared corner radius. Callers that want a circle override it with half the side,
// such as 26 for the 52 by 52 coin.
Image& Card(Transform& parent, const std::string& name, Vector2 anchor, Vector2 position,
            Vector2 size, const Color& color) {
  Image& card = UiFactory::CreateImage(parent, name, size, color);
  card.SetCornerRadius(palette::kCornerRadius);
  UiFactory::Place(RectOf(card), anchor, position, size);
  return card;
}

GameObject& Modal(Transform& canvas, const std::string& name, Vector2 cardSize,
                  const std::string& title, const Color& titleColor) {
  Image& overlay = UiFactory::CreatePanel(canvas, name, palette::kOverlay);
  overlay.SetCornerRadius(0.0f);
  overlay.gameObject().AddComponent<engine::FocusScope>();
  Image& card =
      Card(overlay.transform(), "Card", {0.5f, 0.5f}, {0.0f, 0.0f}, cardSize, palette::kPanel);
  Image& band = Card(card.transform(), "TitleBand", {0.5f, 1.0f}, {0.0f, 0.0f}, {cardSize.x, 96.0f},
                     titleColor);
  Label(band.transform(), "Title", title, 48, {0.5f, 0.5f}, {0.0f, 0.0f}, {cardSize.x, 90.0f},
        palette::kText);
  overlay.gameObject().SetActive(false);
  return overlay.gameObject();
}

}  // namespace gameplay_ui

using namespace gameplay_ui;

namespace {

constexpr Color kNitro{1.0f, 0.45f, 0.12f, 1.0f};
/// Top edge of the heads-up display, below the banner.
constexpr float kTop = -62.0f;

// Carries the readouts that BuildGameplayUi passes on to the manager, the level timer and the
// scene. The distance and speed readouts are not here because BuildReadouts puts them straight on
// GameplayHud.
struct Hud {
  Text* coins = nullptr;
  Text* timer = nullptr;
  Image* nitro = nullptr;
  GameObject* savePoint = nullptr;
};

Hud BuildReadouts(Transform& top, Transform& panel, GameplayHud& hud, bool offersNitro) {
  Hud out;
  // The readouts keep to the corners: the middle of the screen is the road ahead, its
  // vanishing point, the rings and the finish gate. Coins over time top left, the distance top
  // right under the buttons.
  Image& coins =
      Card(top, "CoinsPanel", {0.0f, 1.0f}, {24.0f, kTop}, {250.0f, 80.0f}, palette::kPanel);
  CoinIcon(coins.transform(), "CoinIcon", 52.0f, 14.0f);
  out.coins = &Label(coins.transform(), "CoinsText", "0", 44, {1.0f, 0.5f}, {-16.0f, 0.0f},
                     {170.0f, 70.0f}, palette::kAccent);
  out.coins->SetAlignment(engine::TextAnchor::MiddleRight);

  Image& timer = Card(top, "TimerPanel", {0.0f, 1.0f}, {24.0f, kTop - 88.0f}, {250.0f, 64.0f},
                      palette::kPanel);
  Label(timer.transform(), "TimerLabel", "TIME", 20, {0.0f, 0.5f}, {16.0f, 0.0f}, {70.0f, 30.0f},
        palette::kTextMuted);
  out.timer = &Label(timer.transform(), "TimerText", "00:00", 42, {1.0f, 0.5f}, {-16.0f, 0.0f},
                     {160.0f, 56.0f}, palette::kText);
  out.timer->SetAlignment(engine::TextAnchor::MiddleRight);

  Image& distance = Card(top, "DistancePanel", {1.0f, 1.0f}, {-24.0f, kTop - 92.0f},
                         {180.0f, 46.0f}, palette::kPanel);
  hud.distanceText = &Label(distance.transform(), "DistanceText", "0 m", 30, {0.5f, 0.5f},
                            {0.0f, 0.0f}, {170.0f, 42.0f}, palette::kText);

  // A short flash when a save point is reached, at the top where the timer used to be: left
  // up, or lower down, it would cover the road ahead.
  Image& badge =
      Card(top, "SavePointBadge", {0.5f, 1.0f}, {0.0f, kTop}, {220.0f, 44.0f}, palette::kPositive);
  Label(badge.transform(), "SavePointText", "SAVE POINT", 24, {0.5f, 0.5f}, {0.0f, 0.0f},
        {210.0f, 40.0f}, palette::kText);
  badge.gameObject().SetActive(false);
  badge.gameObject().AddComponent<objdisable>().time = 2;
  out.savePoint = &badge.gameObject();

  // Speed dial above the steering controls (the arrows and the taller wheel) and clear of the
  // car: a ring that fills clockwise with speed around a large number; the nitro gauge beside it.
  Image& dial =
      Card(panel, "Speedometer", {0.0f, 0.0f}, {30.0f, 316.0f}, {176.0f, 176.0f}, palette::kPanel);
  dial.SetCornerRadius(88.0f);
  Image& ring = Card(dial.transform(), "SpeedGauge", {0.5f, 0.5f}, {0.0f, 0.0f}, {158.0f, 158.0f},
                     palette::kPrimary);
  ring.SetCornerRadius(79.0f);
  ring.SetType(Image::Type::Filled);
  ring.SetFillMethod(Image::FillMethod::Radial360);
  ring.SetFillAmount(0.0f);
  Image& hub = Card(dial.transform(), "SpeedHub", {0.5f, 0.5f}, {0.0f, 0.0f}, {126.0f, 126.0f},
                    palette::kPanel);
  hub.SetCornerRadius(63.0f);
  hud.speedGauge = &ring;
  hud.speedText = &Label(hub.transform(), "SpeedText", "0", 52, {0.5f, 0.5f}, {0.0f, 8.0f},
                         {124.0f, 60.0f}, palette::kText);
  Label(hub.transform(), "SpeedUnit", "km/h", 22, {0.5f, 0.5f}, {0.0f, -32.0f}, {120.0f, 28.0f},
        palette::kTextMuted);

  Image& nitro =
      Card(panel, "NitroGauge", {0.0f, 0.0f}, {216.0f, 384.0f}, {250.0f, 40.0f}, palette::kPanel);
  Label(nitro.transform(), "NitroLabel", "NITRO", 20, {0.0f, 0.5f}, {10.0f, 0.0f}, {80.0f, 30.0f},
        kNitro);
  Image& track = Card(nitro.transform(), "NitroTrack", {1.0f, 0.5f}, {-12.0f, 0.0f},
                      {150.0f, 16.0f}, palette::kPanelLight);
  track.SetCornerRadius(9.0f);
  Image& bar =
      Card(track.transform(), "Nosbar", {0.0f, 0.5f}, {0.0f, 0.0f}, {150.0f, 16.0f}, kNitro);
  bar.SetCornerRadius(9.0f);
  bar.SetType(Image::Type::Filled);
  bar.SetFillMethod(Image::FillMethod::Horizontal);
  bar.SetFillAmount(1.0f);
  out.nitro = &bar;
  // A gauge that can never fill is noise: only levels that offer nitro show it.
  nitro.gameObject().SetActive(offersNitro);
  return out;
}

void BuildControls(Transform& panel, Transform& top, GameManager& gm, VehicleStandardInput* input,
                   GameplayHud& hud) {
  if (input) {
    const DrivingControls controls = BuildDrivingControls(panel, *input);
    // The keys' hint sits under the top rows, so it moves down with them below a banner.
    if (Transform* hint = panel.Find("KeyboardHint")) hint->SetParent(&top, false);
    for (std::size_t i = 0; i < controls.carcontrols.size(); ++i) {
      gm.carcontrols[i] = controls.carcontrols[i];
    }
    gm.nosbtn = &controls.nitro->gameObject();
    const auto wire = [&](const engine::Handle<GameObject>& vehicle) {
      if (!vehicle) return;
      if (auto* nitro = vehicle->GetComponent<VehicleNitro1>()) {
        nitro->Nos = controls.nitro;
        nitro->nitrobar = gm.Nosbar;
      }
      if (auto* pads = vehicle->GetComponent<Nos>()) pads->nosbtn = gm.nosbtn;
    };
    for (const auto& vehicle : gm.vehicles) wire(vehicle);
    for (const auto& vehicle : gm.vehiclesKidsmode) wire(vehicle);
  }

  const engine::Handle<GameManager> manager = &gm;
  Button& pause = ActionButton(top, "PauseButton", "II", {1.0f, 1.0f}, {-24.0f, kTop},
                               {84.0f, 84.0f}, palette::kPanel, [manager] {
                                 if (manager) manager->Pause();
                               });
  Button& camera = ActionButton(top, "CameraButton", "CAM", {1.0f, 1.0f}, {-120.0f, kTop},
                                {84.0f, 84.0f}, palette::kPanel, [manager] {
                                  if (!manager) return;
                                  if (CamerFollow* follow = manager->followCamera()) {
                                    follow->CameraButtonClicked();
                                  }
                                });
  gm.cameractive = &camera.gameObject();
  Button& flip = ActionButton(top, "ResetButton", "FLIP", {1.0f, 1.0f}, {-216.0f, kTop},
                              {84.0f, 84.0f}, palette::kPanel, [manager] {
                                if (manager) manager->resetbtn();
                              });
  // Kids levels hide CAM: FLIP closes up beside pause rather than leaving a hole.
  hud.topRightButtons = {&RectOf(pause), &RectOf(camera), &RectOf(flip)};
}

void BuildCountdown(Transform& canvas, GameManager& gm, const GameplayUiContext& context) {
  GameObject& counter = GameObject::Create("Counter");
  counter.transform().SetParent(&canvas, false);
  counter.AddComponent<engine::RectTransform>().StretchToParent();
  // Below the middle, where the objective card stood during the intro.
  Text& digits = Label(counter.transform(), "CountDownText", "3", 160, {0.5f, 0.5f}, {0.0f, -70.0f},
                       {600.0f, 220.0f}, palette::kText);
  CounterTime& countdown = counter.AddComponent<CounterTime>();
  countdown.countDown = &digits;
  countdown.camerFollow = gm.followCamera();
  countdown.gamePlayPannel = gm.gameplayPanel;
  countdown.levelClock = gm.timerobj;
  counter.SetActive(false);

  Image& card = Card(canvas, "ObjectivePanel", {0.5f, 1.0f}, {0.0f, kTop - 170.0f}, {900.0f, 84.0f},
                     palette::kPanel);
  objective& goal = card.gameObject().AddComponent<objective>();
  const char* names[3] = {"ObjectiveFree", "ObjectiveLevel", "ObjectiveKidsCoins"};
  for (int i = 0; i < 3; ++i) {
    Text& line = Label(card.transform(), names[i], context.objectiveText, 30, {0.5f, 0.5f},
                       {0.0f, 0.0f}, {880.0f, 76.0f}, palette::kText);
    line.gameObject().SetActive(false);
    goal.text[i] = &line.gameObject();
  }
  goal.counterOn = &counter;
  goal.FirstCamera = gm.firstCamera;
}

}  // namespace

bool LevelOffersNitro(const LevelData& level) {
  return std::any_of(level.items.begin(), level.items.end(), [](const ItemSpec& item) {
    return item.tag == "Nitor" || item.tag == "AutoNitro" || item.tag == "Nos";
  });
}

GameObject& BuildGameplayUi(const GameplayUiContext& context) {
  GameManager& gm = *context.manager;
  GameObject& canvas = UiFactory::CreateCanvas("GameplayCanvas");
  // Laid out for 1280 x 720: a squarer window scales the HUD down rather than narrow the room
  // between its corners.
  canvas.GetComponent<engine::Canvas>()->SetScreenMatchMode(engine::ScreenMatchMode::Expand);

  // A bare rectangle: nothing to draw or to catch pointers between the controls.
  engine::RectTransform& panel =
      UiFactory::CreateRect(canvas.transform(), "GameplayPanel", Vector2::zero());
  panel.StretchToParent();
  gm.gameplayPanel = &panel.gameObject();

  GameObject& hudObject = GameObject::Create("Hud");
  hudObject.transform().SetParent(&panel.transform(), false);
  hudObject.AddComponent<engine::RectTransform>().StretchToParent();
  GameplayHud& hud = hudObject.AddComponent<GameplayHud>();
  hud.centreLine = context.centreLine;
  hud.endDistance = context.endDistance;
  // The top band moves down as far as the banner covers it on small screens.
  engine::RectTransform& top = UiFactory::CreateRect(panel.transform(), "TopBand", Vector2::zero());
  top.StretchToParent();
  hud.topBand = &top;
  const Hud readouts =
      BuildReadouts(top.transform(), hudObject.transform(), hud, context.offersNitro);
  gm.coinsText = readouts.coins;
  gm.Nosbar = readouts.nitro;
  // The bar starts full only in free mode; elsewhere a pickup fills it and shows the button.
  readouts.nitro->SetFillAmount(context.freeMode ? 1.0f : 0.0f);
  BuildControls(panel.transform(), top.transform(), gm, context.input, hud);

  // The level clock starts at the countdown's "GO", which activates it; its text sits in the HUD.
  GameObject& timer = GameObject::Create("LevelTimer");
  timer.transform().SetParent(&canvas.transform(), false);
  timer.AddComponent<TimerCountDown>().timerText = readouts.timer;
  timer.SetActive(false);
  gm.timerobj = &timer;

  // The countdown and objective first, so every modal screen draws over them.
  BuildCountdown(canvas.transform(), gm, context);
  BuildGameplayPanels(canvas.transform(), context);
  panel.gameObject().SetActive(false);
  return *readouts.savePoint;
}

}  // namespace game

// The gameplay scene's modal screens: pause, level complete, level failed, the revive and
// new-car offers, rate us and loading.
#include "ads/RewardedOffer.h"
#include "common/PrefKeys.h"
#include "common/StoredIndex.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiPalette.h"
#include "levelplay/GameManager.h"
#include "levelplay/PersonalBest.h"
#include "levelplay/TimerCountDown.h"
#include "levelplay/camerhight.h"
#include "levelplay/timeovertex.h"
#include "levelplay/watchadtocontiou.h"
#include "menus/InAppReview.h"
#include "replay/LevelRuns.h"
#include "scenes/GameplayUi.h"
#include "scenes/widgets/CarPicture.h"
#include "services/SoundManager.h"
#include "vehicles/VehiclePrefabs.h"
#include "vehicles/controlswitch1.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Text;
using engine::Transform;
using engine::Vector2;
using namespace gameplay_ui;
namespace palette = engine::UiPalette;

namespace {

using Manager = engine::Handle<GameManager>;
using Operation = void (GameManager::*)();

// Turns a controller method into a button callback. The handle is copied into the callback and
// tested at the click, not when the button is built, so a click does nothing once the handle no
// longer leads to a manager.
std::function<void()> Call(const Manager& manager, Operation operation) {
  return [manager, operation] {
    if (manager) (manager.get()->*operation)();
  };
}

// The modal must have a child named "Card", as the result of Find is dereferenced without a test.
// The builders below pass only what Modal returned.
Transform& CardOf(GameObject& modal) {
  return *modal.transform().Find("Card");
}

/// One "caption ..... value" line of a result card; returns the value text.
Text& ResultRow(Transform& card, const std::string& name, const std::string& caption, float y) {
  Label(card, name + "Caption", caption, 28, {0.5f, 1.0f}, {-120.0f, y}, {300.0f, 40.0f},
        palette::kTextMuted)
      .SetAlignment(engine::TextAnchor::MiddleLeft);
  // Caption and value share one line without touching: the caption is 300 wide around -120 and
  // ends at 30, the value is 200 wide around 170 and starts at 70. The "0" stands until the owner
  // of the returned text writes to it.
  Text& value =
      Label(card, name, "0", 34, {0.5f, 1.0f}, {170.0f, y}, {200.0f, 40.0f}, palette::kText);
  value.SetAlignment(engine::TextAnchor::MiddleRight);
  return value;
}

/// The arrows / steering wheel choice of the pause screen: it changes the driving controls at
/// once and stores the choice for the next levels.
void BuildControlChoice(Transform& card, GameManager& gm) {
  GameObject& row =
      Card(card, "ControlChoice", {0.5f, 1.0f}, {0.0f, -430.0f}, {420.0f, 72.0f}, palette::kPanel)
          .gameObject();
  auto& choice = row.AddComponent<controlswitch1>();
  // The five control objects split in two: the first three belong to the switch component, the
  // last two are the pads that the click handler below toggles itself. The handles are copied
  // here, so gm.carcontrols must be filled before this panel is built.
  choice.controlbtn = {gm.carcontrols[0], gm.carcontrols[1], gm.carcontrols[2]};
  const engine::Handle<controlswitch1> handle = &choice;
  const engine::Handle<GameObject> arrowsPad = gm.carcontrols[3], wheelBase = gm.carcontrols[4];
  // Index 1 means the wheel, and any other result means the arrows. This value only decides which
  // tick is lit at the start; the click handler asks the component for its current state instead.
  const bool storedWheel = ReadStoredIndex(PrefKeys::CarControl, kControlLayoutCount, false) == 1;
  for (const int wheel : {0, 1}) {
    engine::Button& button =
        ActionButton(row.transform(), wheel ? "WheelChoiceButton" : "ArrowsChoiceButton",
                     wheel ? "WHEEL" : "ARROWS", {0.5f, 0.5f}, {wheel ? 108.0f : -108.0f, 0.0f},
                     {204.0f, 72.0f}, palette::kPanelLight, [=] {
                       // Switch takes no target, so pressing the choice that is already active has
                       // to stop here, or it would change the controls away from the one pressed.
                       if (!handle || handle->state() == wheel) return;
                       handle.get()->Switch();
                       // The pads behind the arrows and the wheel go with them.
                       if (arrowsPad) arrowsPad->SetActive(wheel == 0);
                       if (wheelBase) wheelBase->SetActive(wheel == 1);
                     });
    Image& tick = Card(button.transform(), "Tick", {0.0f, 0.5f}, {14.0f, 0.0f}, {22.0f, 22.0f},
                       palette::kPositive);
    // The label centres in what the dot leaves free, so the two never touch.
    if (auto* label = button.GetComponentInChildren<engine::Text>(true)) {
      // The dot ends 14 + 22 = 36 from the button's left edge; the label's box begins at 44, which
      // leaves 8 clear, and stops 8 short of the right edge.
      auto& box = *label->GetComponent<engine::RectTransform>();
      box.SetOffsetMin({44.0f, 0.0f});
      box.SetOffsetMax({-8.0f, 0.0f});
    }
    tick.SetCornerRadius(11.0f);
    // Exactly one of the two dots starts lit, since the comparison holds for one value of wheel
    // only. Both are handed to the component, indexed by layout number, so tick[0] has to stay the
    // arrows and tick[1] the wheel.
    tick.gameObject().SetActive(storedWheel == (wheel == 1));
    choice.tick[static_cast<std::size_t>(wheel)] = &tick.gameObject();
  }
}

void BuildPause(Transform& canvas, GameManager& gm, const Manager& m) {
  GameObject& modal = Modal(canvas, "PausePanel", {560.0f, 540.0f}, "PAUSED", palette::kPrimary);
  Transform& card = CardOf(modal);
  // Marked as the cancel button, so Escape or pad B on the pause screen resumes the run rather
  // than leaving it.
  engine::FocusScope::MarkCancel(ActionButton(card, "ResumeButton", "RESUME", {0.5f, 1.0f},
                                              {0.0f, -130.0f}, {420.0f, 84.0f}, palette::kPositive,
                                              Call(m, &GameManager::Resume)));
  // RESTART and HOME share the width of the buttons around them: 204 each around -108 and 108
  // spans -210 to 210, which is the 420 of RESUME, with a gap of 12 between them.
  ActionButton(card, "PauseRestartButton", "RESTART", {0.5f, 1.0f}, {-108.0f, -236.0f},
               {204.0f, 84.0f}, palette::kPrimary, Call(m, &GameManager::Restartp));
  ActionButton(card, "PauseHomeButton", "HOME", {0.5f, 1.0f}, {108.0f, -236.0f}, {204.0f, 84.0f},
               palette::kPrimary, Call(m, &GameManager::Homep));
  HideWithoutAds(ActionButton(card, "PauseCoinsButton", "+500 COINS", {0.5f, 1.0f}, {0.0f, -342.0f},
                              {420.0f, 72.0f}, palette::kAccent,
                              Call(m, &GameManager::BuyCoinPack1))
                     .gameObject());
  BuildControlChoice(card, gm);
  gm.pausePanel = &modal;
}

// Builds the result screen and leaves pointers to its texts and button groups in the controller,
// which holds no other link to them. The rows step down by 46 from -130, so a new row needs the
// ones below it and the total panel moved as well.
void BuildComplete(Transform& canvas, GameManager& gm, const Manager& m) {
  GameObject& modal =
      Modal(canvas, "MissionCompletePanel", {760.0f, 680.0f}, "LEVEL COMPLETE", palette::kPositive);
  Transform& card = CardOf(modal);
  gm.coinscollectreward = &ResultRow(card, "RingsText", "Rings collected", -130.0f);
  gm.rewardtex = &ResultRow(card, "LevelRewardText", "Level reward", -176.0f);
  Text& finish = ResultRow(card, "FinishTimeText", "Time", -222.0f);
  // This row goes to the timer component and not to the controller. Both tests let the screen be
  // built for a scene that has no timer object or no TimerCountDown on it.
  if (gm.timerobj) {
    if (auto* timer = gm.timerobj->GetComponent<TimerCountDown>()) timer->finishtime = &finish;
  }
  // The component must be on the controller before the panels are built, because this is the one
  // place its texts are connected. BuildGameplayScene adds it for modes 0 and 2 only, so a free
  // ride shows neither a best time nor a medal.
  if (auto* best = gm.GetComponent<PersonalBest>()) {
    best->bestText = ResultRow(card, "BestTimeText", "Best time", -268.0f);
    best->medalText = Label(card, "MedalText", "", 28, {0.5f, 1.0f}, {0.0f, -314.0f},
                            {700.0f, 40.0f}, palette::kText);
  }
  Image& total = Card(card, "TotalPanel", {0.5f, 1.0f}, {0.0f, -352.0f}, {520.0f, 110.0f},
                      palette::kPanelLight);
  Label(total.transform(), "TotalCaption", "COINS EARNED", 22, {0.5f, 1.0f}, {0.0f, -6.0f},
        {400.0f, 28.0f}, palette::kTextMuted);
  gm.totallevelsreward = &Label(total.transform(), "TotalRewardText", "0", 64, {0.5f, 0.0f},
                                {0.0f, 4.0f}, {500.0f, 74.0f}, palette::kAccent);

  // Shown 2.5 s after the count-up: the way on, a coin video, and the double reward.
  GameObject& navigation = GameObject::Create("CompleteButtons");
  // The buttons sit under one parent so that a single SetActive shows or hides them together. In
  // its 720 width the three 220 buttons cover 10 to 230, 250 to 470 and 490 to 710, leaving gaps
  // of 20.
  navigation.transform().SetParent(&card, false);
  engine::UiFactory::Place(navigation.AddComponent<engine::RectTransform>(), {0.5f, 0.0f},
                           {0.0f, 24.0f}, {720.0f, 84.0f});
  // No Back on the end-of-level screens: Escape and pad B leave for the menu, as HOME does.
  engine::FocusScope::MarkCancel(ActionButton(navigation.transform(), "HomeButton", "HOME",
                                              {0.0f, 0.5f}, {10.0f, 0.0f}, {220.0f, 84.0f},
                                              palette::kPanelLight, Call(m, &GameManager::Home)));
  ActionButton(navigation.transform(), "RestartButton", "RESTART", {0.5f, 0.5f}, {0.0f, 0.0f},
               {220.0f, 84.0f}, palette::kPrimary, Call(m, &GameManager::Restart));
  // NEXT holds the focus when the screen opens, so confirming at once moves on. Modal has to
  // supply the FocusScope, which is used here without a test.
  modal.GetComponent<engine::FocusScope>()->firstSelected =
      &ActionButton(navigation.transform(), "NextButton", "NEXT", {1.0f, 0.5f}, {-10.0f, 0.0f},
                    {220.0f, 84.0f}, palette::kPositive, Call(m, &GameManager::Next));
  // Plays the run just finished back, with the level's cameras.
  ActionButton(navigation.transform(), "ReplayButton", "REPLAY", {1.0f, 1.0f}, {10.0f, 556.0f},
               {124.0f, 56.0f}, palette::kPanel, [] { ReplayLastRun(); });
  // REPLAY belongs to this group although it sits in the card's top corner: the row's top is 24 +
  // 84 = 108 above the card's bottom, and 556 more brings it to 664 of 680. It therefore appears
  // and disappears with the row.
  gm.button[0] = &navigation;
  gm.button[1] = &HideWithoutAds(ActionButton(card, "CompleteCoinsButton", "+500 COINS",
                                              {0.5f, 0.0f}, {-175.0f, 124.0f}, {330.0f, 66.0f},
                                              palette::kAccent, Call(m, &GameManager::BuyCoinPack1))
                                     .gameObject());
  gm.button[2] = &HideWithoutAds(ActionButton(card, "DoubleRewardButton", "DOUBLE REWARD",
                                              {0.5f, 0.0f}, {175.0f, 124.0f}, {330.0f, 66.0f},
                                              palette::kAccent, Call(m, &GameManager::DoubleReward))
                                     .gameObject());
  // Each slot is dereferenced, so every entry of gm.button must have been filled above. A slot
  // added to the array without an object would break the build of this screen.
  for (const auto& b : gm.button) b->SetActive(false);

  // The count-up sound plays for the fail screen too, so it sits on the always-active canvas.
  auto& sound = canvas.gameObject().AddComponent<engine::AudioSource>();
  // Without a sound manager the source simply keeps no clip; it is still created, so
  // gm.coinsSource is set either way.
  if (SoundManager::instance) sound.SetClip(SoundManager::instance->coinPopClip);
  sound.SetLoop(true);
  // The canvas is active from the start, so a source that played on awake would begin its loop
  // with the level instead of with the count-up.
  sound.SetPlayOnAwake(false);
  gm.coinsSource = &sound;
  // The review prompt starts when the controller enables it with the complete screen.
  auto& review = modal.AddComponent<InAppReview>();
  review.SetEnabled(false);
  gm.inAppReview = &review;
  gm.missionCompletePanel = &modal;
}

void BuildFail(Transform& canvas, GameManager& gm, const Manager& m, bool freeMode) {
  // A free ride ends at its end marker (or its clock): nothing the player did wrong.
  GameObject& modal = Modal(canvas, "MissionFailPanel", {700.0f, 480.0f},
                            freeMode ? "FREE RIDE OVER" : "LEVEL FAILED",
                            freeMode ? palette::kPrimary : palette::kNegative);
  Transform& card = CardOf(modal);
  // Why it failed: the controller fills in the cause when the screen comes up.
  const auto shownFirst =
      freeMode ? GameManager::FailCause::FreeRideEnd : GameManager::FailCause::LeftTrack;
  // The text starts with a real cause, so the screen has sensible words even before the controller
  // writes one: the end of the ride in free mode, leaving the track otherwise.
  Text& crashed = Label(card, "FailCrashText", GameManager::FailCauseWords(shownFirst), 30,
                        {0.5f, 1.0f}, {0.0f, -120.0f}, {640.0f, 44.0f}, palette::kText);
  gm.failCauseText = &crashed;
  Text& timeOver = Label(card, "TimeOverText", "TIME OVER", 40, {0.5f, 1.0f}, {0.0f, -120.0f},
                         {640.0f, 50.0f}, palette::kAccent);
  // TIME OVER lies on the same spot as the cause text, both at -120. A scale of zero keeps it out
  // of sight while its object stays active, so the two do not overlap when the screen opens.
  timeOver.transform().SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
  gm.levelfailcoin = &ResultRow(card, "FailRingsText", "Rings collected", -180.0f);
  Image& total = Card(card, "FailTotalPanel", {0.5f, 1.0f}, {0.0f, -226.0f}, {480.0f, 100.0f},
                      palette::kPanelLight);
  Label(total.transform(), "FailTotalCaption", "RING COINS", 22, {0.5f, 1.0f}, {0.0f, -6.0f},
        {400.0f, 28.0f}, palette::kTextMuted);
  gm.levelfailtotalcoin = &Label(total.transform(), "FailTotalText", "0", 56, {0.5f, 0.0f},
                                 {0.0f, 4.0f}, {460.0f, 64.0f}, palette::kAccent);
  // HOME, RESTART and the coin button are 200 wide around -210, 0 and 210, which leaves gaps of
  // 10. Escape goes to HOME while the focus starts on RESTART, so cancelling and confirming do
  // different things.
  engine::FocusScope::MarkCancel(ActionButton(card, "FailHomeButton", "HOME", {0.5f, 0.0f},
                                              {-210.0f, 28.0f}, {200.0f, 84.0f},
                                              palette::kPanelLight, Call(m, &GameManager::Home)));
  modal.GetComponent<engine::FocusScope>()->firstSelected =
      &ActionButton(card, "FailRestartButton", "RESTART", {0.5f, 0.0f}, {0.0f, 28.0f},
                    {200.0f, 84.0f}, palette::kPrimary, Call(m, &GameManager::Restart));
  HideWithoutAds(ActionButton(card, "FailCoinsButton", "+500", {0.5f, 0.0f}, {210.0f, 28.0f},
                              {200.0f, 84.0f}, palette::kAccent,
                              Call(m, &GameManager::BuyCoinPack1))
                     .gameObject());

  timeovertex& note = modal.AddComponent<timeovertex>();
  // The entries are told apart by position alone: the running timer, then TIME OVER, then the
  // cause text. The timer handle is copied now, so gm.timerobj has to be set before this panel is
  // built.
  note.text[0] = gm.timerobj;
  note.text[1] = &timeOver.gameObject();
  note.text[2] = &crashed.gameObject();
  gm.missionFailPanel = &modal;
}

// Builds no button of its own and so needs no manager handle for callbacks. The countdown's number
// and bar are handed to the watchadtocontiou component, which lives on the panel itself.
void BuildRevive(Transform& canvas, GameManager& gm) {
  GameObject& modal =
      Modal(canvas, "WatchVideoAdPanel", {620.0f, 440.0f}, "CRASHED!", palette::kNegative);
  Transform& card = CardOf(modal);
  Label(card, "ReviveHint", "TAP TO WATCH A VIDEO AND CONTINUE", 26, {0.5f, 1.0f}, {0.0f, -124.0f},
        {580.0f, 40.0f}, palette::kText);
  Label(card, "ReviveBonus", "+40 s AT THE SAVE POINT", 24, {0.5f, 1.0f}, {0.0f, -166.0f},
        {580.0f, 34.0f}, palette::kTextMuted);
  Image& clock = Card(card, "ReviveClock", {0.5f, 0.0f}, {0.0f, 80.0f}, {150.0f, 150.0f},
                      palette::kPanelLight);
  // Half of the 150 side, which turns the square card into a round clock face.
  clock.SetCornerRadius(75.0f);
  Text& seconds = Label(clock.transform(), "ReviveTimerText", "5", 84, {0.5f, 0.5f}, {0.0f, 0.0f},
                        {150.0f, 110.0f}, palette::kText);
  Image& track = Card(card, "ReviveBarTrack", {0.5f, 0.0f}, {0.0f, 40.0f}, {460.0f, 20.0f},
                      palette::kPanelLight);
  Image& bar = Card(track.transform(), "ReviveBar", {0.0f, 0.5f}, {0.0f, 0.0f}, {460.0f, 20.0f},
                    palette::kAccent);
  // As a filled image the bar can empty through its fill amount while its rectangle stays 460
  // wide, so it keeps lying exactly on the track behind it.
  bar.SetType(Image::Type::Filled);
  bar.SetFillMethod(Image::FillMethod::Horizontal);
  watchadtocontiou& offer = modal.AddComponent<watchadtocontiou>();
  offer.timerText = &seconds;
  offer.fillingbar = &bar;
  gm.WatchVideoAdPanel = &modal;
}

// The names in offeredCars may repeat or be unknown: an unknown name is skipped, and a repeated
// one paints its picture again into the same slot.
void BuildNewCarOffer(Transform& canvas, GameManager& gm, const Manager& m,
                      const std::vector<std::string>& offeredCars) {
  GameObject& modal =
      Modal(canvas, "NewCarPanel", {620.0f, 460.0f}, "TRY THIS CAR", palette::kPrimary);
  Transform& card = CardOf(modal);
  Image& backdrop = Card(card, "OfferedCarBackdrop", {0.5f, 1.0f}, {0.0f, -116.0f},
                         {300.0f, 170.0f}, palette::kPanelLight);
  Image& picture =
      engine::UiFactory::CreateImage(backdrop.transform(), "OfferedCarImage", {280.0f, 140.0f});
  picture.SetPreserveAspect(true);
  // A picture for each car parked here, in the slot the car-offer trigger shows it from; a level
  // without offers builds none.
  for (const std::string& name : offeredCars) {
    int vehicle = 0;
    int slot = 0;
    // OfferForName gives two different numbers: the garage index, which chooses what is drawn, and
    // the picture slot, which chooses where the sprite is kept. Mixing them up would show the
    // wrong car.
    if (camerhight::OfferForName(name, vehicle, slot)) {
      gm.carsprite[static_cast<std::size_t>(slot)] = CarPicture(vehicle);
    }
  }
  // Slot 0 is only the starting picture and may be empty when no parked car uses it. The
  // controller keeps the image in gm.orignal, so the sprite can be replaced for the car actually
  // offered.
  picture.SetSprite(gm.carsprite[0]);
  gm.orignal = &picture;
  Label(card, "OfferText", "WATCH A VIDEO TO DRIVE IT NOW", 26, {0.5f, 0.0f}, {0.0f, 120.0f},
        {580.0f, 40.0f}, palette::kText);
  ActionButton(card, "WatchVideoNewCarButton", "WATCH VIDEO", {0.5f, 0.0f}, {-130.0f, 24.0f},
               {260.0f, 80.0f}, palette::kAccent, Call(m, &GameManager::watchvideoadtonewcar));
  // The callback holds a handle rather than a reference to the panel, so it can test whether the
  // panel still exists. Declining only hides the panel and never reaches the controller.
  const engine::Handle<GameObject> panel = &modal;
  engine::FocusScope::MarkCancel(ActionButton(card, "NoThanksNewCarButton", "NO THANKS",
                                              {0.5f, 0.0f}, {130.0f, 24.0f}, {220.0f, 80.0f},
                                              palette::kPanelLight, [panel] {
                                                if (panel) panel->SetActive(false);
                                                SoundManager::Click();
                                              }));
  gm.Newcarwatchvideoad = &modal;
}

void BuildRateUs(Transform& canvas, GameManager& gm, const Manager& m) {
  GameObject& modal =
      Modal(canvas, "RateUsPanel", {620.0f, 380.0f}, "ENJOYING SKYRAMP?", palette::kPrimary);
  Transform& card = CardOf(modal);
  Label(card, "RateUsText", "A RATING HELPS US BUILD MORE TRACKS", 26, {0.5f, 1.0f},
        {0.0f, -130.0f}, {580.0f, 40.0f}, palette::kText);
  ActionButton(card, "RateUsButton", "RATE US", {0.5f, 0.0f}, {-190.0f, 30.0f}, {180.0f, 80.0f},
               palette::kPositive, Call(m, &GameManager::rateus));
  // LATER is the cancel button, so backing out with Escape or pad B postpones the question and is
  // not taken as the NO beside it.
  engine::FocusScope::MarkCancel(ActionButton(card, "RateUsLaterButton", "LATER", {0.5f, 0.0f},
                                              {0.0f, 30.0f}, {180.0f, 80.0f}, palette::kPanelLight,
                                              Call(m, &GameManager::rateuslater)));
  ActionButton(card, "RateUsNoButton", "NO", {0.5f, 0.0f}, {190.0f, 30.0f}, {180.0f, 80.0f},
               palette::kPanelLight, Call(m, &GameManager::rateusno));
  gm.Rateuspanel = &modal;
}

// A plain full panel and not a Modal, so it has no card, title or buttons. Its colour has an alpha
// of 1, which hides the scene behind it completely.
void BuildLoading(Transform& canvas, GameManager& gm) {
  Image& panel =
      engine::UiFactory::CreatePanel(canvas, "LoadingPanel", Color{0.08f, 0.10f, 0.15f, 1.0f});
  // Square corners, because rounded ones would let the scene show through at the corners of the
  // screen.
  panel.SetCornerRadius(0.0f);
  Label(panel.transform(), "LoadingText", "LOADING...", 56, {0.5f, 0.5f}, {0.0f, 0.0f},
        {600.0f, 90.0f}, palette::kText);
  panel.gameObject().SetActive(false);
  gm.LoadingPanel = &panel.gameObject();
}

}  // namespace

// The context must carry a manager, which is dereferenced at once. Its control objects, timer
// object and PersonalBest must be in place already, as the builders copy or look them up while
// running. Free mode changes only the wording and colour of the fail screen here.
void BuildGameplayPanels(Transform& canvas, const GameplayUiContext& context) {
  GameManager& gm = *context.manager;
  const Manager m = &gm;
  BuildPause(canvas, gm, m);
  BuildComplete(canvas, gm, m);
  BuildFail(canvas, gm, m, context.freeMode);
  BuildRevive(canvas, gm);
  BuildNewCarOffer(canvas, gm, m, context.offeredCars);
  BuildRateUs(canvas, gm, m);
  BuildLoading(canvas, gm);
}

}  // namespace game

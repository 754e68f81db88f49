/*
 * Adds the race's own widgets to screens that already exist: a place card on the driving panel, a
 * result modal on the same canvas and a large text on the podium label. The texts and buttons are
 * only created here; pointers to them go into the race manager, the result stage and the modal's
 * GameWinController. Clicks travel back to the GameManager through Call, which wraps one of its
 * methods as a button action. gm.gameplayPanel and its parent must exist before BuildRaceUi runs.
 */
#include "scenes/RaceSceneUi.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiPalette.h"
#include "levelplay/GameManager.h"
#include "race/GameWinController.h"
#include "race/MP_Manager.h"
#include "race/Mp_FinalPointController.h"
#include "scenes/GameplayUi.h"

namespace game {

using engine::GameObject;
using engine::Text;
using engine::Transform;
using namespace gameplay_ui;
namespace palette = engine::UiPalette;

namespace {

using Operation = void (GameManager::*)();

// Call(gm, &GameManager::Home) gives a function that runs Home on gm. The handle and the method
// pointer are captured by value, so the action does not depend on this call's arguments still
// being alive, and an empty handle turns the click into nothing.
std::function<void()> Call(GameManager& gm, Operation operation) {
  const engine::Handle<GameManager> manager = &gm;
  return [manager, operation] {
    if (manager) (manager.get()->*operation)();
  };
}

/// The live place, large, on the right below the top buttons and the distance left.
void BuildPlace(GameManager& gm, MP_Manager& race) {
  Transform& panel = gm.gameplayPanel->transform();
  engine::Image& card =
      Card(panel, "PlacePanel", {1.0f, 1.0f}, {-24.0f, -222.0f}, {276.0f, 150.0f}, palette::kPanel);
  Label(card.transform(), "PlaceCaption", "PLACE", 22, {0.5f, 1.0f}, {0.0f, -6.0f}, {260.0f, 28.0f},
        palette::kTextMuted);
  // Shown from the start: the player is first until a racer is ranked ahead of it.
  race.playerRank = &Label(card.transform(), "PlayerRankText", "1st", 96, {0.5f, 0.0f},
                           {0.0f, 4.0f}, {266.0f, 112.0f}, palette::kAccent);
}

// The winner text and the names start empty and both follow-on buttons start hidden, so the result
// has to be filled in before the panel says anything useful.
void BuildResultPanel(Transform& canvas, GameManager& gm, Mp_FinalPointController& stage) {
  GameObject& modal =
      Modal(canvas, "RaceResultPanel", {760.0f, 600.0f}, "RACE RESULT", palette::kPrimary);
  // Relies on Modal making a child with this exact name; a rename there has to be matched here.
  Transform& card = *modal.transform().Find("Card");
  auto& result = modal.AddComponent<GameWinController>();
  result.WinText = &Label(card, "WinText", "", 64, {0.5f, 1.0f}, {0.0f, -130.0f}, {700.0f, 80.0f},
                          palette::kAccent);
  const char* places[3] = {"1ST", "2ND", "3RD"};
  // Same order as places, so names[1] belongs to the 2ND row. The entries point at the
  // controller's own handles, which is how the loop writes straight into result.
  engine::Handle<Text>* names[3] = {&result.firstPlacName, &result.SecondPlacName,
                                    &result.ThirdPlacName};
  for (int i = 0; i < 3; ++i) {
    // The rows land at -226, -288 and -350. With rows 54 high, the step of 62 leaves a gap of 8.
    const float y = -226.0f - 62.0f * static_cast<float>(i);
    engine::Image& row = Card(card, std::string("PlaceRow") + places[i], {0.5f, 1.0f}, {0.0f, y},
                              {560.0f, 54.0f}, palette::kPanelLight);
    Label(row.transform(), "Place", places[i], 30, {0.0f, 0.5f}, {16.0f, 0.0f}, {90.0f, 50.0f},
          palette::kTextMuted);
    *names[i] = &Label(row.transform(), "Name", "", 32, {1.0f, 0.5f}, {-16.0f, 0.0f},
                       {420.0f, 50.0f}, palette::kText);
    (*names[i])->SetAlignment(engine::TextAnchor::MiddleRight);
  }
  // No Back here: Escape and pad B leave for the menu, as HOME does.
  engine::FocusScope::MarkCancel(ActionButton(card, "HomeButton", "HOME", {0.5f, 0.0f},
                                              {-250.0f, 28.0f}, {220.0f, 84.0f},
                                              palette::kPanelLight, Call(gm, &GameManager::Home)));
  ActionButton(card, "RestartButton", "RESTART", {0.5f, 0.0f}, {0.0f, 28.0f}, {220.0f, 84.0f},
               palette::kPrimary, Call(gm, &GameManager::Restart));
  // Next after a win, Try again after a loss: both go on through Mp_NextScene, which replays
  // the level the result left in "LevelNo".
  engine::Button& next =
      ActionButton(card, "NextButton", "NEXT", {0.5f, 0.0f}, {250.0f, 28.0f}, {220.0f, 84.0f},
                   palette::kPositive, Call(gm, &GameManager::Mp_NextScene));
  result.NextButton = &next.gameObject();
  // Takes exactly the same spot and size as Next, so no more than one of the two should be active
  // at a time.
  result.tryAgain =
      &ActionButton(card, "TryAgainButton", "TRY AGAIN", {0.5f, 0.0f}, {250.0f, 28.0f},
                    {220.0f, 84.0f}, palette::kAccent, Call(gm, &GameManager::Mp_NextScene))
           .gameObject();
  result.NextButton->SetActive(false);
  result.tryAgain->SetActive(false);
  stage.LevelCompleteUI = &modal;
}

}  // namespace

void BuildRaceUi(GameManager& gm, MP_Manager& race, Mp_FinalPointController& stage,
                 GameObject& stageLabel) {
  BuildPlace(gm, race);
  // The modal becomes a sibling of the gameplay panel, not its child, so hiding the driving screen
  // does not hide the result.
  Transform& canvas = *gm.gameplayPanel->transform().parent();
  BuildResultPanel(canvas, gm, stage);
  Text& place = engine::UiFactory::CreateText(stageLabel.transform(), "PlayerPosition", "", 180,
                                              engine::TextAnchor::MiddleCenter, palette::kAccent);
  place.SetBold(true);
  // 600 by 200 is the size of the label canvas made in BuildPodium, so the text fills it.
  engine::UiFactory::Place(*place.GetComponent<engine::RectTransform>(), {0.5f, 0.5f}, {0.0f, 0.0f},
                           {600.0f, 200.0f});
  stage.playerPosition = &place;
}

}  // namespace game

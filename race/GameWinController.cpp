/*
 * Fills the panel whenever it is enabled, reading everything from the race manager's racer list.
 * The list must already be in finishing order, since index 0 decides between win and loss and
 * indices 0 to 2 supply the names. Without a manager or racers it shows a loss with empty names.
 */
#include "race/GameWinController.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "race/MP_Manager.h"
#include "race/PlayersRankManager.h"
#include "race/UserInfo.h"

namespace game {

void GameWinController::OnEnable() {
  const MP_Manager* race = MP_Manager::Instance;
  const PlayersRankManager* ranks = race ? race->playersRankManager.get() : nullptr;
  const auto racer = [ranks](std::size_t i) -> const UserInfo* {
    return ranks && i < ranks->AllPlayer.size() ? ranks->AllPlayer[i].get() : nullptr;
  };
  const UserInfo* first = racer(0);
  const bool won = first && first->userType == UserInfo::UserType::Player;
  if (WinText) {
    WinText->SetText(won ? "YOU WIN !" : "TRY AGAIN!");
    // Only a loss sets a colour; a win keeps the one the text already has.
    if (!won) WinText->SetColor(engine::Color::red());
  }
  if (won) {
    NextlevelButton();
  } else if (tryAgain) {
    tryAgain->SetActive(true);
  }
  // The keys and the pad start on the way on: Next after a win, Try again after a loss.
  if (auto* keys = GetComponent<engine::FocusScope>()) {
    const engine::Handle<engine::GameObject>& onward = won ? NextButton : tryAgain;
    keys->firstSelected = onward ? onward->GetComponent<engine::Selectable>() : nullptr;
  }
  engine::Debug::Log(std::string("GameWinController: ") + (won ? "YOU WIN !" : "TRY AGAIN!"));
  const engine::Handle<engine::Text>* names[] = {&firstPlacName, &SecondPlacName, &ThirdPlacName};
  // With two racers the third label is emptied, so no placeholder text stays visible.
  for (std::size_t i = 0; i < 3; ++i) {
    const UserInfo* placed = racer(i);
    if (*names[i]) (*names[i])->SetText(placed ? placed->playername : "");
  }
}

void GameWinController::NextlevelButton() {
  if (NextButton) NextButton->SetActive(true);
}

}  // namespace game

#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class GameManager;
class MP_Manager;
class Mp_FinalPointController;

/// The race's own screens on top of the gameplay canvas: the live place in large type on the
/// driving screen, the "1ST" over the podium, and the result panel with the first three names,
/// YOU WIN ! or TRY AGAIN!, and Next, Try again, Restart and Home. Fills the race manager's and
/// the result stage's screen fields.
void BuildRaceUi(GameManager& gm, MP_Manager& race, Mp_FinalPointController& stage,
                 engine::GameObject& stageLabel);

}  // namespace game

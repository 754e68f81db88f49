#pragma once

#include <array>
#include <memory>
#include <vector>

#include "common/PrefKeys.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Prefab.h"
#include "engine/core/Sequence.h"

namespace engine {
class AnimatorController;
class GameObject;
class Text;
}  // namespace engine

namespace game {

/// The result stage: lines the first racers up on the podium with their figures, pays and
/// unlocks on a first place, starts the confetti and, 5 s later, shows the result panel.
class Mp_FinalPointController : public engine::Component {
 public:
  using ObjectRef = engine::Handle<engine::GameObject>;

  std::vector<ObjectRef> carPosition;                          ///< podium pose per place, 0 first
  std::vector<ObjectRef> heroPosition;                         ///< figure pose per place
  std::array<engine::Prefab, kGarageVehicleCount> heroPlayer;  ///< figure per player vehicle
  std::vector<engine::Prefab> heroPlayerUnique;                ///< opponent figures; at least two
  std::vector<std::shared_ptr<engine::AnimatorController>> animator;  ///< pose per place
  ObjectRef LevelCompleteUI;                                          ///< the result panel
  ObjectRef temp;                                                     ///< the figure made last
  std::vector<ObjectRef> confetii;
  engine::Handle<engine::Text> playerPosition;  ///< "1ST", "2ND", "3RD"
  int lastRandomNum2 = 0, randomNum2 = 0;

  Mp_FinalPointController();

  void OnEnable() override;

  /// The no-repeat draw over `heroPlayerUnique`; logs the number drawn.
  int GetRandomNumCar();

 private:
  void OnUI();
  /// Unlocks and chooses the next race level after a first place at `level` (the level the
  /// controller read, already checked against the race's ten).
  static void AdvanceLevel(int level);
  engine::Sequence ConfettiParticl();

  bool staged_ = false;
};

}  // namespace game

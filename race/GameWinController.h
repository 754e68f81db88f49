#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

/// The race result panel: the first three names, and YOU WIN ! with Next or TRY AGAIN!.
class GameWinController : public engine::Component {
 public:
  engine::Handle<engine::Text> firstPlacName, SecondPlacName, ThirdPlacName, WinText;
  engine::Handle<engine::GameObject> NextButton, tryAgain;

  void OnEnable() override;
  /// Bound in the scene data: shows the Next button.
  void NextlevelButton();
};

}  // namespace game

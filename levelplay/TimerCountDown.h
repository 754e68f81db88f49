#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

namespace game {

/// The level countdown on the controller's `timerobj`: shows the time left as "mm:ss" and fails
/// the level when it runs out.
class TimerCountDown : public engine::Component {
 public:
  engine::Handle<engine::Text> timerText;   ///< "mm:ss"
  engine::Handle<engine::Text> finishtime;  ///< seconds used, for the complete screen
  float totalTime = 0.0f;                   ///< seconds left; a revive adds 40
  int endtime = 0;                          ///< whole seconds used so far
  bool timeOut = false;                     ///< the time-out has been handled

  void Start() override;
  void Update() override;

  /// Formats both texts for `totalSeconds` left.
  void UpdateLevelTimer(float totalSeconds);

  /// "mm:ss" for seconds left: the seconds rounded halves to even, 60 carried into the minutes;
  /// no time left (or less) reads 00:00.
  static std::string Format(float totalSeconds);
};

}  // namespace game

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

/// Makes a button blink and glow for beginners (up to four levels unlocked in the mode).
class blinkeffectstop : public engine::Component {
 public:
  /// The glow shown with the blink.
  engine::Handle<engine::GameObject> glow;

  void OnEnable() override;

  /// Highest unlocked level index that still blinks.
  static constexpr int kLastBeginnerLevel = 4;
};

}  // namespace game

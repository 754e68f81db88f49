#pragma once

#include "engine/core/Component.h"

namespace game {

/// A hint for beginners: hides `time` seconds after the first frame while fewer than four levels
/// of the current mode are unlocked, at once otherwise.
class objfalse1 : public engine::Component {
 public:
  /// Seconds before the object hides.
  int time = 0;

  objfalse1();
  void Start() override;

  /// Unlocked levels from which the hint is no longer shown.
  static constexpr int kBeginnerLevels = 4;

 private:
  void Time();
};

}  // namespace game

#pragma once

#include "engine/core/Component.h"

namespace game {

/// Hides its object `time` seconds after the first frame.
class objfalse : public engine::Component {
 public:
  /// Seconds before the object hides.
  int time = 0;

  objfalse();
  void Start() override;

 private:
  void Time();
};

}  // namespace game

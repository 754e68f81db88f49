#pragma once

#include "engine/core/Component.h"

namespace game {

/// Hides its object `time` seconds after each time it is shown.
class objdisable : public engine::Component {
 public:
  /// Seconds before the object hides.
  int time = 0;

  objdisable();
  void OnEnable() override;

 private:
  void wait();
};

}  // namespace game

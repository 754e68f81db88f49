#pragma once

#include "engine/core/Component.h"

namespace game {

/// Hides its panel `time` seconds after the first frame.
class panelfalse : public engine::Component {
 public:
  /// Seconds before the panel hides.
  int time = 0;

  panelfalse();
  void Start() override;

 private:
  void wait();
};

}  // namespace game

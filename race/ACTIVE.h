#pragma once

#include "engine/core/Component.h"

namespace game {

/// Starts the AI driver of its car late: `time` seconds after the car's first frame.
class ACTIVE : public engine::Component {
 public:
  int time = 0;  ///< seconds

  ACTIVE();
  void Start() override;

 private:
  void wait();
};

}  // namespace game

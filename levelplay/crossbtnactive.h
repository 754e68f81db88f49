#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

/// Shows a close button `time` seconds after the first frame.
class crossbtnactive : public engine::Component {
 public:
  /// The close button shown late.
  engine::Handle<engine::GameObject> cross;
  /// Seconds before it shows.
  int time = 0;

  crossbtnactive();
  void Start() override;

 private:
  void wait();
};

}  // namespace game

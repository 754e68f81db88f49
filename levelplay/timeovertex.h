#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

/// Shows the time-out message once the watched level countdown has run out.
class timeovertex : public engine::Component {
 public:
  /// 0 carries the TimerCountDown to watch, 1 the message (scale 0 until shown), 2 hidden then.
  std::array<engine::Handle<engine::GameObject>, 3> text;
  bool once = false;

  void Start() override { once = false; }
  void Update() override;
};

}  // namespace game

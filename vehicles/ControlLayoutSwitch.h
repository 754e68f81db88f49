#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Sprite;
}

namespace game {

/// What the two layout switches share: the controls they show and hide, the check marks, the
/// layout picture and the stored choice ("carcontrol": 0 arrows, 1 steering wheel).
class ControlLayoutSwitch : public engine::Component {
 public:
  /// Shows the current layout (an Image).
  engine::Handle<engine::GameObject> controls;
  /// [0] left arrow, [1] right arrow, [2] steering wheel.
  std::array<engine::Handle<engine::GameObject>, 3> controlbtn;
  std::vector<std::shared_ptr<engine::Sprite>> changeimage;
  /// Check marks beside the arrows choice [0] and the wheel choice [1].
  std::array<engine::Handle<engine::GameObject>, 2> tick;

  int state() const { return i; }

 protected:
  /// Arrows shown and the wheel hidden, or the other way round.
  void ShowLayout(bool wheel) const;
  void ShowTick(bool wheel) const;
  void Picture(int index) const;
  static void Store(int layout);
  static void Click();

  int i = 0;
};

}  // namespace game

#pragma once

#include "engine/core/Component.h"

namespace game {

/// On a colour control: tells the garage camera that the pointer is dragging a colour.
class btndisactive1 : public engine::Component {
 public:
  void Start() override;
  /// Pointer down on the control.
  void pointerdown();
  /// Pointer up.
  void pointerup();
};

}  // namespace game

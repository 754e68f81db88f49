#pragma once

#include "engine/math/Vector2.h"

namespace engine {

/// Where a finger is in its life: Began on the frame it lands, Moved or Stationary while it stays
/// down, Ended (lifted) or Canceled (taken away by the system) on its last frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen this frame, in pixels with the origin bottom-left.
struct Touch {
  /// The mouse, while its left button is held, is the touch with this id.
  static constexpr int kMouseFingerId = 0;

  int fingerId = -1;
  Vector2 position;
  /// Movement since the previous frame.
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Canceled;
};

}  // namespace engine

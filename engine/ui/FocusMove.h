#pragma once

#include <span>

#include "engine/math/Rect.h"

namespace engine {

/// A step of keyboard or pad navigation between a panel's controls.
enum class FocusMove { Up, Down, Left, Right, Next, Previous };

/// The control a move lands on, by index into `controls` (screen rectangles in layout order);
/// -1 when there are none. From -1 any move lands on the first. Next and Previous walk the
/// layout order; the arrows go to the nearest control that way, favouring ones in line, and
/// past the last one wrap round to the far side.
int ChooseFocus(std::span<const Rect> controls, int from, FocusMove move);

}  // namespace engine

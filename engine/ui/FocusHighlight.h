#pragma once

#include "engine/math/Rect.h"

namespace engine {

class DrawList2D;

/// The ring that shows which control the keys and the pad work: a light band with a dark rim
/// just outside the control's screen rectangle, its corners rounded like the palette's
/// panels; `scale` is screen pixels per reference unit.
void AddFocusRing(DrawList2D& list, const Rect& control, float scale);

}  // namespace engine

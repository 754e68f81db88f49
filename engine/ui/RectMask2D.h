#pragma once

#include "engine/core/Component.h"

namespace engine {

/// Clips what its descendants draw, and where they take hits, to its own rectangle (the
/// screen-aligned bounds of it). Scroll views put one on their viewport.
class RectMask2D : public Component {};

}  // namespace engine

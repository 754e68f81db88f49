#pragma once

#include "engine/math/Bounds.h"
#include "engine/render/RenderMath.h"

namespace engine {

/// Which boxes a camera or a shadow cascade keeps: a box is kept unless it lies wholly outside
/// one plane of the frustum (conservative: a box near a corner may be kept though unseen).
struct Culling {
  static bool Keeps(const Frustum& frustum, const Bounds& box);
};

}  // namespace engine

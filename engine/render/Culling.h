#pragma once

#include "engine/math/Bounds.h"
#include "engine/render/RenderMath.h"

namespace engine {

/// Which boxes a camera or a shadow cascade keeps: a box is kept unless it lies wholly outside
/// one plane of the frustum (conservative: a box near a corner may be kept though unseen).
struct Culling {
  static bool Keeps(const Frustum& frustum, const Bounds& box);

  /// Things narrower than this on screen are not drawn: at that size a box is a speck the fog
  /// has all but swallowed, and the free map had hundreds of them.
  static constexpr float kMinPixels = 2.0f;
  /// Whether the box's bounding sphere, seen from `eye`, spans less than kMinPixels;
  /// `pixelsPerUnit` is how many pixels one unit covers at one unit from the eye (0 keeps all).
  static bool TooSmall(const Bounds& box, const Vector3& eye, float pixelsPerUnit);
};

}  // namespace engine

#pragma once

#include <initializer_list>
#include <memory>

#include "engine/math/Vector3.h"

namespace engine {
class Mesh;
}

namespace game {

/// One corner of a body part's side outline: z forward, y up, and the part's half width there
/// (a narrower top gives the body its tumblehome, a narrower bottom a rolled sill).
struct OutlinePoint {
  float z = 0.0f;
  float y = 0.0f;
  float halfWidth = 0.5f;
};

/// A flat-shaded body part made from its side outline: the outline's corners, in order round a
/// shape that is star-shaped about its centre (a car's side, a cab, a glasshouse), joined
/// across the width. Side uv runs 0..1 over the outline's length and height, so a vinyl spans it.
std::shared_ptr<engine::Mesh> OutlineHull(std::initializer_list<OutlinePoint> outline);

/// A box with its edges around the x axis chamfered by `bevel` and its top `inset` narrower
/// on each side: bumpers, cabs, flares.
std::shared_ptr<engine::Mesh> BevelBox(const engine::Vector3& size, float bevel,
                                       float inset = 0.0f);

/// The upper half of a ring about the x axis, `width` across: a wheel arch over a tyre of
/// `radius`, `thickness` deep.
std::shared_ptr<engine::Mesh> ArchMesh(float radius, float thickness, float width,
                                       int segments = 8);

}  // namespace game

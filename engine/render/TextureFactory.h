#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace engine {

/// Textures drawn in code: track patterns, gradients, soft dots for particles and flares.
namespace TextureFactory {

/// One opaque white pixel; what an empty texture slot samples.
std::shared_ptr<Texture> White();
/// `cells` × `cells` squares alternating a and b, starting with a at the bottom-left.
std::shared_ptr<Texture> Checker(int size, int cells, Color a, Color b);
/// `count` bands alternating a and b; vertical bands run along v (u changes across them).
std::shared_ptr<Texture> Stripes(int size, int count, Color a, Color b, bool vertical = true);
/// Bottom row `bottom`, top row `top`, smoothly between.
std::shared_ptr<Texture> Gradient(int width, int height, Color bottom, Color top);
/// White with alpha falling off from the centre; point-like particles and flare glows.
std::shared_ptr<Texture> SoftDot(int size);
/// A white disc with a softened edge, for flare ghosts.
std::shared_ptr<Texture> Ring(int size, float thickness);

}  // namespace TextureFactory
}  // namespace engine

#pragma once

#include <memory>
#include <string_view>

namespace engine {
class GameObject;
class Texture;
class Transform;
}  // namespace engine

namespace game {

/// The four rim sets: ordinary wheels, monster-truck wheels, truck front and truck rear.
enum class RimSet { Ordinary, Monster, TruckFront, TruckRear };

/// Designs per rim set; every design is its own shape (spoke count, spoke form, lip, colour).
inline constexpr int kRimDesigns = 10;
/// Designs per vinyl set.
inline constexpr int kVinylDesigns = 12;

/// Builds rim `design` of `set` (clamped into range) as an object named "Rim" under `anchor`,
/// facing along the anchor's x axis (the axle).
engine::GameObject& BuildRim(RimSet set, int design, engine::Transform& anchor);

/// The radius rims of `set` are drawn at (mounting scales them to the tyre).
float RimRadius(RimSet set);
/// The tyre width rims of `set` are drawn for.
float RimWidth(RimSet set);

/// Vinyl design `design` of a set (`VinylType` 1 plain, 2 colourful, 3 camouflage), drawn once
/// and shared; a design or type out of range gives nullptr.
std::shared_ptr<engine::Texture> VinylTexture(int vinylType, int design);

/// A fully transparent texture: the sticker layer without a vinyl.
std::shared_ptr<engine::Texture> NoVinylTexture();

}  // namespace game

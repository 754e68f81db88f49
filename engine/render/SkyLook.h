#pragma once

#include <span>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

/// One of the looks a level can name: where the sun stands and its colour, the sky's gradient,
/// clouds and stars, and the ambient light of sky and ground. Fog takes the horizon colour.
struct SkyLook {
  std::string_view name;
  Vector3 sunEuler;  // the sun object's rotation; it shines along its forward
  Color sunColor;
  float sunIntensity = 1.0f;
  Color skyTop, skyHorizon, skyBottom;
  Color ambientSky, ambientGround;
  float cloudCover = 0.0f;
  Color cloudColor;
  float stars = 0.0f;
  /// Lamps, headlights and lit windows should be on (night).
  bool lightsOn = false;
};

/// "day", "sunset" and "night".
std::span<const SkyLook> SkyLooks();
/// The look of that name, or nullptr.
const SkyLook* FindSkyLook(std::string_view name);

/// Sets the current world's sun (creating a "Sun" light when the scene has none), sky, clouds,
/// fog colour and ambient light to the named look. An unknown name is logged once and gives
/// "day". Returns the look applied.
const SkyLook& ApplyLook(std::string_view name);
/// The look last applied in the current world ("day" until one is).
const SkyLook& CurrentLook();

}  // namespace engine

#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/render/Light.h"

namespace engine {

class Material;

/// The scene-wide look one world keeps (see RenderSettings).
struct RenderSettingsState {
  std::shared_ptr<Material> skybox;
  bool fog = true;
  bool fogColorSet = false;
  Color fogColor{0.78f, 0.88f, 0.97f, 1.0f};
  // Distances in metres; a negative end means "fade into the camera's far clip".
  float fogStart = -1.0f;
  float fogEnd = -1.0f;
  Color ambientSky{0.55f, 0.62f, 0.75f, 1.0f};
  Color ambientGround{0.33f, 0.30f, 0.27f, 1.0f};
  Handle<Light> sun;         // explicit sun; else the brightest directional light
  float cloudCover = 0.35f;  // 0 clear .. 1 overcast
  Color cloudColor{1.0f, 1.0f, 1.0f, 1.0f};
  float stars = 0.0f;             // brightness of the night sky's stars
  std::string_view look = "day";  // name of the SkyLook last applied
};

/// The current world's sky, fog and ambient light.
///
/// Fog is linear from fogStartDistance to fogEndDistance; until set, it starts at 35 % of each
/// camera's far clip and ends there, so things fade out before they are cut. Until a fog
/// colour is set, fog takes the sky's horizon colour, so the distance melts into the sky.
class RenderSettings {
 public:
  /// Kind Skybox material (a gradient); nullptr gives the built-in day sky.
  static std::shared_ptr<Material> skybox();
  static void SetSkybox(std::shared_ptr<Material> skybox);

  static bool fog();
  static void SetFog(bool enabled);
  static Color fogColor();
  static void SetFogColor(const Color& color);
  static float fogStartDistance();
  static float fogEndDistance();
  static void SetFogDistances(float start, float end);

  static Color ambientSkyColor();
  static void SetAmbientSkyColor(const Color& color);
  static Color ambientGroundColor();
  static void SetAmbientGroundColor(const Color& color);

  /// The light used as the sun; nullptr picks the brightest enabled directional light.
  static Light* sun();
  static void SetSun(Light* light);

  /// How much of the sky the clouds cover (0..1) and their lit colour.
  static void SetClouds(float cover, const Color& color);
  /// Stars in the upper sky, 0 for none (a day sky) to 1.
  static void SetStars(float brightness);

  /// Top, horizon and bottom colours of the current sky.
  static void SkyColors(Color& top, Color& horizon, Color& bottom);
};

}  // namespace engine

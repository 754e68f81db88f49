/*
 * Reads and writes the sky, fog, ambient light and sun settings of the current world. The values
 * live in that world's Renderer, which copies them into each camera's view when it builds a frame,
 * so a change takes effect with the next view built. Colours that were never set are worked out on
 * reading: fog falls back to the sky's horizon, and the sky to built-in day colours.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Looked up afresh on each call, so the setters follow a change of current world; do not cache the
// reference.
RenderSettingsState& State() {
  return Renderer::Current().settings();
}

// The built-in day sky, used until a skybox material is set.
constexpr Color kDefaultTop{0.26f, 0.52f, 0.92f, 1.0f};
constexpr Color kDefaultHorizon{0.80f, 0.89f, 0.98f, 1.0f};
constexpr Color kDefaultBottom{0.50f, 0.58f, 0.66f, 1.0f};

}  // namespace

std::shared_ptr<Material> RenderSettings::skybox() {
  return State().skybox;
}
void RenderSettings::SetSkybox(std::shared_ptr<Material> skybox) {
  State().skybox = std::move(skybox);
}

bool RenderSettings::fog() {
  return State().fog;
}
void RenderSettings::SetFog(bool enabled) {
  State().fog = enabled;
}

Color RenderSettings::fogColor() {
  const RenderSettingsState& s = State();
  if (s.fogColorSet) return s.fogColor;
  Color top, horizon, bottom;
  SkyColors(top, horizon, bottom);
  return horizon;
}

void RenderSettings::SetFogColor(const Color& color) {
  State().fogColor = color;
  // A flag is needed because no colour value could mean "not set". Once it is true, fog no longer
  // follows the sky.
  State().fogColorSet = true;
}

float RenderSettings::fogStartDistance() {
  return State().fogStart;
}
float RenderSettings::fogEndDistance() {
  return State().fogEnd;
}
// Stored as given; Renderer::BuildView puts the pair in order and handles an end of zero or less.
void RenderSettings::SetFogDistances(float start, float end) {
  State().fogStart = start;
  State().fogEnd = end;
}

Color RenderSettings::ambientSkyColor() {
  return State().ambientSky;
}
void RenderSettings::SetAmbientSkyColor(const Color& color) {
  State().ambientSky = color;
}
Color RenderSettings::ambientGroundColor() {
  return State().ambientGround;
}
void RenderSettings::SetAmbientGroundColor(const Color& color) {
  State().ambientGround = color;
}

// Gives only the light set explicitly. The automatic choice is made in Renderer::CollectLights and
// is not written back here.
Light* RenderSettings::sun() {
  return State().sun.get();
}
void RenderSettings::SetSun(Light* light) {
  State().sun = light;
}

void RenderSettings::SetClouds(float cover, const Color& color) {
  State().cloudCover = std::clamp(cover, 0.0f, 1.0f);
  State().cloudColor = color;
}

void RenderSettings::SetStars(float brightness) {
  State().stars = std::clamp(brightness, 0.0f, 1.0f);
}

void RenderSettings::SkyColors(Color& top, Color& horizon, Color& bottom) {
  const std::shared_ptr<Material>& sky = State().skybox;
  if (sky && sky->shader() == ShaderKind::Skybox) {
    top = sky->GetColor("_TopColor");
    horizon = sky->GetColor("_HorizonColor");
    bottom = sky->GetColor("_BottomColor");
    return;
  }
  if (sky) {
    // A plain material as sky: its colour at the horizon, darker above and below.
    horizon = sky->color();
    // A horizon of (0.8, 0.4, 0.2) gives a top of (0.6, 0.3, 0.15) and a bottom of (0.48, 0.24,
    // 0.12); alpha is then put back to 1 so that only the colour darkens.
    top = horizon * 0.75f;
    bottom = horizon * 0.6f;
    top.a = bottom.a = 1.0f;
    return;
  }
  top = kDefaultTop;
  horizon = kDefaultHorizon;
  bottom = kDefaultBottom;
}

}  // namespace engine

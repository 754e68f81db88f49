/*
 * Keeps a fixed table of sky looks and pushes a chosen one into the current world's render
 * settings. ApplyLook finds the row by name, restyles the sun light, sets sky, ambient light,
 * clouds and stars, then records the row's name in the renderer's settings. CurrentLook goes the
 * other way, turning that recorded name back into a row, so no separate pointer to the active look
 * is kept.
 */
#include "engine/render/SkyLook.h"

#include <array>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Rows are filled by position, so their values must follow the field order of SkyLook. Day has to
// stay first, because index 0 is the fallback for unknown names.
constexpr std::array<SkyLook, 3> kLooks = {{
    {"day",
     {50.0f, -35.0f, 0.0f},
     {1.0f, 0.96f, 0.88f, 1.0f},
     1.0f,
     {0.26f, 0.52f, 0.92f, 1.0f},
     {0.80f, 0.89f, 0.97f, 1.0f},
     {0.56f, 0.66f, 0.74f, 1.0f},
     {0.58f, 0.66f, 0.80f, 1.0f},
     {0.36f, 0.33f, 0.28f, 1.0f},
     0.38f,
     {1.0f, 1.0f, 1.0f, 1.0f},
     0.0f,
     false},
    // Low sun from the side: long shadows, warm faces, a violet sky above an orange horizon.
    {"sunset",
     {14.0f, -62.0f, 0.0f},
     {1.0f, 0.64f, 0.36f, 1.0f},
     1.15f,
     {0.20f, 0.24f, 0.50f, 1.0f},
     {0.98f, 0.60f, 0.40f, 1.0f},
     {0.42f, 0.32f, 0.36f, 1.0f},
     {0.52f, 0.44f, 0.58f, 1.0f},
     {0.36f, 0.25f, 0.22f, 1.0f},
     0.5f,
     {1.0f, 0.72f, 0.58f, 1.0f},
     0.0f,
     false},
    // Moonlight: a cool, dim key light, enough ambient that shapes read, stars; the game's
    // lamps and emissive parts carry the scene.
    {"night",
     {38.0f, 25.0f, 0.0f},
     {0.62f, 0.72f, 1.0f, 1.0f},
     0.55f,
     {0.02f, 0.03f, 0.09f, 1.0f},
     {0.10f, 0.14f, 0.27f, 1.0f},
     {0.04f, 0.05f, 0.09f, 1.0f},
     {0.22f, 0.26f, 0.42f, 1.0f},
     {0.09f, 0.09f, 0.13f, 1.0f},
     0.22f,
     {0.30f, 0.34f, 0.48f, 1.0f},
     1.0f,
     true},
}};

}  // namespace

std::span<const SkyLook> SkyLooks() {
  return kLooks;
}

const SkyLook* FindSkyLook(std::string_view name) {
  // The match is exact and case-sensitive. The pointer returned refers to the constant table, so
  // it stays valid for the whole run.
  for (const SkyLook& look : kLooks) {
    if (look.name == name) return &look;
  }
  return nullptr;
}

const SkyLook& ApplyLook(std::string_view name) {
  const SkyLook* found = FindSkyLook(name);
  if (!found) {
    Debug::LogWarning("Look \"" + std::string(name) + "\" is not day, sunset or night; using day");
    found = &kLooks[0];
  }
  const SkyLook& look = *found;
  Light* sun = RenderSettings::sun();
  // A sun that is already set is reused, so changing looks restyles one light instead of adding
  // another. Its type and position are left alone.
  if (!sun) {
    GameObject& object = GameObject::Create("Sun");
    sun = &object.AddComponent<Light>();
    sun->type = LightType::Directional;
    RenderSettings::SetSun(sun);
  }
  sun->transform().SetRotation(Quaternion::Euler(look.sunEuler));
  sun->color = look.sunColor;
  sun->intensity = look.sunIntensity;
  RenderSettings::SetSkybox(Material::CreateSkybox(look.skyTop, look.skyHorizon, look.skyBottom,
                                                   std::string(look.name) + " sky"));
  RenderSettings::SetAmbientSkyColor(look.ambientSky);
  RenderSettings::SetAmbientGroundColor(look.ambientGround);
  RenderSettings::SetClouds(look.cloudCover, look.cloudColor);
  RenderSettings::SetStars(look.stars);
  Renderer::Current().settings().look = look.name;
  return look;
}

const SkyLook& CurrentLook() {
  const Renderer* renderer = Renderer::Find();
  // No renderer, or a recorded name that matches no row, both end in the day look.
  const SkyLook* look = renderer ? FindSkyLook(renderer->settingsView().look) : nullptr;
  return look ? *look : kLooks[0];
}

}  // namespace engine

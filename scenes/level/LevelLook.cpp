#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "scenes/level/TrackBuilder.h"

namespace game {

using engine::Color;

namespace {

/// The light of one look: sky gradient, sun and fog.
struct Look {
  Color top, horizon, bottom;
  Color sun;
  float sunIntensity;
  engine::Vector3 sunEuler;
  Color ambientSky, ambientGround;
};

Look LookFor(const std::string& name) {
  if (name == "sunset") {
    return {{0.22f, 0.26f, 0.55f, 1},
            {1.0f, 0.62f, 0.42f, 1},
            {0.42f, 0.30f, 0.36f, 1},
            {1.0f, 0.72f, 0.48f, 1},
            1.0f,
            {14.0f, 60.0f, 0.0f},
            {0.62f, 0.50f, 0.55f, 1},
            {0.35f, 0.25f, 0.22f, 1}};
  }
  if (name == "night") {
    // A bright moon and a blue ambient: night, but the road and the world still read.
    return {{0.03f, 0.05f, 0.16f, 1},
            {0.22f, 0.28f, 0.48f, 1},
            {0.08f, 0.09f, 0.16f, 1},
            {0.75f, 0.82f, 1.0f, 1},
            0.85f,
            {48.0f, 20.0f, 0.0f},
            {0.34f, 0.40f, 0.62f, 1},
            {0.16f, 0.16f, 0.22f, 1}};
  }
  return {{0.28f, 0.52f, 0.92f, 1},
          {0.80f, 0.89f, 0.97f, 1},
          {0.60f, 0.68f, 0.62f, 1},
          {1.0f, 0.96f, 0.88f, 1},
          1.0f,
          {50.0f, -35.0f, 0.0f},
          {0.55f, 0.62f, 0.75f, 1},
          {0.33f, 0.30f, 0.27f, 1}};
}

}  // namespace

void ApplyLevelLook(const LevelData& level, engine::GameObject& root) {
  const Look look = LookFor(level.look);
  engine::GameObject& sun = engine::GameObject::Create("Sun");
  sun.transform().SetParent(&root.transform(), false);
  sun.transform().SetEulerAngles(look.sunEuler);
  auto& light = sun.AddComponent<engine::Light>();
  light.type = engine::LightType::Directional;
  light.color = look.sun;
  light.intensity = look.sunIntensity;
  engine::RenderSettings::SetSun(&light);
  engine::RenderSettings::SetSkybox(
      engine::Material::CreateSkybox(look.top, look.horizon, look.bottom, "Sky " + level.look));
  engine::RenderSettings::SetAmbientSkyColor(look.ambientSky);
  engine::RenderSettings::SetAmbientGroundColor(look.ambientGround);
  engine::RenderSettings::SetFog(true);
  engine::RenderSettings::SetFogColor(look.horizon);
  // Far enough that the world below reads, near enough that its edge melts into the sky.
  engine::RenderSettings::SetFogDistances(140.0f, 720.0f);
}

}  // namespace game

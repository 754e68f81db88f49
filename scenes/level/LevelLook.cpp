#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkyLook.h"
#include "scenes/level/TrackBuilder.h"

namespace game {

void ApplyLevelLook(const LevelData& level, engine::GameObject& root) {
  // The sun belongs to the level, so it goes with it; the engine's look aims and colours it.
  engine::GameObject& sun = engine::GameObject::Create("Sun");
  sun.transform().SetParent(&root.transform(), false);
  auto& light = sun.AddComponent<engine::Light>();
  light.type = engine::LightType::Directional;
  engine::RenderSettings::SetSun(&light);
  engine::ApplyLook(level.look);
  engine::RenderSettings::SetFog(true);
  // From a third of the way out to the far clip, which the quality level sets: the world below
  // reads under the track and its edge melts into the sky however far the camera sees.
  engine::RenderSettings::SetFogDistances(-1.0f, -1.0f);
}

}  // namespace game

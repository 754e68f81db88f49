/*
 * Makes a vehicle's lamps glow and adds one point light in front of it. Lamps are recognised by
 * the material name "Headlight", so the body's materials must keep that name. Call it once per
 * vehicle, since each call that finds lamps adds another beam.
 */
#include "vehicles/VehicleHeadlights.h"

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game {

int SwitchOnHeadlights(engine::GameObject& vehicle) {
  int lamps = 0;
  for (engine::MeshRenderer* renderer :
       vehicle.GetComponentsInChildren<engine::MeshRenderer>(true)) {
    const auto material = renderer->sharedMaterial();
    if (!material || material->name() != "Headlight") continue;
    // Set on the renderer, not on the material it may share.
    renderer->glow = 1.6f;
    ++lamps;
  }
  if (lamps == 0) return 0;
  // One light well ahead lights the road where the driver looks, not the bonnet.
  engine::GameObject& beam = engine::GameObject::Create("Headlight Beam");
  beam.transform().SetParent(&vehicle.transform(), false);
  beam.transform().SetLocalPosition({0.0f, 1.5f, 8.0f});
  auto& light = beam.AddComponent<engine::Light>();
  light.type = engine::LightType::Point;
  light.color = {1.0f, 0.95f, 0.82f, 1.0f};
  light.intensity = 1.8f;
  light.range = 16.0f;
  return lamps;
}

}  // namespace game

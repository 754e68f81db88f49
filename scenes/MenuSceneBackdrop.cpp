/*
 * Builds the fixed surroundings of the menu's vehicle: global ambient light, fog and sky, then
 * floor, disc, glowing ring and back wall, then one sun and two coloured lamps. The meshes go
 * through one helper that creates, parents and places an object, and they hang with the lights
 * under a single root. The render settings are global and do not belong to that root. The scene is
 * composed around the origin, where the vehicle stands.
 */
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextureFactory.h"
#include "engine/ui/UiPalette.h"
#include "scenes/MenuSceneParts.h"

namespace game::menu {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
namespace palette = engine::UiPalette;

// The position is local to the parent; with a null parent the object stays at the scene root. Mesh
// and material are taken by value and moved on, so a caller can keep its own shared pointer.
GameObject& MeshObject(Transform* parent, const std::string& name,
                       std::shared_ptr<engine::Mesh> mesh,
                       std::shared_ptr<engine::Material> material, const Vector3& position) {
  GameObject& object = GameObject::Create(name);
  if (parent) object.transform().SetParent(parent, false);
  object.transform().SetLocalPosition(position);
  object.AddComponent<engine::MeshFilter>().SetSharedMesh(std::move(mesh));
  object.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::move(material));
  return object;
}

}  // namespace

// A checkered floor, a glowing turntable disc under the vehicle, a back wall,
// a warm key light and two coloured fills.
void BuildShowroom() {
  engine::RenderSettings::SetAmbientSkyColor({0.46f, 0.52f, 0.66f, 1.0f});
  engine::RenderSettings::SetAmbientGroundColor({0.18f, 0.18f, 0.22f, 1.0f});
  engine::RenderSettings::SetFog(true);
  engine::RenderSettings::SetFogColor({0.10f, 0.12f, 0.18f, 1.0f});
  // The menu camera is about 10 units from the origin, so the vehicle stays in front of the fog,
  // while the back wall, over 18 units away, is slightly tinted.
  engine::RenderSettings::SetFogDistances(14.0f, 40.0f);
  engine::RenderSettings::SetSkybox(engine::Material::CreateSkybox(
      {0.06f, 0.07f, 0.12f, 1.0f}, {0.12f, 0.14f, 0.22f, 1.0f}, {0.05f, 0.05f, 0.08f, 1.0f}));

  GameObject& root = GameObject::Create("GarageBackdrop");
  Transform* r = &root.transform();
  auto floor = engine::Material::Create(engine::ShaderKind::Lit, Color::white(), "GarageFloor");
  floor->SetMainTexture(engine::TextureFactory::Checker(256, 16, {0.30f, 0.32f, 0.38f, 1.0f},
                                                        {0.22f, 0.24f, 0.29f, 1.0f}));
  MeshObject(r, "Floor", engine::MeshFactory::Plane(60.0f, 60.0f, 8), floor, {0.0f, 0.0f, 0.0f});
  auto disc =
      engine::Material::Create(engine::ShaderKind::Lit, {0.26f, 0.28f, 0.34f, 1.0f}, "Turntable");
  MeshObject(r, "Turntable", engine::MeshFactory::Cylinder(3.6f, 0.06f, 40), disc,
             {0.0f, 0.02f, 0.0f});
  auto rim = engine::Material::Create(engine::ShaderKind::Emissive, palette::kPrimary, "DiscGlow");
  // The glow colour is a material property of its own, set in addition to the base colour.
  rim->SetColor("_EmissionColor", palette::kPrimary);
  // A radius of 3.62 against the disc's 3.6 puts the ring right at its edge, and the quarter turn
  // about x lays it flat.
  MeshObject(r, "TurntableGlow", engine::MeshFactory::Torus(3.62f, 0.025f, 48, 4), rim,
             {0.0f, 0.05f, 0.0f})
      .transform()
      .SetLocalEulerAngles({90.0f, 0.0f, 0.0f});

  auto wall =
      engine::Material::Create(engine::ShaderKind::Lit, {0.20f, 0.23f, 0.30f, 1.0f}, "GarageWall");
  // Centred at half its height of 9, so the wall's foot meets the floor at y = 0.
  MeshObject(r, "BackWall", engine::MeshFactory::Box({60.0f, 9.0f, 0.4f}), wall,
             {0.0f, 4.5f, 9.0f});
  GameObject& sun = GameObject::Create("Sun");
  sun.transform().SetParent(r, false);
  sun.transform().SetEulerAngles({48.0f, -30.0f, 0.0f});
  engine::Light& key = sun.AddComponent<engine::Light>();
  key.type = engine::LightType::Directional;
  key.color = {1.0f, 0.95f, 0.86f, 1.0f};
  key.intensity = 1.1f;
  // A bluish lamp on the left and an orange one on the right.
  const struct {
    Vector3 at;
    Color color;
  } fills[] = {{{-4.0f, 3.0f, -2.0f}, {0.45f, 0.7f, 1.0f, 1.0f}},
               {{4.0f, 3.0f, -1.0f}, {1.0f, 0.7f, 0.45f, 1.0f}}};
  for (const auto& f : fills) {
    GameObject& lamp = GameObject::Create("FillLight");
    lamp.transform().SetParent(r, false);
    lamp.transform().SetLocalPosition(f.at);
    engine::Light& light = lamp.AddComponent<engine::Light>();
    light.type = engine::LightType::Point;
    light.color = f.color;
    light.intensity = 0.8f;
    // Each lamp is about 5.4 units from the origin, well inside this range.
    light.range = 12.0f;
  }
}

}  // namespace game::menu

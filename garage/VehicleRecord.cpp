#include "garage/VehicleRecord.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/ConstructionScope.h"
#include "engine/core/GameObject.h"
#include "engine/kits/WheeledVehicle.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "garage/GarageArt.h"
#include "garage/VehicleInfo.h"
#include "vehicles/VehiclePrefabs.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Transform;

void Renderers(Transform& t, std::vector<engine::MeshRenderer*>& out) {
  if (auto* r = t.gameObject().GetComponent<engine::MeshRenderer>()) out.push_back(r);
  for (Transform* child : t.children()) Renderers(*child, out);
}

/// Gives every renderer showing `shared` the copy instead; returns the renderers changed.
std::vector<engine::MeshRenderer*> Reassign(GameObject& model,
                                            const std::shared_ptr<engine::Material>& shared,
                                            const std::shared_ptr<engine::Material>& own) {
  std::vector<engine::MeshRenderer*> all;
  std::vector<engine::MeshRenderer*> changed;
  Renderers(model.transform(), all);
  for (auto* r : all) {
    if (!shared || r->sharedMaterial() != shared) continue;
    r->SetSharedMaterial(own);
    changed.push_back(r);
  }
  return changed;
}

GameObject& MakeUnderglow(Transform& body) {
  GameObject& led = GameObject::Create("LED");
  led.transform().SetParent(&body, false);
  led.transform().SetLocalPosition({0.0f, -0.3f, 0.0f});
  led.AddComponent<engine::MeshFilter>().SetSharedMesh(
      engine::MeshFactory::Box({1.6f, 0.03f, 3.4f}));
  auto glow = engine::Material::Create(engine::ShaderKind::Emissive,
                                       engine::Color{0.2f, 0.9f, 1.0f, 1.0f}, "LED");
  glow->SetColor("_EmissionColor", engine::Color{0.2f, 0.9f, 1.0f, 1.0f});
  led.AddComponent<engine::MeshRenderer>().SetSharedMaterial(glow);
  led.SetActive(false);
  return led;
}

}  // namespace

std::string VehicleRecordName(int index) {
  return "vehicle" + std::to_string(index + 1) + "Data";
}

VehicleInfo& AttachVehicleInfo(int index, GameObject& model) {
  // On an object already in the scene the hooks run as the component is added, before its
  // fields are set; they are then run here once the fields are in place.
  const bool awake = model.activeInHierarchy();
  engine::ConstructionScope scope;
  const VehicleModelParts parts = FindVehicleModelParts(model);
  auto& info = model.AddComponent<VehicleInfo>();
  info.fileName = VehicleRecordName(index);
  info.body = parts.body ? &parts.body->gameObject() : &model;

  // The model's own materials, so changing one vehicle leaves the others (and the next scene)
  // as they are.
  info.bodyMat = parts.paint ? parts.paint->Clone() : engine::Material::Create();
  const auto painted = Reassign(model, parts.paint, info.bodyMat);
  if (parts.sticker) {
    info.bodyMatstick = parts.sticker->Clone();
    Reassign(model, parts.sticker, info.bodyMatstick);
  } else {
    // No sticker shell on this model: the painted parts a hair larger, drawn over the paint.
    info.bodyMatstick = engine::Material::Create(engine::ShaderKind::Transparent,
                                                 engine::Color::white(), "Sticker");
    for (auto* r : painted) {
      GameObject& layer = GameObject::Create("Sticker");
      layer.transform().SetParent(&r->transform(), false);
      layer.transform().SetLocalScale({1.015f, 1.015f, 1.015f});
      if (auto* filter = r->gameObject().GetComponent<engine::MeshFilter>()) {
        layer.AddComponent<engine::MeshFilter>().SetSharedMesh(filter->sharedMesh());
      }
      layer.AddComponent<engine::MeshRenderer>().SetSharedMaterial(info.bodyMatstick);
    }
  }
  info.bodyMatstick->SetMainTexture(NoVinylTexture());
  for (Transform* w : parts.wheelAnchors) info.wheelTransforms.emplace_back(&w->gameObject());
  info.ledLight = parts.led ? parts.led : &MakeUnderglow(info.body->transform());
  // The underglow lights the ground around the vehicle, so it shows from the side too.
  GameObject& glow = GameObject::Create("LEDGlow");
  glow.transform().SetParent(&info.ledLight->transform(), false);
  glow.transform().SetLocalPosition({0.0f, -0.2f, 0.0f});
  engine::Light& light = glow.AddComponent<engine::Light>();
  light.type = engine::LightType::Point;
  light.color = {0.2f, 0.9f, 1.0f, 1.0f};
  light.intensity = 6.0f;
  light.range = 5.0f;

  // The scene's values: what the model looks like before anything was bought.
  const engine::Color c = info.bodyMat->color();
  info.playerData = PlayerData(info.fileName, c.r, c.g, c.b);
  info.playerData.bodyYPos = info.body->transform().localPosition().y;
  if (awake) {
    info.ReadRecord();
    info.MountRim(info.playerData.currentRim);
  }
  return info;
}

engine::WheeledVehicleDef UpgradedDef(const engine::WheeledVehicleDef& base, const PlayerData& r) {
  // Each level above 1 adds a few percent; twenty levels of all six make a clearly faster car
  // without breaking the tracks' jumps.
  const auto gain = [](int level, float perLevel) {
    return 1.0f + perLevel * static_cast<float>(std::clamp(level, 1, 20) - 1);
  };
  engine::WheeledVehicleDef d = base;
  d.engineForce *= gain(r.currentEngine, 0.015f) * gain(r.currentTurbo, 0.01f);
  d.topSpeed *= gain(r.currentEngine, 0.005f) * gain(r.currentTurbo, 0.005f);
  d.grip *= gain(r.currentTires, 0.008f);
  d.brakeForce *= gain(r.currentTires, 0.01f);
  d.steerRate *= gain(r.currentTransmission, 0.01f);
  d.suspensionStiffness *= gain(r.currentSuspension, 0.008f);
  return d;
}

VehicleInfo& ApplyVehicleRecord(int index, GameObject& vehicleRoot) {
  VehicleInfo& info = AttachVehicleInfo(index, vehicleRoot);
  if (auto* physics = vehicleRoot.GetComponent<engine::WheeledVehicle>()) {
    // Read here too: inside the caller's construction scope the info has not woken yet.
    const auto stored = info.LoadData();
    physics->SetDef(UpgradedDef(physics->def(), stored ? *stored : info.playerData));
  }
  return info;
}

}  // namespace game

#include "garage/VehicleRecord.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/ConstructionScope.h"
#include "engine/core/GameObject.h"
#include "engine/kits/WheeledVehicle.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "garage/GarageArt.h"
#include "garage/VehicleInfo.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Transform;

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

bool IsWheel(const Transform& t) {
  const std::string& n = t.gameObject().name();
  return StartsWith(n, "WheelAnchor") || StartsWith(n, "Wheel") || StartsWith(n, "wheel");
}

void Walk(Transform& t, bool underWheel, std::vector<Transform*>& wheels,
          std::vector<engine::MeshRenderer*>& paintable) {
  for (Transform* child : t.children()) {
    const bool wheel = !underWheel && IsWheel(*child);
    if (wheel) wheels.push_back(child);
    if (!underWheel && !wheel) {
      if (auto* r = child->gameObject().GetComponent<engine::MeshRenderer>())
        paintable.push_back(r);
    }
    Walk(*child, underWheel || wheel, wheels, paintable);
  }
}

/// The paint is the material most body parts share; windows, lights and trim use others.
std::shared_ptr<engine::Material> PaintOf(const std::vector<engine::MeshRenderer*>& parts) {
  std::map<engine::Material*, int> uses;
  std::shared_ptr<engine::Material> best;
  int bestCount = 0;
  for (auto* r : parts) {
    auto m = r->sharedMaterial();
    if (!m || m->shader() != engine::ShaderKind::Lit) continue;
    if (const int n = ++uses[m.get()]; n > bestCount) {
      bestCount = n;
      best = m;
    }
  }
  return best;
}

}  // namespace

std::string VehicleRecordName(int index) {
  return "vehicle" + std::to_string(index + 1) + "Data";
}

VehicleInfo& AttachVehicleInfo(int index, GameObject& model) {
  engine::ConstructionScope scope;
  std::vector<Transform*> wheels;
  std::vector<engine::MeshRenderer*> parts;
  Walk(model.transform(), false, wheels, parts);

  Transform* bodyT = model.transform().Find("Body");
  auto& info = model.AddComponent<VehicleInfo>();
  info.fileName = VehicleRecordName(index);
  info.body = bodyT ? &bodyT->gameObject() : &model;

  // The model's own paint, so repainting one vehicle leaves the others as they are.
  const auto shared = PaintOf(parts);
  info.bodyMat = shared ? shared->Clone() : engine::Material::Create();
  auto sticker =
      engine::Material::Create(engine::ShaderKind::Transparent, engine::Color::white(), "Sticker");
  sticker->SetMainTexture(NoVinylTexture());
  info.bodyMatstick = sticker;
  for (auto* r : parts) {
    if (r->sharedMaterial() != shared) continue;
    r->SetSharedMaterial(info.bodyMat);
    // The sticker layer: the same shape a hair larger, drawn over the paint.
    GameObject& layer = GameObject::Create("Sticker");
    layer.transform().SetParent(&r->transform(), false);
    layer.transform().SetLocalScale({1.015f, 1.015f, 1.015f});
    if (auto* filter = r->gameObject().GetComponent<engine::MeshFilter>()) {
      layer.AddComponent<engine::MeshFilter>().SetSharedMesh(filter->sharedMesh());
    }
    layer.AddComponent<engine::MeshRenderer>().SetSharedMaterial(sticker);
  }

  std::sort(wheels.begin(), wheels.end(), [](Transform* a, Transform* b) {
    return a->gameObject().name() < b->gameObject().name();
  });
  for (Transform* w : wheels) info.wheelTransforms.emplace_back(&w->gameObject());

  GameObject& led = GameObject::Create("LED");
  led.transform().SetParent(&info.body->transform(), false);
  led.transform().SetLocalPosition({0.0f, 0.12f, 0.0f});
  led.AddComponent<engine::MeshFilter>().SetSharedMesh(
      engine::MeshFactory::Box({1.7f, 0.04f, 3.6f}));
  auto glow = engine::Material::Create(engine::ShaderKind::Emissive,
                                       engine::Color{0.2f, 0.9f, 1.0f, 1.0f}, "LED");
  glow->SetColor("_EmissionColor", engine::Color{0.2f, 0.9f, 1.0f, 1.0f});
  led.AddComponent<engine::MeshRenderer>().SetSharedMaterial(glow);
  led.SetActive(false);
  info.ledLight = led;

  // The scene's values: what the model looks like before anything was bought.
  const engine::Color c = info.bodyMat->color();
  info.playerData = PlayerData(info.fileName, c.r, c.g, c.b);
  info.playerData.bodyYPos = info.body->transform().localPosition().y;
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

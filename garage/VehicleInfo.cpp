#include "garage/VehicleInfo.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/storage/DataDirectory.h"

namespace game {
namespace {

using engine::Color;
using engine::Vector3;

/// The model's own hub and spoke inside its tyre give way to a mounted rim.
void HideBuiltInHub(engine::GameObject& anchor) {
  for (const char* part : {"Tyre/Rim", "Tyre/Spoke"}) {
    if (engine::Transform* t = anchor.transform().Find(part)) t->gameObject().SetActive(false);
  }
}

/// The tyre's half extents from its mesh (an upright cylinder turned onto the axle: x and z
/// are the radius, y half the width); zero without one.
Vector3 TyreExtents(engine::GameObject& anchor) {
  engine::Transform* tyre = anchor.transform().Find("Tyre");
  if (!tyre) return Vector3::zero();
  auto* filter = tyre->gameObject().GetComponent<engine::MeshFilter>();
  if (!filter || !filter->sharedMesh()) return Vector3::zero();
  return filter->sharedMesh()->bounds().extents;
}

void RemoveRim(engine::GameObject& anchor) {
  // Detached at once, so a rim mounted right after is the only one.
  for (engine::Transform* child : std::vector<engine::Transform*>(anchor.transform().children())) {
    if (child->gameObject().name() == "Rim") engine::Object::Destroy(child->gameObject());
  }
}

}  // namespace

bool VehicleInfo::IsMonster(const std::string& name) {
  return name == "vehicle3Data" || name == "vehicle12Data" || name == "vehicle16Data" ||
         name == "vehicle20Data" || name == "vehicle24Data";
}

bool VehicleInfo::IsTruck(const std::string& name) {
  return name == "vehicle5Data";
}

RimSet VehicleInfo::FrontSet() const {
  if (IsMonster(fileName)) return RimSet::Monster;
  return IsTruck(fileName) ? RimSet::TruckFront : RimSet::Ordinary;
}

RimSet VehicleInfo::RearSet() const {
  if (IsMonster(fileName)) return RimSet::Monster;
  return IsTruck(fileName) ? RimSet::TruckRear : RimSet::Ordinary;
}

void VehicleInfo::Awake() {
  if (!fileName.empty()) ReadRecord();
}

void VehicleInfo::ReadRecord() {
  if (auto stored = LoadData()) {
    playerData = *stored;
  } else if (!engine::DataDirectory::Current().Exists(fileName)) {
    // An unreadable file has already been reported by the loader.
    engine::Debug::Log("VehicleInfo: no record " + fileName + " yet, using the scene's values");
  }
  playerData.m_Name = fileName;
  ApplyRecordToModel();
}

void VehicleInfo::OnEnable() {
  if (!fileName.empty()) MountRim(playerData.currentRim);
}

void VehicleInfo::ApplyRecordToModel() {
  const PlayerData& d = playerData;
  if (bodyMat) bodyMat->SetColor({d.bodyRColor, d.bodyGColor, d.bodyBColor, 1.0f});
  ShowVinyl(d.vinylType, d.currentVinylTexture);
  if (bodyMatstick && d.vinylType == 2) {
    bodyMatstick->SetColor({d.vinylRColor, d.vinylGColor, d.vinylBColor, 1.0f});
  }
  if (ledLight) ledLight->SetActive(d.isLEDLightOn);
  if (body) {
    Vector3 p = body->transform().localPosition();
    p.y = d.bodyYPos;
    body->transform().SetLocalPosition(p);
  }
}

void VehicleInfo::ShowVinyl(int vinylType, int design) const {
  const auto texture = VinylTexture(vinylType, design);
  // One layer shows at a time: the sticker for colourful designs, the paint's decal otherwise.
  if (bodyMatstick)
    bodyMatstick->SetMainTexture(vinylType == 2 && texture ? texture : NoVinylTexture());
  if (bodyMat) bodyMat->SetTexture("_1Decal", vinylType != 2 ? texture : nullptr);
}

void VehicleInfo::MountRim(int rim) {
  const int count = static_cast<int>(wheelTransforms.size());
  for (int i = 0; i < count; ++i) {
    engine::GameObject* anchor = wheelTransforms[i].get();
    if (!anchor) continue;
    RemoveRim(*anchor);
    const bool front = i < 2;
    const RimSet set = front ? FrontSet() : RearSet();
    engine::GameObject& mounted = BuildRim(set, rim, anchor->transform());
    HideBuiltInHub(*anchor);
    // Sized to the tyre it sits in: the rim fills 70 % of the tyre's radius.
    if (const Vector3 tyre = TyreExtents(*anchor); tyre.x > 0.0f) {
      const float k = std::max(tyre.x, tyre.z) * 0.7f / RimRadius(set);
      mounted.transform().SetLocalScale({tyre.y / (RimWidth(set) * 0.5f), k, k});
    }
    // Our wheel anchors sit on the axle, so every set mounts at the anchor itself (the truck's
    // sets need no drop below it).
    mounted.transform().SetLocalPosition(Vector3::zero());
    mounted.transform().SetLocalRotation(i % 2 == 0 ? engine::Quaternion::Euler(0.0f, 180.0f, 0.0f)
                                                    : engine::Quaternion::identity());
  }
}

void VehicleInfo::Delete() {
  for (const auto& anchor : wheelTransforms) {
    if (anchor) RemoveRim(*anchor);
  }
}

void VehicleInfo::Add() {
  MountRim(0);
}

void VehicleInfo::ApplyPaint() {
  if (bodyMat) {
    const Color c = bodyMat->color();
    playerData.bodyRColor = c.r;
    playerData.bodyGColor = c.g;
    playerData.bodyBColor = c.b;
  }
  SaveData();
}

void VehicleInfo::ApplyVinyl(int vinylType, int currentVinylTexture) {
  playerData.vinylType = vinylType;
  playerData.currentVinylTexture = currentVinylTexture;
  if (bodyMatstick) {
    const Color c = bodyMatstick->color();
    playerData.vinylRColor = c.r;
    playerData.vinylGColor = c.g;
    playerData.vinylBColor = c.b;
  }
  SaveData();
}

void VehicleInfo::ApplyLEDLight() {
  playerData.isLEDLightOn = true;
  SaveData();
}

void VehicleInfo::ApplyTuning() {
  if (body) playerData.bodyYPos = body->transform().localPosition().y;
  SaveData();
}

void VehicleInfo::ApplyRim(int selectedRim) {
  playerData.currentRim = selectedRim;
  SaveData();
}

void VehicleInfo::Raise(int PlayerData::*level) {
  playerData.*level += 1;
  SaveData();
}

void VehicleInfo::UpgradeEngine() {
  Raise(&PlayerData::currentEngine);
}
void VehicleInfo::UpgradeTurbo() {
  Raise(&PlayerData::currentTurbo);
}
void VehicleInfo::UpgradeTires() {
  Raise(&PlayerData::currentTires);
}
void VehicleInfo::UpgradeTransmission() {
  Raise(&PlayerData::currentTransmission);
}
void VehicleInfo::UpgradeSuspension() {
  Raise(&PlayerData::currentSuspension);
}
void VehicleInfo::UpgradeNitro() {
  Raise(&PlayerData::currentNitro);
}

void VehicleInfo::SaveData() {
  playerData.m_Name = fileName;
  if (!playerData.Save(engine::DataDirectory::Current(), fileName)) {
    engine::Debug::LogError("VehicleInfo: could not save " + fileName);
  }
}

std::optional<PlayerData> VehicleInfo::LoadData() const {
  return PlayerData::Load(engine::DataDirectory::Current(), fileName);
}

}  // namespace game

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "garage/GarageArt.h"
#include "garage/PlayerData.h"

namespace engine {
class GameObject;
class Material;
class Transform;
}  // namespace engine

namespace game {

/// What a vehicle model carries for the garage: its paint and sticker materials, the body the
/// stance moves, the wheel anchors that hold the rims, the LED underglow, and its customization
/// record. The record is read back when the component wakes and applied to the model, so what
/// the player bought is on the vehicle in the garage and on the road; each applied change is
/// saved at once.
class VehicleInfo : public engine::Component {
 public:
  /// The paint: "_Color", and "_1Decal" for the plain and camouflage vinyls.
  std::shared_ptr<engine::Material> bodyMat;
  /// The sticker layer: "_MainTex" and "_Color" for the colourful vinyls.
  std::shared_ptr<engine::Material> bodyMatstick;
  /// Moved up and down by the stance.
  engine::Handle<engine::GameObject> body;
  /// Rims are mounted as the child "Rim" of each; even wheels are on the side turned 180°.
  std::vector<engine::Handle<engine::GameObject>> wheelTransforms;
  /// The record name, "vehicle" + number + "Data"; names the file and the rim and vinyl keys.
  std::string fileName;
  PlayerData playerData;
  /// The underglow shown while the LED light is owned (or previewed).
  engine::Handle<engine::GameObject> ledLight;

  /// Reads the record back and puts it on the model (paint, vinyl, LED, stance); a missing or
  /// unreadable file keeps the scene's values with one log line.
  void Awake() override;
  /// Mounts the applied rim (not rim 0) on every wheel.
  void OnEnable() override;
  /// What Awake does once `fileName` is set: read the record back and apply it. Called
  /// directly when the component is added to an object that is already active (its Awake ran
  /// before the fields were filled).
  void ReadRecord();

  void ApplyPaint();
  void ApplyVinyl(int vinylType, int currentVinylTexture);
  void ApplyLEDLight();
  void ApplyTuning();
  void ApplyRim(int selectedRim);
  void UpgradeEngine();
  void UpgradeTurbo();
  void UpgradeTires();
  void UpgradeTransmission();
  void UpgradeSuspension();
  void UpgradeNitro();
  /// Removes the mounted rims at once.
  void Delete();
  /// Mounts rim 0.
  void Add();
  void SaveData();
  /// The stored record, or nothing when the file is absent or unusable.
  std::optional<PlayerData> LoadData() const;

  /// Mounts rim `rim` of this vehicle's sets on every wheel (previews included).
  void MountRim(int rim);
  /// Designs in this vehicle's front rim set.
  int RimCount() const { return kRimDesigns; }
  /// The rim sets of the front wheels (0, 1) and of the others, from the record name.
  RimSet FrontSet() const;
  RimSet RearSet() const;
  /// Shows a vinyl on the model without recording it.
  void ShowVinyl(int vinylType, int design) const;
  /// Puts every recorded value on the model.
  void ApplyRecordToModel();

  /// Record names of the monster trucks and of the truck.
  static bool IsMonster(const std::string& fileName);
  static bool IsTruck(const std::string& fileName);

 private:
  void Raise(int PlayerData::*level);
};

}  // namespace game

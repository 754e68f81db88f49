#pragma once

#include <string>

namespace engine {
class GameObject;
struct WheeledVehicleDef;
}  // namespace engine

namespace game {

class VehicleInfo;
struct PlayerData;

/// The record name of garage vehicle `index`: "vehicle" + (index + 1) + "Data".
std::string VehicleRecordName(int index);

/// Finds the customization handles on a vehicle model (the garage's, or the body of a drivable
/// vehicle) and adds its `VehicleInfo`: the paint material (made the model's own), a sticker
/// layer, the body, the wheel anchors and an LED underglow. The record is read back and applied
/// as the component wakes; the applied rim is mounted when it is enabled.
VehicleInfo& AttachVehicleInfo(int index, engine::GameObject& model);

/// The tuning a record's upgrade levels give a vehicle: engine and turbo raise the pulling
/// force and top speed, tyres the grip and brakes, transmission the steering response,
/// suspension the stiffness. Level 1 everywhere leaves `base` unchanged.
engine::WheeledVehicleDef UpgradedDef(const engine::WheeledVehicleDef& base,
                                      const PlayerData& record);

/// For the gameplay and race scenes: the garage's look and upgrades on the driven vehicle
/// `index` (its root carries the physics). Returns the attached info.
VehicleInfo& ApplyVehicleRecord(int index, engine::GameObject& vehicleRoot);

}  // namespace game

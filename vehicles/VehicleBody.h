#pragma once

#include <memory>

#include "engine/math/Vector3.h"
#include "vehicles/VehicleLayout.h"
#include "vehicles/VehiclePrefabs.h"

namespace engine {
class GameObject;
class Material;
class Transform;
}  // namespace engine

namespace game {

/// The body of a vehicle ("Body", paint, windows, lights, trim) under `parent`, in the chassis
/// frame (origin at the chassis collider's centre). `variant` varies the kids' toy cars.
engine::GameObject& BuildBody(VehicleClass vehicleClass, int variant,
                              std::shared_ptr<engine::Material> paint, engine::Transform& parent);

/// A wheel anchor named `name` at `position` in `parent`'s frame, holding a tyre and a rim that
/// lie along the anchor's x axis (so it turns like the wheel collider it may follow).
engine::GameObject& BuildWheel(const WheelMount& mount, VehicleClass vehicleClass, const char* name,
                               engine::Transform& parent, const engine::Vector3& position);

/// Two afterburner flames at the tail, inactive until nitro lights them.
struct Afterburners {
  engine::GameObject* left = nullptr;
  engine::GameObject* right = nullptr;
};
Afterburners BuildAfterburners(const VehicleLayout& layout, engine::Transform& parent);

}  // namespace game

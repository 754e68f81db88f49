// A road built in code, a minimal level controller and one drivable vehicle with the scene's
// driving input pointed at it.

#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/BuildSettings.h"
#include "engine/core/ConstructionScope.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/kits/WheeledVehicle.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/storage/PlayerPrefs.h"
#include "levelplay/GameManager.h"
#include "tests/support/TestWorld.h"
#include "vehicles/VehicleNitro1.h"
#include "vehicles/VehiclePrefabs.h"
#include "vehicles/VehicleStandardInput.h"

namespace game::test {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

/// Static box whose top face is centred at `top`.
inline GameObject& Slab(const std::string& name, const Vector3& top, const Vector3& size,
                        const Quaternion& rotation = Quaternion::identity()) {
  GameObject& slab = GameObject::Create(name);
  slab.transform().SetPositionAndRotation(top - rotation * Vector3{0, size.y * 0.5f, 0}, rotation);
  slab.AddComponent<engine::BoxCollider>().SetSize(size);
  return slab;
}

/// A flat road with its surface at y = 0 from z = −40 to `length`, in 100 m slabs.
inline void Road(float length) {
  for (float z = -40.0f; z < length; z += 100.0f) {
    Slab("Road", {0, 0, z + 50.0f}, {40, 1, 100});
  }
}

/// Degrees between the object's up and the world's.
inline float Tilt(const GameObject& object) {
  return Vector3::Angle(object.transform().up(), Vector3::up());
}

class VehicleTest : public ::testing::Test {
 protected:
  /// The level controller in `mode` and garage vehicle `index` at (0, y, z), settled.
  void Build(int mode = 0, int index = 0, float z = 0.0f) {
    engine::PlayerPrefs::SetInt("Mode", mode);
    engine::PlayerPrefs::SetInt("LevelNo", 0);
    engine::PlayerPrefs::SetInt("CurrentVehicle", index);
    engine::ConstructionScope scope;
    camera = &GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    lens = &camera->AddComponent<engine::Camera>();
    lens->SetFieldOfView(60.0f);

    vehicle = BuildGarageVehicle(index);
    vehicle.root->transform().SetPosition({0, 1.2f, z});
    vehicle.nitro->startLook = 60.0f;
    vehicle.nitro->EndLook = 75.0f;

    GameObject& inputObject = GameObject::Create("VehicleStandardInput");
    input = &inputObject.AddComponent<VehicleStandardInput>();
    input->target = vehicle.physics;

    GameObject& controller = GameObject::Create("GameManager");
    gm = &controller.AddComponent<GameManager>();
    gm->vsi = input;
    gm->vehicles[static_cast<std::size_t>(index)] = vehicle.root;
    gm->vc[static_cast<std::size_t>(index)] = vehicle.physics;
    gm->maincam = camera;
    gm->nosbtn = &GameObject::Create("NitroButton");
    start = &GameObject::Create("VehicleStart");
    start->transform().SetPosition({0, 1.2f, z});
    gm->vehiclePos.assign(kLevelSlotCount, start);
  }

  /// Lets the vehicle settle on its springs.
  void Settle() { world.Seconds(0.5f); }

  engine::InputSystem& keys() { return world.world().Get<engine::InputSystem>(); }

  void TearDown() override {
    engine::BuildSettings::Set("developer.enabled", false);
    engine::Time::SetTimeScale(1.0f);
  }

  engine::test::TestWorld world;
  GameObject* camera = nullptr;
  engine::Camera* lens = nullptr;
  PlayerVehicle vehicle;
  VehicleStandardInput* input = nullptr;
  GameManager* gm = nullptr;
  GameObject* start = nullptr;
};

}  // namespace game::test

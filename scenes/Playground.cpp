#include "scenes/Playground.h"

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/kits/VehicleBuilder.h"
#include "engine/kits/WheelCollider.h"
#include "engine/kits/WheeledVehicle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

enum class Part { Ground, Ramp, Box, VehicleBody, Wheel };

/// Where the playground's objects get their looks. The physics is complete without it; the
/// renderer gives each part a mesh and material here (a box of `size`, or a wheel).
void AddVisual(GameObject& /*object*/, Part /*part*/, const Vector3& /*size*/) {}

/// Keyboard driving: the axes steer and drive, pulling back brakes and then reverses.
class PlaygroundDriver final : public engine::Component {
 public:
  void Update() override {
    auto* vehicle = GetComponent<engine::WheeledVehicle>();
    if (!vehicle) return;
    const float vertical = engine::Input::GetAxis("Vertical");
    vehicle->steerInput = engine::Input::GetAxis("Horizontal");
    if (vertical < 0.0f && vehicle->speed() > 1.0f) {
      vehicle->throttleInput = 0.0f;
      vehicle->brakeInput = -vertical;
    } else {
      vehicle->throttleInput = vertical;
      vehicle->brakeInput = 0.0f;
    }
    vehicle->handbrakeInput = engine::Input::GetKey(engine::KeyCode::Space) ? 1.0f : 0.0f;
    if (engine::Input::GetKeyDown(engine::KeyCode::R)) vehicle->ResetVehicle();
  }
};

GameObject& StaticBox(const std::string& name, const Vector3& centre, const Vector3& size,
                      const Quaternion& rotation, Part part) {
  GameObject& box = GameObject::Create(name);
  box.transform().SetPositionAndRotation(centre, rotation);
  box.AddComponent<engine::BoxCollider>().SetSize(size);
  AddVisual(box, part, size);
  return box;
}

void BuildPlayground() {
  // The yard in 100 m tiles: wheel rays lose precision on a single huge box. Surface at y = 0.
  for (int x = -2; x < 2; ++x) {
    for (int z = -2; z < 2; ++z) {
      StaticBox("Ground", {x * 100.0f + 50.0f, -0.5f, z * 100.0f + 50.0f}, {100, 1, 100},
                Quaternion::identity(), Part::Ground);
    }
  }
  // A 15° ramp 40 m ahead of the car, its lip 2.6 m up.
  StaticBox("Ramp", {0, 1.1f, 40}, {8, 0.4f, 10}, Quaternion::Euler(-15, 0, 0), Part::Ramp);

  // A row of boxes to knock over, off to the right.
  for (int i = 0; i < 8; ++i) {
    const Vector3 size{1, 1, 1};
    GameObject& crate = GameObject::Create("Box " + std::to_string(i + 1));
    crate.transform().SetPosition({12, 0.5f, 10.0f + i * 2.5f});
    crate.AddComponent<engine::Rigidbody>().SetMass(40.0f);
    crate.AddComponent<engine::BoxCollider>().SetSize(size);
    AddVisual(crate, Part::Box, size);
  }

  const engine::WheeledVehicleDef def;
  engine::WheeledVehicle& car = engine::CreateWheeledVehicle("Player Car", def, {0, 1, 0});
  car.gameObject().SetTag("Player");
  car.gameObject().AddComponent<PlaygroundDriver>();
  AddVisual(car.gameObject(), Part::VehicleBody, def.chassisSize);
  // Wheels made here (rather than the car's defaults at Start) so each gets its visual; a wheel
  // visual follows WheelCollider::GetWorldPose.
  const float diameter = def.wheelRadius * 2.0f;
  for (const char* name : {"WheelFL", "WheelFR", "WheelRL", "WheelRR"}) {
    GameObject& wheel = GameObject::Create(name);
    wheel.transform().SetParent(&car.transform(), false);
    const bool left = name[6] == 'L';
    const bool front = name[5] == 'F';
    wheel.transform().SetLocalPosition({(left ? -0.5f : 0.5f) * def.track, def.wheelMountHeight,
                                        (front ? 0.5f : -0.5f) * def.wheelbase});
    wheel.AddComponent<engine::WheelCollider>();
    AddVisual(wheel, Part::Wheel, {0.3f, diameter, diameter});
  }
}

}  // namespace

void RegisterPlaygroundScene() {
  engine::SceneManager::Register({-1, {"playground"}, BuildPlayground});
}

}  // namespace game

/*
 * Assembles a drivable lane car from a geared car, a garage body and the controller its driver
 * needs. BuildLaneCar creates the car with settings chosen by driver, hangs the body under the
 * root, then adds the tag, the controller and, for the computer, the sensors. The optional light
 * bar comes last. The returned LaneCar holds plain pointers into the new objects; those that do
 * not apply to the driver stay null.
 */
#include "vehicles/LaneCars.h"

#include <string>

#include "common/ParticlePresets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ConstructionScope.h"
#include "engine/core/GameObject.h"
#include "engine/kits/GearedCar.h"
#include "engine/kits/VehicleBuilder.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "vehicles/HazardSounds.h"
#include "vehicles/M_VehicleController.h"
#include "vehicles/M_VehicleControllerAI.h"
#include "vehicles/M_VehicleControllerSplash.h"
#include "vehicles/PoliceLights1.h"
#include "vehicles/VehiclePrefabs.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

// Where the ground is below a geared car's origin on its default suspension.
constexpr float kGroundBelowOrigin = 0.73f;

// Parents first and places afterwards, so `local` counts from the parent's origin wherever the car
// already stands.
GameObject& Child(GameObject& parent, const char* name, const Vector3& local) {
  GameObject& child = GameObject::Create(name);
  child.transform().SetParent(&parent.transform(), false);
  child.transform().SetLocalPosition(local);
  return child;
}

// Overrides only what differs between drivers; the rest keeps its defaults, the chassis size
// included, which AddSensors relies on. The computer's controller divides its speed by
// limitForwardSpeed to scale its turn steering, so a new limit also changes how hard it turns: 65
// of 100 gives 0.65 of the trigger's steer amount, 65 of 130 only half.
engine::GearedCarSettings SettingsFor(LaneDriver driver) {
  engine::GearedCarSettings settings;
  switch (driver) {
    case LaneDriver::Computer:
      // Half throttle settles near 65 km/h: quick on the straights, slow enough for the turns.
      settings.limitForwardSpeed = 100.0f;
      break;
    case LaneDriver::Player:
      settings.limitForwardSpeed = 140.0f;
      settings.enginePower = 140.0f;
      break;
    case LaneDriver::Backdrop:
      settings.limitForwardSpeed = 110.0f;
      break;
  }
  return settings;
}

// Places the ray origins from the default chassis size, which fits because SettingsFor leaves the
// chassis alone; a driver with its own chassis would need its size passed in. The front origin
// sits 0.2 and the side ones 0.1 outside the box, so that the rays do not begin inside the car.
void AddSensors(GameObject& root, M_VehicleControllerAI& ai) {
  const Vector3 size = engine::GearedCarSettings{}.chassis.chassisSize;
  ai.rayCastForward = &Child(root, "RayCastForward", {0, 0, size.z * 0.5f + 0.2f});
  ai.rayCastLeft = &Child(root, "RayCastLeft", {-size.x * 0.5f - 0.1f, 0, 0});
  ai.rayCastRight = &Child(root, "RayCastRight", {size.x * 0.5f + 0.1f, 0, 0});
  // Just below the chassis, so the ray starts outside the car's own box.
  ai.rayCastDown = &Child(root, "RayCastDown", {0, -size.y * 0.5f - 0.05f, 0});
  // Just a first position: Spin moves this object 10 ahead and 10 to one side before each use.
  ai.hitMovePos = &Child(root, "HitMovePos", {10, 0, 10});
  ai.psCollision = &AddParticleChild(root, "CollisionSparks", particle_presets::kCollisionSparks);
}

// The three materials are function statics, so all police cars share them and a change to one
// shows on every bar. The siren source loops and is fully positional, and its clips are the shared
// ones from SirenClips. Everything starts switched off: activeLight is false and the lamps are
// inactive.
PoliceLights1& AddLightBar(GameObject& root) {
  static const auto red = [] {
    auto m =
        engine::Material::Create(engine::ShaderKind::Emissive, {1, 0.1f, 0.1f, 1}, "Siren Red");
    m->SetColor("_EmissionColor", {1, 0.1f, 0.1f, 1});
    return m;
  }();
  static const auto blue = [] {
    auto m =
        engine::Material::Create(engine::ShaderKind::Emissive, {0.1f, 0.3f, 1, 1}, "Siren Blue");
    m->SetColor("_EmissionColor", {0.1f, 0.3f, 1, 1});
    return m;
  }();
  static const auto housing =
      engine::Material::Create(engine::ShaderKind::Lit, {0.12f, 0.12f, 0.14f, 1}, "Light Bar");
  // The height counts from the root, not from the body: 0.98 above an origin that is itself 0.73
  // above the ground puts the bar about 1.71 up.
  GameObject& bar = Child(root, "PoliceLightBar", {0, 0.98f, -0.3f});
  bar.AddComponent<engine::MeshFilter>().SetSharedMesh(
      engine::MeshFactory::Box({1.2f, 0.12f, 0.3f}, 0.0f));
  bar.AddComponent<engine::MeshRenderer>().SetSharedMaterial(housing);
  auto& siren = bar.AddComponent<engine::AudioSource>();
  siren.SetLoop(true);
  siren.SetSpatialBlend(1.0f);
  auto& lights = bar.AddComponent<PoliceLights1>();
  lights.policeAudioSource = &siren;
  lights.policeAudioClips = SirenClips();
  lights.activeLight = false;
  for (const float side : {-1.0f, 1.0f}) {
    // Lamp centres fall at 0.2 and 0.42 on either side, red on negative x and blue on positive.
    // With lamps 0.2 wide the outer edge is at 0.52, inside the bar's half width of 0.6.
    for (int i = 0; i < 2; ++i) {
      const bool isRed = side < 0;
      GameObject& lamp = Child(bar, isRed ? "RedLight" : "BlueLight",
                               {side * (0.2f + 0.22f * static_cast<float>(i)), 0.12f, 0});
      lamp.AddComponent<engine::MeshFilter>().SetSharedMesh(
          engine::MeshFactory::Box({0.2f, 0.14f, 0.26f}, 0.0f));
      lamp.AddComponent<engine::MeshRenderer>().SetSharedMaterial(isRed ? red : blue);
      auto& light = lamp.AddComponent<engine::Light>();
      light.type = engine::LightType::Point;
      light.color = isRed ? Color{1, 0.15f, 0.1f, 1} : Color{0.15f, 0.35f, 1, 1};
      light.intensity = 1.6f;
      light.range = 9.0f;
      lamp.SetActive(false);
      (isRed ? lights.RedLights : lights.BlueLights).emplace_back(&lamp);
    }
  }
  return lights;
}

}  // namespace

LaneCar BuildLaneCar(int model, LaneDriver driver, const Vector3& position, float heading,
                     bool policeBar) {
  engine::ConstructionScope scope;
  LaneCar built;
  // Indexed by the value of LaneDriver, so the order must follow the enum: Computer 0, Player 1,
  // Backdrop 2. A new driver needs a name here as well as its cases in both switches.
  const char* names[] = {"LaneCar", "PlayerLaneCar", "BackdropCar"};
  built.car = &engine::CreateGearedCar(names[static_cast<int>(driver)], SettingsFor(driver),
                                       position, engine::Quaternion::Euler(0, heading, 0));
  GameObject& root = built.car->gameObject();
  built.root = &root;
  // The body comes first: the computer's spin and bounce turn the first child.
  GameObject& body = Child(root, "Body", {0, -kGroundBelowOrigin, 0});
  // The body object was lowered by kGroundBelowOrigin, so the model's origin lies at ground level
  // on the default suspension.
  BuildVehicleModel(model, body.transform());
  switch (driver) {
    case LaneDriver::Computer:
      root.SetTag("Opponent");
      built.ai = &root.AddComponent<M_VehicleControllerAI>();
      AddSensors(root, *built.ai);
      break;
    case LaneDriver::Player:
      root.SetTag("Player");
      built.car->touchControls = true;
      built.player = &root.AddComponent<M_VehicleController>();
      break;
    case LaneDriver::Backdrop:
      built.backdrop = &root.AddComponent<M_VehicleControllerSplash>();
      break;
  }
  if (policeBar) built.lightBar = &AddLightBar(root);
  return built;
}

}  // namespace game

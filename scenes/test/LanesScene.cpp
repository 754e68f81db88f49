/*
 * Assembles a drivable test circuit with three computer cars, one player car and a camera that
 * follows the player. The circuit comes first because its grid gives the cars their starting
 * places; the player's car must exist before the camera can target it, and the camera before its
 * display can be built.
 */
#include "scenes/test/LanesScene.h"

#include "cameras/VehicleCamera.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/ConstructionScope.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/kits/GearedCar.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkyLook.h"
#include "levelplay/LaneCircuit.h"
#include "scenes/test/LanesHud.h"
#include "vehicles/LaneCars.h"
#include "vehicles/M_VehicleController.h"
#include "vehicles/Skidmarks1.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {

// Garage models of the computer cars and of the player's police car.
constexpr int kComputerModels[] = {1, 5, 8};
// Differs from the computer cars' models 1, 5 and 8, so the player's car is easy to pick out.
constexpr int kPlayerModel = 0;

// A slab 1 thick lowered by 0.6 has its top 0.1 under `centre`. With y = 0 here, the meadow lies
// just below the level at which the circuit is built.
void BuildGround(const Vector3& centre) {
  GameObject& ground = GameObject::Create("Ground");
  ground.SetTag("Grass");
  const Vector3 size{1200.0f, 1.0f, 1200.0f};
  ground.transform().SetPosition(centre - Vector3{0, 0.6f, 0});
  ground.AddComponent<engine::BoxCollider>().SetSize(size);
  ground.AddComponent<engine::MeshFilter>().SetSharedMesh(engine::MeshFactory::Box(size, 0.05f));
  ground.AddComponent<engine::MeshRenderer>().SetSharedMaterial(
      engine::Material::Create(engine::ShaderKind::Lit, {0.42f, 0.62f, 0.3f, 1}, "Meadow"));
}

/// The player's viewpoints: over the bonnet and low beside the rear wheel.
void AddViewpoints(GameObject& car, engine::GearedCar& physics) {
  const struct {
    const char* name;
    Vector3 at;
    Vector3 euler;
  } views[] = {{"BonnetView", {0, 0.9f, 0.6f}, {6, 0, 0}},
               {"SideView", {-2.6f, 0.2f, -2.4f}, {4, 28, 0}}};
  for (const auto& v : views) {
    GameObject& view = GameObject::Create(v.name);
    view.transform().SetParent(&car.transform(), false);
    // Relative to the car, so the viewpoint moves and turns with it.
    view.transform().SetLocalPosition(v.at);
    view.transform().SetLocalEulerAngles(v.euler);
    // Appended in table order, after any views the car already has.
    physics.settings.cameraViews.emplace_back(&view);
  }
}

void BuildLanesScene() {
  engine::ApplyLook("day");
  // Lives until the function returns, so everything created below falls within it.
  engine::ConstructionScope scope;
  const LaneCircuit circuit = BuildLaneCircuit({}, Vector3::zero());
  BuildGround({50, 0, 80});
  CreateSkidmarks();
  // Takes grid places 0 to 2 and leaves 3 for the player, so the circuit must offer at least four.
  // The count must match kComputerModels and the log text.
  for (int i = 0; i < 3; ++i) {
    BuildLaneCar(kComputerModels[i], LaneDriver::Computer, circuit.grid[i], 0.0f);
  }
  const LaneCar player =
      BuildLaneCar(kPlayerModel, LaneDriver::Player, circuit.grid[3], 0.0f, /*policeBar=*/true);
  AddViewpoints(*player.root, *player.car);

  GameObject& cameraObject = GameObject::Create("Main Camera");
  cameraObject.SetTag("MainCamera");
  cameraObject.AddComponent<engine::Camera>().SetFarClipPlane(900.0f);
  cameraObject.AddComponent<engine::AudioListener>();
  VehicleCamera& camera = cameraObject.AddComponent<VehicleCamera>();
  camera.target = player.root;
  camera.distance = 7.0f;
  camera.height = 2.2f;
  camera.Angle = 8.0f;
  // Starts behind the car along world z, whichever way the car faces: 2.2 up and 7 back.
  cameraObject.transform().SetPosition(player.root->transform().position() +
                                       Vector3{0, camera.height, -camera.distance});
  BuildVehicleCameraHud(camera);
  engine::Debug::Log("LanesScene: " + std::to_string(circuit.checkpoints.size()) +
                     " lap checkpoints, 3 computer cars and the player's car");
}

}  // namespace

void RegisterLanesScene() {
  engine::SceneManager::Register({-1, {"lanes"}, BuildLanesScene});
}

}  // namespace game

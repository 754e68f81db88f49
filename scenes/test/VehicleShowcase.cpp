/*
 * Provides two scenes on a shared sky, yard and camera setup. BuildLineup stands the garage and
 * kids' models in rows before a fixed camera. BuildDrive puts the stored garage vehicle on a
 * larger yard with a ramp, a follow camera, on-screen controls and a nitro bar. There the vehicle
 * and the controls are built first, and the GameManager is wired to them at the end.
 */
#include "scenes/test/VehicleShowcase.h"

#include <memory>
#include <string>

#include "cameras/CamerFollow.h"
#include "common/PrefKeys.h"
#include "common/StoredIndex.h"
#include "engine/core/ConstructionScope.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextureFactory.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "levelplay/GameManager.h"
#include "levelplay/LevelVehicle.h"
#include "vehicles/DrivingControls.h"
#include "vehicles/VehicleNitro1.h"
#include "vehicles/VehiclePrefabs.h"
#include "vehicles/VehicleStandardInput.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

void Sky() {
  GameObject& sun = GameObject::Create("Sun");
  sun.transform().SetEulerAngles({45.0f, -40.0f, 0.0f});
  auto& light = sun.AddComponent<engine::Light>();
  light.type = engine::LightType::Directional;
  light.color = Color{1.0f, 0.96f, 0.88f, 1.0f};
  engine::RenderSettings::SetSun(&light);
  engine::RenderSettings::SetSkybox(engine::Material::CreateSkybox(
      {0.30f, 0.55f, 0.92f, 1.0f}, {0.80f, 0.89f, 0.97f, 1.0f}, {0.62f, 0.70f, 0.62f, 1.0f}));
  engine::RenderSettings::SetFog(true);
  // Fog is complete at 300, short of the 400 far clip plane set in Camera, so distant ground fades
  // out before it is cut.
  engine::RenderSettings::SetFogDistances(80.0f, 300.0f);
}

/// A yard of 100 m tiles with its surface at y = 0, and an optional ramp.
void Yard(int tiles) {
  // One material is shared by all the tiles.
  auto ground = engine::Material::Create(engine::ShaderKind::Lit, Color::white(), "Yard");
  ground->SetMainTexture(engine::TextureFactory::Checker(256, 8, {0.78f, 0.80f, 0.84f, 1.0f},
                                                         {0.68f, 0.70f, 0.75f, 1.0f}));
  // tiles counts outwards from the origin in both directions: 1 gives 4 tiles covering −100 to 100
  // m, 2 gives 16 covering −200 to 200 m.
  for (int x = -tiles; x < tiles; ++x) {
    for (int z = -tiles; z < tiles; ++z) {
      GameObject& tile = GameObject::Create("Ground");
      tile.transform().SetPosition({x * 100.0f + 50.0f, -0.5f, z * 100.0f + 50.0f});
      tile.AddComponent<engine::BoxCollider>().SetSize({100, 1, 100});
      // At 1/20 of a texture per metre the 8-square checker spans 20 m, so a square is 2.5 m wide.
      tile.AddComponent<engine::MeshFilter>().SetSharedMesh(
          engine::MeshFactory::Box({100, 1, 100}, 1.0f / 20.0f));
      tile.AddComponent<engine::MeshRenderer>().SetSharedMaterial(ground);
    }
  }
}

GameObject& Camera(const Vector3& at, const Vector3& lookAt, float fov) {
  GameObject& camera = GameObject::Create("Main Camera");
  camera.SetTag("MainCamera");
  camera.transform().SetPosition(at);
  // Aimed after being placed, since the direction is taken from the camera's own position.
  camera.transform().LookAt(lookAt);
  auto& lens = camera.AddComponent<engine::Camera>();
  lens.SetFieldOfView(fov);
  lens.SetFarClipPlane(400.0f);
  return camera;
}

void BuildLineup() {
  Sky();
  Yard(1);
  GameObject& stand = GameObject::Create("Lineup");
  // Three rows of ten garage vehicles in price order, the kids' cars in front.
  constexpr int kColumns = 10;
  const int count = kGarageVehicleCount + kKidsVehicleCount;
  for (int i = 0; i < count; ++i) {
    const bool kids = i >= kGarageVehicleCount;
    const int row = kids ? -1 : i / kColumns;
    // Garage vehicle 23 gets row 2, column 3, so x = (3 − 4.5) · 7 = −10.5 and z = 18. Kids' cars
    // take every second column from 0.5 in row −1: the first stands at x = −28, z = −9, the next
    // 14 m to its right.
    const float column = kids ? (i - kGarageVehicleCount) * 2.0f + 0.5f : i % kColumns;
    // Kids' models are numbered from 0 in their own list, so the garage count is taken off the
    // running index.
    GameObject& model = i < kGarageVehicleCount
                            ? BuildVehicleModel(i, stand.transform())
                            : BuildKidsVehicleModel(i - kGarageVehicleCount, stand.transform());
    model.transform().SetLocalPosition({(column - 4.5f) * 7.0f, 0.0f, row * 9.0f});
    model.transform().SetLocalRotation(Quaternion::Euler(0, 125, 0));
  }
  Camera({0, 17, -42}, {0, 0, 6}, 52.0f);
}

void BuildDrive() {
  Sky();
  Yard(2);
  auto rampLook = engine::Material::Create(engine::ShaderKind::Lit, Color::white(), "Ramp");
  rampLook->SetMainTexture(engine::TextureFactory::Stripes(256, 8, {1.0f, 0.80f, 0.15f, 1.0f},
                                                           {0.20f, 0.20f, 0.24f, 1.0f}, false));
  GameObject& ramp = GameObject::Create("Ramp");
  // Half the length rises 5 · sin 15° ≈ 1.29 m and half the thickness adds about 0.19 m. With the
  // centre at 1.1 m, the top face starts level with the yard and ends about 2.6 m up, so wheels
  // meet no step. Changing the size or angle means recomputing the height.
  ramp.transform().SetPositionAndRotation({0, 1.1f, 60}, Quaternion::Euler(-15, 0, 0));
  ramp.AddComponent<engine::BoxCollider>().SetSize({8, 0.4f, 10});
  ramp.AddComponent<engine::MeshFilter>().SetSharedMesh(engine::MeshFactory::Box({8, 0.4f, 10}));
  ramp.AddComponent<engine::MeshRenderer>().SetSharedMaterial(rampLook);

  // The level controller below logs an out-of-range index; these reads only fall back.
  const int index = ReadStoredIndex(PrefKeys::CurrentVehicle, kGarageVehicleCount, false);
  engine::ConstructionScope scope;
  GameObject& camera = Camera({0, 4, -8}, {0, 1, 0}, 60.0f);
  auto& follow = camera.AddComponent<CamerFollow>();
  follow.smoothFollowSettings.height = 2.25f;
  follow.smoothFollowSettings.distance = 5.5f;

  const LevelVehicle vehicle = BuildLevelVehicle(false, index);
  vehicle.root->transform().SetPosition({0, 1.5f, 0});
  // The camera is made before the vehicle, so its target can only be set here.
  follow.target = vehicle.root;

  GameObject& driving = GameObject::Create("VehicleStandardInput");
  auto& input = driving.AddComponent<VehicleStandardInput>();
  input.target = vehicle.physics;

  GameObject& canvas = engine::UiFactory::CreateCanvas("Canvas");
  const DrivingControls controls = BuildDrivingControls(canvas.transform(), input);
  engine::Image& bar = engine::UiFactory::CreateImage(canvas.transform(), "Nosbar", {300.0f, 24.0f},
                                                      {0.16f, 0.62f, 0.98f, 1.0f});
  engine::UiFactory::Place(bar.rectTransform(), {1.0f, 0.0f}, {-40.0f, 470.0f}, {300.0f, 24.0f});
  // The fill amount shows only on a Filled image; the bar starts full.
  bar.SetType(engine::Image::Type::Filled);
  bar.SetFillAmount(1.0f);
  // The nitro component and the GameManager below must be given the same bar and the same button,
  // or they would act on different widgets.
  vehicle.nitro->nitrobar = &bar;
  vehicle.nitro->Nos = controls.nitro;
  controls.nitro->gameObject().SetActive(true);
  // The stored layout, as a level start applies it.
  const bool wheel = ReadStoredIndex(PrefKeys::CarControl, kControlLayoutCount, false) != 0;
  for (const int piece : {0, 1, 3}) controls.carcontrols[piece]->SetActive(!wheel);
  for (const int piece : {2, 4}) controls.carcontrols[piece]->SetActive(wheel);

  // The driving input writes the pedals only under a level controller.
  auto& gm = GameObject::Create("GameManager").AddComponent<GameManager>();
  gm.vsi = &input;
  // The slot matches the stored vehicle index, and root and physics share it so that they stay
  // paired.
  const auto slot = static_cast<std::size_t>(index);
  gm.vehicles[slot] = vehicle.root;
  gm.vc[slot] = vehicle.physics;
  gm.Nosbar = &bar;
  gm.nosbtn = &controls.nitro->gameObject();
  gm.maincam = &camera;
}

}  // namespace

void RegisterVehicleShowcaseScenes() {
  engine::SceneManager::Register({-1, {"vehicles"}, BuildLineup});
  engine::SceneManager::Register({-1, {"vehicles-drive"}, BuildDrive});
}

}  // namespace game

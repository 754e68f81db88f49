#include "scenes/test/Playground.h"

#include <array>
#include <memory>
#include <string>

#include "engine/core/BuildSettings.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/kits/VehicleBuilder.h"
#include "engine/kits/WheelCollider.h"
#include "engine/kits/WheeledVehicle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkyLook.h"
#include "engine/render/TextureFactory.h"
#include "scenes/test/PlaygroundCamera.h"
#include "scenes/test/WheelVisual.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

using engine::Color;

enum class Part { Ground, Ramp, Box, VehicleBody };

using MaterialPtr = std::shared_ptr<engine::Material>;

MaterialPtr Lit(const Color& color, const std::string& name) {
  return engine::Material::Create(engine::ShaderKind::Lit, color, name);
}

/// The playground's materials, made once per load and shared by every object of a part.
struct Looks {
  MaterialPtr ground = Lit(Color::white(), "Yard");
  MaterialPtr ramp = Lit(Color::white(), "Ramp");
  std::array<MaterialPtr, 5> boxes{Lit({0.96f, 0.33f, 0.28f, 1.0f}, "Crate Red"),
                                   Lit({1.0f, 0.74f, 0.16f, 1.0f}, "Crate Yellow"),
                                   Lit({0.24f, 0.62f, 0.98f, 1.0f}, "Crate Blue"),
                                   Lit({0.35f, 0.84f, 0.42f, 1.0f}, "Crate Green"),
                                   Lit({0.78f, 0.42f, 0.96f, 1.0f}, "Crate Violet")};
  MaterialPtr paint = Lit({0.95f, 0.42f, 0.10f, 1.0f}, "Car Paint");
  MaterialPtr glass = Lit({0.16f, 0.22f, 0.30f, 1.0f}, "Car Glass");
  MaterialPtr tyre = Lit({0.12f, 0.12f, 0.13f, 1.0f}, "Tyre");
  MaterialPtr rim = Lit({0.82f, 0.84f, 0.88f, 1.0f}, "Rim");
  MaterialPtr headlight =
      engine::Material::Create(engine::ShaderKind::Emissive, {1.0f, 0.96f, 0.78f, 1.0f}, "Head");
  MaterialPtr taillight =
      engine::Material::Create(engine::ShaderKind::Emissive, {0.95f, 0.12f, 0.10f, 1.0f}, "Tail");
  int nextBox = 0;

  Looks() {
    // 2.5 m squares: close enough together that speed reads, large enough not to shimmer.
    ground->SetMainTexture(engine::TextureFactory::Checker(256, 8, {0.55f, 0.80f, 0.42f, 1.0f},
                                                           {0.45f, 0.70f, 0.35f, 1.0f}));
    ramp->SetMainTexture(engine::TextureFactory::Stripes(256, 8, {1.0f, 0.80f, 0.15f, 1.0f},
                                                         {0.20f, 0.20f, 0.24f, 1.0f}, false));
  }
};

constexpr float kGroundUvPerMetre = 1.0f / 20.0f;
constexpr float kRampUvPerMetre = 1.0f / 4.0f;

void AddMesh(GameObject& object, std::shared_ptr<engine::Mesh> mesh, MaterialPtr material,
             bool blobShadow = false) {
  object.AddComponent<engine::MeshFilter>().SetSharedMesh(std::move(mesh));
  auto& renderer = object.AddComponent<engine::MeshRenderer>();
  renderer.SetSharedMaterial(std::move(material));
  renderer.blobShadow = blobShadow;
}

/// A mesh on a child of `parent`, placed in the parent's frame.
GameObject& AddPiece(GameObject& parent, const std::string& name,
                     std::shared_ptr<engine::Mesh> mesh, MaterialPtr material,
                     const Vector3& localPosition,
                     const Quaternion& localRotation = Quaternion::identity()) {
  GameObject& piece = GameObject::Create(name);
  piece.transform().SetParent(&parent.transform(), false);
  piece.transform().SetLocalPosition(localPosition);
  piece.transform().SetLocalRotation(localRotation);
  AddMesh(piece, std::move(mesh), std::move(material));
  return piece;
}

/// Chassis box, a cabin wedge sloping down to the nose, and lamps front and back. The body is
/// drawn a little narrower than the collider so the wheels stand proud of it.
void AddCarBody(GameObject& car, const Vector3& chassis, const Looks& looks) {
  using engine::MeshFactory::Box;
  const Vector3 size{chassis.x * 0.84f, chassis.y, chassis.z};
  AddMesh(car, Box(size), looks.paint, true);
  const Vector3 cabin{size.x * 0.9f, 0.55f, size.z * 0.5f};
  // The wedge's slope rises towards +z; turned round it faces forward as a windscreen.
  AddPiece(car, "Cabin", engine::MeshFactory::Wedge(cabin), looks.glass,
           {0.0f, (size.y + cabin.y) * 0.5f, -size.z * 0.1f}, Quaternion::Euler(0, 180, 0));
  for (const float side : {-1.0f, 1.0f}) {
    const float x = side * size.x * 0.33f;
    AddPiece(car, "Headlight", Box({0.36f, 0.14f, 0.04f}), looks.headlight,
             {x, size.y * 0.2f, size.z * 0.5f + 0.02f});
    AddPiece(car, "Taillight", Box({0.36f, 0.12f, 0.04f}), looks.taillight,
             {x, size.y * 0.2f, -size.z * 0.5f - 0.02f});
  }
}

/// A tyre with a rim and a spoke bar (so rolling shows), kept on its collider's pose.
void AddWheel(engine::WheelCollider& wheel, float width, float radius, const Looks& looks) {
  GameObject& tyre = GameObject::Create(wheel.gameObject().name() + " Visual");
  tyre.transform().SetParent(&wheel.transform(), false);
  AddMesh(tyre, engine::MeshFactory::Cylinder(radius, width, 14), looks.tyre);
  AddPiece(tyre, "Rim", engine::MeshFactory::Cylinder(radius * 0.55f, width + 0.02f, 10), looks.rim,
           Vector3::zero());
  AddPiece(tyre, "Spoke", engine::MeshFactory::Box({radius * 1.5f, width + 0.04f, 0.1f}),
           looks.tyre, Vector3::zero());
  tyre.AddComponent<WheelVisual>().wheel = &wheel;
}

/// Where the playground's objects get their looks: a mesh and material for a box of `size`.
void AddVisual(GameObject& object, Part part, const Vector3& size, Looks& looks) {
  using engine::MeshFactory::Box;
  switch (part) {
    case Part::Ground:
      AddMesh(object, Box(size, kGroundUvPerMetre), looks.ground);
      break;
    case Part::Ramp:
      AddMesh(object, Box(size, kRampUvPerMetre), looks.ramp, true);
      break;
    case Part::Box:
      AddMesh(object, Box(size), looks.boxes[looks.nextBox++ % looks.boxes.size()], true);
      break;
    case Part::VehicleBody:
      AddCarBody(object, size, looks);
      break;
  }
}

/// Sun, sky and fog of the look the settings name ("playground.look", day by default): the
/// yard's edge melts into the horizon before it is cut.
bool BuildSky() {
  const engine::SkyLook& look =
      engine::ApplyLook(engine::BuildSettings::GetString("playground.look", "day"));
  engine::RenderSettings::SetFog(true);
  engine::RenderSettings::SetFogDistances(60.0f, 240.0f);
  return look.lightsOn;
}

/// Lamp posts along the run-up to the ramp, lit when the look asks for lights.
void BuildLamps() {
  auto pole = Lit({0.30f, 0.31f, 0.34f, 1.0f}, "Lamp Pole");
  auto bulb =
      engine::Material::Create(engine::ShaderKind::Emissive, {1.0f, 0.86f, 0.55f, 1.0f}, "Bulb");
  for (int i = 0; i < 6; ++i) {
    const float side = i % 2 == 0 ? -6.0f : 6.0f;
    GameObject& lamp = GameObject::Create("Lamp");
    lamp.transform().SetPosition({side, 2.0f, 6.0f + 12.0f * static_cast<float>(i / 2)});
    AddMesh(lamp, engine::MeshFactory::Box({0.2f, 4.0f, 0.2f}), pole);
    AddPiece(lamp, "Bulb", engine::MeshFactory::Box({0.5f, 0.3f, 0.5f}), bulb, {0, 2.1f, 0});
    auto& light = lamp.AddComponent<engine::Light>();
    light.color = Color{1.0f, 0.82f, 0.55f, 1.0f};
    light.intensity = 1.6f;
    light.range = 14.0f;
  }
}

void BuildCamera(GameObject& car) {
  GameObject& camera = GameObject::Create("Main Camera");
  camera.SetTag("MainCamera");
  auto& lens = camera.AddComponent<engine::Camera>();
  lens.SetFieldOfView(60.0f);
  lens.SetFarClipPlane(400.0f);
  camera.AddComponent<PlaygroundCamera>().target = &car;
}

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
                      const Quaternion& rotation, Part part, Looks& looks) {
  GameObject& box = GameObject::Create(name);
  box.transform().SetPositionAndRotation(centre, rotation);
  box.AddComponent<engine::BoxCollider>().SetSize(size);
  AddVisual(box, part, size, looks);
  return box;
}

void BuildPlayground() {
  Looks looks;
  if (BuildSky()) BuildLamps();
  // The yard in 100 m tiles: wheel rays lose precision on a single huge box. Surface at y = 0.
  for (int x = -2; x < 2; ++x) {
    for (int z = -2; z < 2; ++z) {
      StaticBox("Ground", {x * 100.0f + 50.0f, -0.5f, z * 100.0f + 50.0f}, {100, 1, 100},
                Quaternion::identity(), Part::Ground, looks);
    }
  }
  // A 15° ramp 40 m ahead of the car, its lip 2.6 m up.
  StaticBox("Ramp", {0, 1.1f, 40}, {8, 0.4f, 10}, Quaternion::Euler(-15, 0, 0), Part::Ramp, looks);

  // A row of boxes to knock over, off to the right.
  for (int i = 0; i < 8; ++i) {
    const Vector3 size{1, 1, 1};
    GameObject& crate = GameObject::Create("Box " + std::to_string(i + 1));
    crate.transform().SetPosition({12, 0.5f, 10.0f + i * 2.5f});
    crate.AddComponent<engine::Rigidbody>().SetMass(40.0f);
    crate.AddComponent<engine::BoxCollider>().SetSize(size);
    AddVisual(crate, Part::Box, size, looks);
  }

  const engine::WheeledVehicleDef def;
  engine::WheeledVehicle& car = engine::CreateWheeledVehicle("Player Car", def, {0, 1, 0});
  car.gameObject().SetTag("Player");
  car.gameObject().AddComponent<PlaygroundDriver>();
  AddVisual(car.gameObject(), Part::VehicleBody, def.chassisSize, looks);
  // Wheels made here (rather than the car's defaults at Start) so each gets its visual.
  for (const char* name : {"WheelFL", "WheelFR", "WheelRL", "WheelRR"}) {
    GameObject& wheel = GameObject::Create(name);
    wheel.transform().SetParent(&car.transform(), false);
    const bool left = name[6] == 'L';
    const bool front = name[5] == 'F';
    wheel.transform().SetLocalPosition({(left ? -0.5f : 0.5f) * def.track, def.wheelMountHeight,
                                        (front ? 0.5f : -0.5f) * def.wheelbase});
    AddWheel(wheel.AddComponent<engine::WheelCollider>(), 0.3f, def.wheelRadius, looks);
  }
  BuildCamera(car.gameObject());
}

}  // namespace

void RegisterPlaygroundScene() {
  engine::SceneManager::Register({-1, {"playground"}, BuildPlayground});
}

}  // namespace game

/*
 * Builds the two sets that can stand behind the menu. BuildShowroom writes the scene-wide ambient,
 * fog and sky settings and hangs floor, turntable, wall and lights on one root object.
 * BuildBackdropDrive works far away from it: it lays two road pieces, gives both to a car, adds a
 * switched-off camera with that car as its target, and returns car and camera to the caller. The
 * road's own sky, fog and ambient travel inside the camera's SplashCamera component, so building
 * the drive leaves the showroom's settings as they were.
 */
#include <memory>
#include <string>

#include "cameras/SplashCamera.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextureFactory.h"
#include "engine/ui/UiPalette.h"
#include "scenes/MenuSceneParts.h"
#include "vehicles/LaneCars.h"
#include "vehicles/M_VehicleControllerSplash.h"

namespace game::menu {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
namespace palette = engine::UiPalette;

// Gives the object a mesh and a renderer but no collider; solid parts go through SolidPiece
// instead. With a null parent the object stays at the top of the scene and `position` is a world
// position.
GameObject& MeshObject(Transform* parent, const std::string& name,
                       std::shared_ptr<engine::Mesh> mesh,
                       std::shared_ptr<engine::Material> material, const Vector3& position) {
  GameObject& object = GameObject::Create(name);
  if (parent) object.transform().SetParent(parent, false);
  object.transform().SetLocalPosition(position);
  object.AddComponent<engine::MeshFilter>().SetSharedMesh(std::move(mesh));
  object.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::move(material));
  return object;
}

}  // namespace

// A checkered floor, a glowing turntable disc under the vehicle, a back wall,
// a warm key light and two coloured fills.
void BuildShowroom() {
  engine::RenderSettings::SetAmbientSkyColor({0.46f, 0.52f, 0.66f, 1.0f});
  engine::RenderSettings::SetAmbientGroundColor({0.18f, 0.18f, 0.22f, 1.0f});
  engine::RenderSettings::SetFog(true);
  engine::RenderSettings::SetFogColor({0.10f, 0.12f, 0.18f, 1.0f});
  engine::RenderSettings::SetFogDistances(14.0f, 40.0f);
  engine::RenderSettings::SetSkybox(engine::Material::CreateSkybox(
      {0.06f, 0.07f, 0.12f, 1.0f}, {0.12f, 0.14f, 0.22f, 1.0f}, {0.05f, 0.05f, 0.08f, 1.0f}));

  GameObject& root = GameObject::Create("GarageBackdrop");
  Transform* r = &root.transform();
  auto floor = engine::Material::Create(engine::ShaderKind::Lit, Color::white(), "GarageFloor");
  floor->SetMainTexture(engine::TextureFactory::Checker(256, 16, {0.30f, 0.32f, 0.38f, 1.0f},
                                                        {0.22f, 0.24f, 0.29f, 1.0f}));
  MeshObject(r, "Floor", engine::MeshFactory::Plane(60.0f, 60.0f, 8), floor, {0.0f, 0.0f, 0.0f});
  auto disc =
      engine::Material::Create(engine::ShaderKind::Lit, {0.26f, 0.28f, 0.34f, 1.0f}, "Turntable");
  MeshObject(r, "Turntable", engine::MeshFactory::Cylinder(3.6f, 0.06f, 40), disc,
             {0.0f, 0.02f, 0.0f});
  auto rim = engine::Material::Create(engine::ShaderKind::Emissive, palette::kPrimary, "DiscGlow");
  rim->SetColor("_EmissionColor", palette::kPrimary);
  // Turned 90 degrees about x so the ring lies flat. Its 3.62 against the disc's 3.6 puts it just
  // outside the edge, so the two sizes have to change together.
  MeshObject(r, "TurntableGlow", engine::MeshFactory::Torus(3.62f, 0.025f, 48, 4), rim,
             {0.0f, 0.05f, 0.0f})
      .transform()
      .SetLocalEulerAngles({90.0f, 0.0f, 0.0f});

  auto wall =
      engine::Material::Create(engine::ShaderKind::Lit, {0.20f, 0.23f, 0.30f, 1.0f}, "GarageWall");
  MeshObject(r, "BackWall", engine::MeshFactory::Box({60.0f, 9.0f, 0.4f}), wall,
             {0.0f, 4.5f, 9.0f});
  GameObject& sun = GameObject::Create("Sun");
  sun.transform().SetParent(r, false);
  sun.transform().SetEulerAngles({48.0f, -30.0f, 0.0f});
  engine::Light& key = sun.AddComponent<engine::Light>();
  key.type = engine::LightType::Directional;
  key.color = {1.0f, 0.95f, 0.86f, 1.0f};
  key.intensity = 1.1f;
  const struct {
    Vector3 at;
    Color color;
  } fills[] = {{{-4.0f, 3.0f, -2.0f}, {0.45f, 0.7f, 1.0f, 1.0f}},
               {{4.0f, 3.0f, -1.0f}, {1.0f, 0.7f, 0.45f, 1.0f}}};
  for (const auto& f : fills) {
    GameObject& lamp = GameObject::Create("FillLight");
    lamp.transform().SetParent(r, false);
    lamp.transform().SetLocalPosition(f.at);
    engine::Light& light = lamp.AddComponent<engine::Light>();
    light.type = engine::LightType::Point;
    light.color = f.color;
    light.intensity = 0.8f;
    light.range = 12.0f;
  }
}

namespace {

// The backdrop road is far from the showroom, out of the main camera's sight.
const Vector3 kRoadOrigin{4000.0f, 0.0f, 0.0f};
// One leap covers two pieces, so a piece that leaps over its neighbour lands flush against it.
// Example: a piece centred at -0.5 lengths moves to 1.5, right after one that covers 0 to 1.
constexpr float kPieceLength = M_VehicleControllerSplash::kLeap * 0.5f;
constexpr float kRoadWidth = 14.0f;

struct RoadLooks {
  std::shared_ptr<engine::Material> road, verge, rail, tree, trunk, post;
};

// The materials are made on the first call and kept in a static, so both road pieces share one
// set. Changing a material at run time therefore changes every part that uses it.
const RoadLooks& Looks() {
  static const RoadLooks looks = [] {
    RoadLooks l;
    l.road = engine::Material::Create(engine::ShaderKind::Lit, Color::white(), "Backdrop Road");
    l.road->SetMainTexture(engine::TextureFactory::Stripes(64, 10, {0.28f, 0.29f, 0.33f, 1.0f},
                                                           {0.33f, 0.34f, 0.38f, 1.0f}));
    l.verge = engine::Material::Create(engine::ShaderKind::Lit, {0.40f, 0.64f, 0.30f, 1.0f},
                                       "Backdrop Verge");
    l.rail = engine::Material::Create(engine::ShaderKind::Lit, Color::white(), "Backdrop Rail");
    l.rail->SetMainTexture(engine::TextureFactory::Stripes(64, 12, {0.95f, 0.95f, 0.95f, 1.0f},
                                                           {0.86f, 0.18f, 0.16f, 1.0f}));
    l.tree = engine::Material::Create(engine::ShaderKind::Lit, {0.22f, 0.5f, 0.26f, 1.0f},
                                      "Backdrop Tree");
    l.trunk = engine::Material::Create(engine::ShaderKind::Lit, {0.42f, 0.3f, 0.2f, 1.0f},
                                       "Backdrop Trunk");
    l.post = engine::Material::Create(engine::ShaderKind::Lit, {0.7f, 0.72f, 0.76f, 1.0f},
                                      "Backdrop Post");
    return l;
  }();
  return looks;
}

GameObject& SolidPiece(Transform* parent, const std::string& name, const Vector3& size,
                       const std::shared_ptr<engine::Material>& look, const Vector3& centre) {
  GameObject& piece = MeshObject(parent, name, engine::MeshFactory::Box(size, 0.2f), look, centre);
  piece.AddComponent<engine::BoxCollider>().SetSize(size);
  return piece;
}

// The trigger spans the full road width, so crossing it does not depend on the car's lane. With a
// parent it travels along with its road piece; without one, `at` is a world position and it stays
// there.
GameObject& Marker(Transform* parent, const Vector3& at) {
  GameObject& marker = GameObject::Create("trigger");
  if (parent) marker.transform().SetParent(parent, false);
  marker.transform().SetLocalPosition(at);
  auto& box = marker.AddComponent<engine::BoxCollider>();
  box.SetSize({kRoadWidth, 4.0f, 1.0f});
  box.SetIsTrigger(true);
  return marker;
}

/// One road piece centred on `centre`, facing back along the road (its forward is −z), so
/// moving it back along its own forward puts it ahead. It carries its marker halfway.
GameObject& RoadPiece(const std::string& name, const Vector3& centre) {
  const RoadLooks& looks = Looks();
  GameObject& piece = GameObject::Create(name);
  // The half turn puts local +x on world -x and local +z on world -z; the parts below use local
  // positions.
  piece.transform().SetPositionAndRotation(centre, engine::Quaternion::Euler(0, 180, 0));
  Transform* p = &piece.transform();
  SolidPiece(p, "Road", {kRoadWidth, 0.4f, kPieceLength}, looks.road, {0, -0.2f, 0});
  for (const float side : {-1.0f, 1.0f}) {
    // The centre is half the road plus half the verge's own 60: 7 + 30 = 37, so it spans 7 to 67
    // and meets the road's edge. The rail likewise stands on 7 to 7.4.
    SolidPiece(p, "Verge", {60.0f, 0.4f, kPieceLength}, looks.verge,
               {side * (kRoadWidth * 0.5f + 30.0f), -0.25f, 0});
    SolidPiece(p, "Rail", {0.4f, 0.8f, kPieceLength}, looks.rail,
               {side * (kRoadWidth * 0.5f + 0.2f), 0.4f, 0});
    for (int i = 0; i < 5; ++i) {
      // Five trees a side, at -0.4, -0.2, 0, 0.2 and 0.4 of the length. The 0.1 left at each end
      // keeps the spacing at 0.2 across a seam, so the row runs on evenly.
      const float z = -kPieceLength * 0.5f + kPieceLength * (0.1f + 0.2f * static_cast<float>(i));
      // The remainder staggers the row: the trees stand 13, 18, 23, 13 and 18 units from the
      // centre line.
      const float x = side * (kRoadWidth * 0.5f + 6.0f + 5.0f * static_cast<float>(i % 3));
      MeshObject(p, "Trunk", engine::MeshFactory::Cylinder(0.25f, 1.6f, 6), looks.trunk,
                 {x, 0.8f, z});
      MeshObject(p, "Tree", engine::MeshFactory::Cone(1.6f, 4.2f, 8), looks.tree, {x, 3.6f, z});
    }
    // The z offset takes the sign of the side, so left and right posts alternate every half piece
    // along the road, across seams too.
    MeshObject(p, "LampPost", engine::MeshFactory::Box({0.2f, 5.0f, 0.2f}), looks.post,
               {side * (kRoadWidth * 0.5f + 1.2f), 2.5f, side * kPieceLength * 0.25f});
  }
  Marker(p, Vector3::zero());
  return piece;
}

// Only fills in the values; nothing is applied here. The fog repeats one of the sky's colours so
// that the far road fades into it, so alter both together.
ViewLook RoadLook() {
  ViewLook look;
  look.skybox =
      engine::Material::CreateSkybox({0.32f, 0.55f, 0.92f, 1.0f}, {0.78f, 0.86f, 0.95f, 1.0f},
                                     {0.55f, 0.62f, 0.55f, 1.0f}, "Backdrop Sky");
  look.fog = true;
  look.fogColor = {0.78f, 0.86f, 0.95f, 1.0f};
  look.fogStart = 80.0f;
  look.fogEnd = 420.0f;
  look.ambientSky = {0.62f, 0.7f, 0.85f, 1.0f};
  look.ambientGround = {0.3f, 0.34f, 0.26f, 1.0f};
  return look;
}

}  // namespace

// The first two markers both move the second piece: from far behind to just behind, then ahead
// of the first; from then on the piece the car has left leapfrogs ahead.
BackdropDrive BuildBackdropDrive(engine::GameObject* panel) {
  BackdropDrive drive;
  // In piece lengths from the origin, the first piece covers 0 to 1 and the second starts at -3 to
  // -2. Each leap adds 2, so the second's centre goes from -2.5 to -0.5 and then to 1.5, after
  // which the first goes from 0.5 to 2.5.
  GameObject& path1 = RoadPiece("BackdropPath1", kRoadOrigin + Vector3{0, 0, kPieceLength * 0.5f});
  GameObject& path2 = RoadPiece("BackdropPath2", kRoadOrigin + Vector3{0, 0, -kPieceLength * 2.5f});
  // This loose marker at 0.15 comes before the first piece's own marker at 0.5, which gives the
  // second piece its extra early leap.
  Marker(nullptr, kRoadOrigin + Vector3{0, 0, kPieceLength * 0.15f});
  const LaneCar car =
      BuildLaneCar(3, LaneDriver::Backdrop, kRoadOrigin + Vector3{0, 0.75f, 4.0f}, 0.0f);
  car.backdrop->path1 = &path1;
  car.backdrop->path2 = &path2;
  drive.car = car.root;

  GameObject& cameraObject = GameObject::Create("BackdropCamera");
  auto& lens = cameraObject.AddComponent<engine::Camera>();
  lens.SetFieldOfView(50.0f);
  lens.SetFarClipPlane(600.0f);
  lens.SetDepth(0.5f);  // over the showroom's camera, under the intro and stunt cameras
  // Built switched off, so the showroom stays in view until something enables this camera.
  lens.SetEnabled(false);
  auto& splash = cameraObject.AddComponent<SplashCamera>();
  splash.target = car.root;
  splash.panel = panel;
  splash.look = RoadLook();
  drive.camera = &splash;
  return drive;
}

}  // namespace game::menu

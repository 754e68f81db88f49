/*
 * Lays a fixed table of item tags out as a grid of pads and has BuildTrackItem put the matching
 * item on each one. Light and the shared road material come first; then every table index gives a
 * column and row, a pad and an item spec. The camera comes last, aimed from the row count, so the
 * view follows the length of the table.
 */
#include "scenes/test/ItemShowcase.h"

#include <array>
#include <nlohmann/json.hpp>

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
#include "levelplay/TrackItemPrefabs.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// Also passed to each item as its track width, so items are built to the pad they stand on.
constexpr float kPadWidth = 12.0f;
// Leaves a gap of 3 between pads 12 wide; BuildPad takes the same 3 off kSpacingZ for the gap
// between rows.
constexpr float kSpacingX = 15.0f;
constexpr float kSpacingZ = 16.0f;
// The table length should stay a multiple of this: the row count rounds down, so a 21st tag would
// get a fifth row that the camera placement does not count.
constexpr int kColumns = 5;

/// The items in rows, front to back; the "NewCar" pad carries a free-mode offer name.
constexpr std::array<const char*, 20> kTags{
    "Ring",       "BigRing",    "100Coins", "Nitor",     "Nos",         // pickups
    "checkpoint", "Reset1",     "Move",     "Slow",      "Hardle",      // gates and zones
    "Ball",       "Helicopter", "Dancing",  "NewCar",    "FinishLine",  // props and finish
    "EndPoint",   "AutoNitro",  "Ring1",    "positions", "pointer",     // the rest
};

void BuildLight() {
  GameObject& sun = GameObject::Create("Sun");
  sun.transform().SetEulerAngles({45.0f, -30.0f, 0.0f});
  auto& light = sun.AddComponent<engine::Light>();
  light.type = engine::LightType::Directional;
  light.color = Color{1.0f, 0.96f, 0.9f, 1.0f};
  engine::RenderSettings::SetSun(&light);
  engine::RenderSettings::SetSkybox(engine::Material::CreateSkybox(
      {0.32f, 0.56f, 0.92f, 1.0f}, {0.82f, 0.9f, 0.97f, 1.0f}, {0.5f, 0.6f, 0.7f, 1.0f}));
  engine::RenderSettings::SetFog(true);
  // The far corner of the last row is under 100 units from the camera, so the grid stays nearer
  // than the 120 where fog begins.
  engine::RenderSettings::SetFogDistances(120.0f, 320.0f);
}

// `centre` is the middle of the grid at ground level. With z = 24 the camera stands at z = -31, 27
// up, and looks at z = 28.
void BuildCamera(const Vector3& centre) {
  GameObject& camera = GameObject::Create("Main Camera");
  camera.SetTag("MainCamera");
  auto& lens = camera.AddComponent<engine::Camera>();
  lens.SetFieldOfView(62.0f);
  lens.SetFarClipPlane(500.0f);
  camera.transform().SetPosition(centre + Vector3{0.0f, 27.0f, -55.0f});
  camera.transform().LookAt(centre + Vector3{0.0f, 0.0f, 4.0f});
}

// `at` is the middle of the pad's top surface, the same point the item is given. Collider and mesh
// use one size, so what is seen is what can be touched.
GameObject& BuildPad(const Vector3& at, const std::shared_ptr<engine::Material>& road) {
  GameObject& pad = GameObject::Create("Pad");
  const Vector3 size{kPadWidth, 0.5f, kSpacingZ - 3.0f};
  // Lowered by half the 0.5 thickness, which puts the top exactly at at.y.
  pad.transform().SetPosition(at - Vector3{0.0f, size.y * 0.5f, 0.0f});
  pad.AddComponent<engine::BoxCollider>().SetSize(size);
  pad.AddComponent<engine::MeshFilter>().SetSharedMesh(engine::MeshFactory::Box(size, 0.25f));
  pad.AddComponent<engine::MeshRenderer>().SetSharedMaterial(road);
  return pad;
}

void BuildItemShowcase() {
  BuildLight();
  auto road = engine::Material::Create(engine::ShaderKind::Lit, Color::white(), "Showcase Road");
  road->SetMainTexture(engine::TextureFactory::Stripes(128, 8, {0.3f, 0.32f, 0.36f, 1.0f},
                                                       {0.36f, 0.38f, 0.42f, 1.0f}, false));
  GameObject& items = GameObject::Create("Items");
  const int rows = static_cast<int>(kTags.size()) / kColumns;
  for (int i = 0; i < static_cast<int>(kTags.size()); ++i) {
    // Index 7 gives column 2, row 1. Columns are centred on x = 0, so that pad is at x = 0, z =
    // 16, while column 0 is at x = -30.
    const int column = i % kColumns;
    const int row = i / kColumns;
    const Vector3 at{(static_cast<float>(column) - (kColumns - 1) * 0.5f) * kSpacingX, 0.0f,
                     static_cast<float>(row) * kSpacingZ};
    BuildPad(at, road);
    const std::string tag = kTags[static_cast<std::size_t>(i)];
    // Only "NewCar" carries an offer name; the other tags pass an empty one.
    const TrackItemSpec spec{tag,       at,      engine::Quaternion::identity(),
                             kPadWidth, nullptr, tag == "NewCar" ? "Truck28" : ""};
    // The result may be null, which leaves the pad empty; the lookup below allows for it.
    GameObject* item = BuildTrackItem(spec, items.transform());
    // The win effects play at once here, so a screenshot shows them.
    if (engine::Transform* party = item ? item->transform().Find("Celebration") : nullptr) {
      party->gameObject().SetActive(true);
    }
  }
  // Halfway between first and last row: 4 rows give 3 * 16 * 0.5 = 24.
  BuildCamera({0.0f, 0.0f, static_cast<float>(rows - 1) * kSpacingZ * 0.5f});
}

}  // namespace

void RegisterItemShowcaseScene() {
  engine::SceneManager::Register({-1, {"items"}, BuildItemShowcase});
}

}  // namespace game

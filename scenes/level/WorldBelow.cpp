#include "scenes/level/WorldBelow.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkyLook.h"
#include "engine/render/StaticBatching.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureFactory.h"

namespace game {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

namespace {

// Cells per side, whatever the track's size, so a longer track gets coarser ground rather than
// more triangles: 44 × 44 × 2 = 3872.
constexpr int kCells = 44;
constexpr float kMargin = 700.0f;  // world beyond the track's bounds, until the fog takes it

/// Height (relative to the world's top, so ≤ 0) and the colour band (0 low … 2 high).
struct Terrain {
  // Indexed by the band number BuildTerrain computes, so the order low, middle, high matters.
  std::array<Color, 3> bands;
  float (*height)(float x, float z);
  // The huge negative default stands for "no sea": BuildTerrain tests for it before adding the
  // water.
  float water = -1e9f;  ///< sea level; below it a water plane shows
  Color waterColor{0.16f, 0.46f, 0.72f, 1};
};

float Hills(float x, float z) {
  return 9.0f * std::sin(x / 83.0f) * std::cos(z / 97.0f) + 5.0f * std::sin((x + z) / 41.0f) +
         3.0f * std::cos((x - 2.0f * z) / 29.0f) - 14.0f;
}
float Islands(float x, float z) {
  return 14.0f * std::sin(x / 120.0f) * std::cos(z / 140.0f) + 6.0f * std::sin((x - z) / 53.0f) +
         3.0f * std::cos((x + 3.0f * z) / 37.0f) - 17.0f;
}
// The floor turns the smooth waves into terraces 0.4 apart in n, which is 7.2 m in height. After
// the clamp the result runs from -36.4 (n at -0.6 or below) to -0.4 (n at 1.2 or above).
float Canyon(float x, float z) {
  const float n = std::sin(x / 70.0f) * std::cos(z / 90.0f) + 0.5f * std::sin((x + z) / 45.0f);
  // Terraced mesas with a valley floor between them.
  const float mesa = std::floor(std::clamp(n, -0.6f, 1.2f) * 2.5f) / 2.5f;
  return mesa * 18.0f - 22.0f;
}
// One minus the absolute sine has a sharp crease at 1 wherever the sine crosses zero, which gives
// crests instead of rounded hills. The cosine of z inside the sine bends those crest lines.
float Snow(float x, float z) {
  const float ridge = 1.0f - std::abs(std::sin(x / 95.0f + std::cos(z / 130.0f)));
  return ridge * 26.0f + 5.0f * std::sin((x - z) / 33.0f) - 30.0f;
}
// The city's plain. Its depth matches the 40 m by which BuildWorldBelow lowers the towers, so
// change both together.
float Flat(float, float) {
  return -40.0f;
}

// A name that matches none of the cases gets the green hills, so an unknown world still builds.
Terrain TerrainFor(const std::string& world) {
  if (world == "islands") {
    return {{Color{0.93f, 0.85f, 0.6f, 1}, Color{0.42f, 0.74f, 0.36f, 1},
             Color{0.30f, 0.58f, 0.30f, 1}},
            Islands,
            -12.0f};
  }
  if (world == "canyon") {
    return {{Color{0.80f, 0.48f, 0.28f, 1}, Color{0.88f, 0.60f, 0.36f, 1},
             Color{0.70f, 0.36f, 0.24f, 1}},
            Canyon};
  }
  if (world == "snow") {
    return {{Color{0.55f, 0.60f, 0.66f, 1}, Color{0.85f, 0.89f, 0.95f, 1},
             Color{0.97f, 0.98f, 1.0f, 1}},
            Snow};
  }
  if (world == "city") {
    return {{Color{0.28f, 0.30f, 0.34f, 1}, Color{0.32f, 0.34f, 0.38f, 1},
             Color{0.36f, 0.38f, 0.42f, 1}},
            Flat};
  }
  return {
      {Color{0.36f, 0.62f, 0.30f, 1}, Color{0.46f, 0.74f, 0.36f, 1}, Color{0.62f, 0.80f, 0.42f, 1}},
      Hills};
}

// The position is local to the parent. Terrain, lamps and towers already have their coordinates in
// the vertices and stay at zero; the sea is a box around its own centre and has to be moved.
void AddMeshObject(engine::Transform& parent, const std::string& name,
                   std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material,
                   const Vector3& position = Vector3::zero()) {
  engine::GameObject& object = engine::GameObject::Create(name);
  object.transform().SetParent(&parent, false);
  object.transform().SetLocalPosition(position);
  object.AddComponent<engine::MeshFilter>().SetSharedMesh(std::move(mesh));
  object.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::move(material));
}

/// A value in [0, 1) that looks random but is fixed per place.
float Hash(float x, float z) {
  const float r = std::abs(std::sin(x * 12.9898f + z * 78.233f) * 43758.5453f);
  return r - std::floor(r);
}

void BuildTerrain(const Terrain& terrain, const WorldArea& area, float flatRadius, bool lightsOn,
                  engine::Transform& world) {
  // The longer side of the bounds sets a square for both axes. Bounds of 400 × 100 m give half =
  // 200 + 700 = 900 and cells of 1800 / 44, about 41 m.
  const float cx = 0.5f * (area.minX + area.maxX), cz = 0.5f * (area.minZ + area.maxZ);
  const float half = 0.5f * std::max(area.maxX - area.minX, area.maxZ - area.minZ) + kMargin;
  const float cell = 2.0f * half / kCells;
  auto height = [&](float x, float z) {
    float h = terrain.height(x, z);
    if (flatRadius > 0.0f) {
      // The free map's ground: hidden under the drivable tiles, rising beyond them.
      const float d = std::max(std::abs(x - cx), std::abs(z - cz)) - flatRadius;
      // The distance d is measured along the larger axis, so the flat part is a square. Outside it
      // the ground may rise at most 1 m in 4, starting from the same -3: at d = 40 the cap is 7,
      // so a hill with h = -10 ends at 4.
      h = d < 0.0f ? -3.0f : std::min(h + 14.0f, -3.0f + d * 0.25f);
    }
    // Keeps the sea bed at most 4 m under the water, -16 for islands; without a sea the term is
    // too low to matter.
    return std::max(h, terrain.water - 4.0f) + area.top;
  };
  std::array<engine::MeshBuilder, 3> bands;
  engine::MeshBuilder lights;
  for (int i = 0; i < kCells; ++i) {
    for (int j = 0; j < kCells; ++j) {
      const float x0 = cx - half + i * cell, z0 = cz - half + j * cell;
      // About one grid corner in ten gets a light, and not in the sea. The raw profile is compared
      // with the water because height() has area.top added already.
      if (lightsOn && Hash(x0, z0) > 0.9f && terrain.height(x0, z0) > terrain.water) {
        // Night: the lights of a farm or a village dot the ground far below.
        const Vector3 p{x0, height(x0, z0) + 0.5f, z0};
        // Swapping the arguments gives a second value for the same place, so the size (2 to 5 m)
        // isn't tied to the test above, which lets through just the values over 0.9.
        const float r = 2.0f + 3.0f * Hash(z0, x0);
        lights.AddFace({p + Vector3{-r, 0, -r}, p + Vector3{-r, 0, r}, p + Vector3{r, 0, r},
                        p + Vector3{r, 0, -r}},
                       {}, Vector3::up());
      }
      const Vector3 a{x0, height(x0, z0), z0}, b{x0 + cell, height(x0 + cell, z0), z0};
      const Vector3 c{x0 + cell, height(x0 + cell, z0 + cell), z0 + cell};
      const Vector3 d{x0, height(x0, z0 + cell), z0 + cell};
      // Four sampled heights seldom lie in one plane, so each cell is split along its a–c
      // diagonal.
      for (const auto& tri : {std::array<Vector3, 3>{a, d, c}, std::array<Vector3, 3>{a, c, b}}) {
        // Taking area.top off again puts the mean on the scale of the height functions, where the
        // band limits are set. Corners at -20, -15 and -10 average -15, the middle band.
        const float mean = (tri[0].y + tri[1].y + tri[2].y) / 3.0f - area.top;
        const int band = mean < -16.0f ? 0 : (mean < -9.0f ? 1 : 2);
        bands[static_cast<std::size_t>(band)].AddFace({tri[0], tri[1], tri[2]}, {}, Vector3::up());
      }
    }
  }
  for (std::size_t b = 0; b < bands.size(); ++b) {
    auto mesh = bands[b].Build("Terrain");
    if (mesh->vertexCount() == 0) continue;  // a flat world fills one band only
    AddMeshObject(world, "Terrain " + std::to_string(b), std::move(mesh),
                  engine::Material::Create(engine::ShaderKind::Lit, terrain.bands[b], "Terrain"));
  }
  if (auto mesh = lights.Build("Ground Lights"); mesh->vertexCount() > 0) {
    AddMeshObject(world, "Ground Lights", std::move(mesh),
                  engine::Material::Create(engine::ShaderKind::Emissive, {1.0f, 0.8f, 0.45f, 1},
                                           "Ground Lights"));
  }
  // The sea spans the whole terrain square, so its edge lies as far out as the ground's.
  if (terrain.water > -1e8f) {
    AddMeshObject(world, "Sea", engine::MeshFactory::Box({2.0f * half, 0.2f, 2.0f * half}),
                  engine::Material::Create(engine::ShaderKind::Lit, terrain.waterColor, "Sea"),
                  {cx, area.top + terrain.water, cz});
  }
}

// Window rows on the walls: a tile of four floors by four bays, 16 m a side, white where the
// wall is (the tower's colour shows) and glass where a window is. Mipmapped, so far towers
// settle to an even tint instead of shimmering.
std::shared_ptr<engine::Texture> FacadeTexture() {
  constexpr int kSize = 64, kCell = kSize / 4;
  auto t = engine::Texture::CreateShared(kSize, kSize);
  const Color wall = Color::white(), glass{0.30f, 0.38f, 0.52f, 1};
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const int fx = x % kCell, fy = y % kCell;
      t->SetPixel(x, y, fx >= 3 && fx < kCell - 3 && fy >= 5 && fy < kCell - 3 ? glass : wall);
    }
  }
  t->SetMipmaps(true);
  return t;
}

// The four walls of a box (uv in metres / 16, so the facade tile keeps its scale on every
// tower) into `walls`, its top into `roofs`.
void AddBlock(engine::MeshBuilder& walls, engine::MeshBuilder& roofs, const Vector3& centre,
              float halfWidth, float halfHeight) {
  const float hx = halfWidth, hy = halfHeight;
  const Vector3& c = centre;
  const Vector3 p[8] = {c + Vector3{-hx, -hy, -hx}, c + Vector3{hx, -hy, -hx},
                        c + Vector3{hx, hy, -hx},   c + Vector3{-hx, hy, -hx},
                        c + Vector3{-hx, -hy, hx},  c + Vector3{hx, -hy, hx},
                        c + Vector3{hx, hy, hx},    c + Vector3{-hx, hy, hx}};
  const float u = 2.0f * hx / 16.0f, v = 2.0f * hy / 16.0f;
  const std::initializer_list<Vector2> uv = {{0, 0}, {u, 0}, {u, v}, {0, v}};
  walls.AddFace({p[0], p[1], p[2], p[3]}, uv, Vector3::back());
  walls.AddFace({p[5], p[4], p[7], p[6]}, uv, Vector3::forward());
  walls.AddFace({p[4], p[0], p[3], p[7]}, uv, Vector3::left());
  walls.AddFace({p[1], p[5], p[6], p[2]}, uv, Vector3::right());
  roofs.AddFace({p[3], p[2], p[6], p[7]}, {}, Vector3::up());
}

// Blocks of towers on a street grid, merged into a few meshes (one per colour): window rows on
// their walls, flat dark roofs, plant boxes on many and a narrower top tier on the tallest, so
// the city reads as buildings from up on the track.
void BuildCity(const WorldArea& area, bool night, engine::Transform& world) {
  const std::array<Color, 3> colours = {
      Color{0.55f, 0.58f, 0.66f, 1}, Color{0.70f, 0.66f, 0.60f, 1}, Color{0.40f, 0.46f, 0.58f, 1}};
  std::array<engine::MeshBuilder, 3> towers;
  engine::MeshBuilder roofs, plant, windows;
  const float cx = 0.5f * (area.minX + area.maxX), cz = 0.5f * (area.minZ + area.maxZ);
  const float half = 0.5f * std::max(area.maxX - area.minX, area.maxZ - area.minZ) + 350.0f;
  const float block = 42.0f;
  int n = 0;
  for (float x = cx - half; x < cx + half; x += block) {
    for (float z = cz - half; z < cz + half; z += block, ++n) {
      const float f = Hash(x, z);
      // Tier or plant included, the tallest stays under the world's top.
      const float w = 14.0f + 12.0f * f, h = 6.0f + 26.0f * f * f;
      const Vector3 c{x + block * 0.5f, area.top + h * 0.5f, z + block * 0.5f};
      engine::MeshBuilder& m = towers[static_cast<std::size_t>(n % 3)];
      const float hx = w * 0.5f, hy = h * 0.5f;
      AddBlock(m, roofs, c, hx, hy);
      const float roofY = c.y + hy;
      if (f > 0.75f) {  // the tallest step back into a narrower top tier
        const float tier = h * 0.18f;
        AddBlock(m, roofs, {c.x, roofY + tier * 0.5f, c.z}, hx * 0.62f, tier * 0.5f);
      } else if (Hash(z, x) > 0.4f) {  // plant on the roof: a box off to one corner
        const float s = 1.2f + 2.0f * Hash(x + 1.0f, z);
        AddBlock(plant, plant, {c.x + hx * 0.3f, roofY + s * 0.5f, c.z - hx * 0.25f}, s, s * 0.5f);
      }
      if (night) {
        // A street lamp at each crossing: from up on the track the grid reads as dotted lines.
        const Vector3 lamp{x, area.top + 5.0f, z};
        const float r = 0.9f;
        windows.AddFace({lamp + Vector3{-r, 0, -r}, lamp + Vector3{-r, 0, r},
                         lamp + Vector3{r, 0, r}, lamp + Vector3{r, 0, -r}},
                        {}, Vector3::up());
      }
      if (night && f > 0.35f) {
        // A lit band of windows on the front of the taller towers.
        const float y = c.y + hy * 0.4f;
        windows.AddFace({{c.x - hx * 0.8f, y, c.z - hx - 0.1f},
                         {c.x + hx * 0.8f, y, c.z - hx - 0.1f},
                         {c.x + hx * 0.8f, y + 2.0f, c.z - hx - 0.1f},
                         {c.x - hx * 0.8f, y + 2.0f, c.z - hx - 0.1f}},
                        {}, Vector3::back());
      }
    }
  }
  const std::shared_ptr<engine::Texture> facade = FacadeTexture();
  for (std::size_t i = 0; i < towers.size(); ++i) {
    auto material = engine::Material::Create(engine::ShaderKind::Lit, colours[i], "Tower");
    material->SetMainTexture(facade);
    AddMeshObject(world, "Towers " + std::to_string(i), towers[i].Build("Towers"),
                  std::move(material));
  }
  AddMeshObject(
      world, "Roofs", roofs.Build("Roofs"),
      engine::Material::Create(engine::ShaderKind::Lit, {0.30f, 0.31f, 0.34f, 1}, "Roof"));
  AddMeshObject(
      world, "Roof Plant", plant.Build("Roof Plant"),
      engine::Material::Create(engine::ShaderKind::Lit, {0.62f, 0.63f, 0.66f, 1}, "Roof Plant"));
  if (night) {
    AddMeshObject(
        world, "Windows", windows.Build("Windows"),
        engine::Material::Create(engine::ShaderKind::Emissive, {1.0f, 0.85f, 0.45f, 1}, "Windows"));
  }
}

}  // namespace

// The look's lights are read once and built into the meshes, so the look has to be set before this
// call; a later switch doesn't add or remove lamps.
void BuildWorldBelow(const LevelData& level, const WorldArea& area, engine::Transform& root) {
  engine::GameObject& world = engine::GameObject::Create("World Below");
  world.transform().SetParent(&root, false);
  const Terrain terrain = TerrainFor(level.world);
  const bool lightsOn = engine::CurrentLook().lightsOn;
  // The city has its own lamps and windows.
  BuildTerrain(terrain, area, level.groundSize, lightsOn && level.world != "city",
               world.transform());
  if (level.world == "city") {
    WorldArea city = area;
    city.top = area.top - 40.0f;  // the streets, so the tallest towers end well under the road
    BuildCity(city, lightsOn, world.transform());
  }
}

void BuildDrivableGround(const LevelData& level, engine::Transform& root) {
  if (level.groundSize <= 0.0f) return;
  engine::GameObject& ground = engine::GameObject::Create("Ground");
  ground.transform().SetParent(&root, false);
  auto material = engine::Material::Create(engine::ShaderKind::Lit, Color::white(), "Yard");
  material->SetMainTexture(
      engine::TextureFactory::Checker(128, 8, {0.55f, 0.78f, 0.42f, 1}, {0.47f, 0.70f, 0.36f, 1}));
  const float cx = level.origin.x, cz = level.origin.z;
  const int tiles = static_cast<int>(std::ceil(level.groundSize / 100.0f));
  // Each tile's collider on its own; only the top is ever seen, drawn as one flat face per tile
  // and merged into a few large meshes, and a floor casts no shadow.
  for (int i = -tiles; i < tiles; ++i) {
    for (int j = -tiles; j < tiles; ++j) {
      engine::GameObject& tile = engine::GameObject::Create("Ground Tile");
      tile.transform().SetParent(&ground.transform(), false);
      const Vector3 centre{cx + i * 100.0f + 50.0f, -0.5f, cz + j * 100.0f + 50.0f};
      tile.transform().SetLocalPosition(centre);
      tile.SetTag("Ground");
      tile.SetLayer(engine::LayerMask::NameToLayer("Ground"));
      tile.AddComponent<engine::BoxCollider>().SetSize({100.0f, 1.0f, 100.0f});
      engine::MeshBuilder top;
      const float u = centre.x / 20.0f, v = centre.z / 20.0f, h = 50.0f / 20.0f;
      top.AddFace({{-50, 0.5f, -50}, {-50, 0.5f, 50}, {50, 0.5f, 50}, {50, 0.5f, -50}},
                  {{u - h, v - h}, {u - h, v + h}, {u + h, v + h}, {u + h, v - h}}, Vector3::up());
      tile.AddComponent<engine::MeshFilter>().SetSharedMesh(top.Build("Ground Tile"));
      auto& renderer = tile.AddComponent<engine::MeshRenderer>();
      renderer.SetSharedMaterial(material);
      renderer.castShadows = false;
    }
  }
  engine::StaticBatching::Combine(ground, 400.0f);
}

}  // namespace game

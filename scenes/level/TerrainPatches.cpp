/*
 * Turns the level's patches into scene objects that can be driven on and seen. BuildTerrainPatches
 * makes a common parent and calls BuildPatch for each patch, which feeds the same PatchFaces
 * result into both the drawn mesh and the collider, so the two shapes agree. Merging comes last,
 * once the patches hang under that parent.
 */
#include "scenes/level/TerrainPatches.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticBatching.h"
#include "scenes/level/PatchShapes.h"

namespace game {

using engine::Vector3;

namespace {

const char* PatchName(PatchKind kind) {
  switch (kind) {
    case PatchKind::Ramp:
      return "Ramp";
    case PatchKind::Table:
      return "Table";
    case PatchKind::Bowl:
      return "Bowl";
    case PatchKind::HalfPipe:
      return "Half-pipe";
  }
  return "Patch";
}

// Expects `parent` to exist already. The patch turns about the vertical axis only, by its heading.
void BuildPatch(const PatchSpec& patch, const TrackPalette& palette, engine::Transform& parent) {
  engine::GameObject& object = engine::GameObject::Create(PatchName(patch.kind));
  object.transform().SetParent(&parent, false);
  object.transform().SetPositionAndRotation(patch.position,
                                            engine::Quaternion::Euler(0.0f, patch.heading, 0.0f));
  object.SetTag("Ground");
  object.SetLayer(engine::LayerMask::NameToLayer("Track"));
  engine::MeshBuilder look;
  std::vector<Vector3> vertices;
  std::vector<int> indices;
  for (const PatchFace& face : PatchFaces(patch)) {
    const auto& c = face.corners;
    // Stripes every 4 m along the surface, whatever its direction.
    auto uv = [](const Vector3& p) { return engine::Vector2{(p.x + p.y) / 4.0f, p.z / 4.0f}; };
    look.AddFace({c[0], c[1], c[2], c[3]}, {uv(c[0]), uv(c[1]), uv(c[2]), uv(c[3])}, face.outward);
    // Each face brings its own four corners, shared with no neighbour, and is split into two
    // triangles along the diagonal from corner 0 to corner 2. The second face starts at base 4 and
    // gives 4, 5, 6 and 4, 6, 7.
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), c.begin(), c.end());
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  // The vectors are moved from here, so they must not be used after this line.
  object.AddComponent<engine::MeshCollider>().SetMesh(std::move(vertices), std::move(indices));
  const bool jump = patch.kind == PatchKind::Ramp || patch.kind == PatchKind::Table;
  object.AddComponent<engine::MeshFilter>().SetSharedMesh(look.Build(PatchName(patch.kind)));
  object.AddComponent<engine::MeshRenderer>().SetSharedMaterial(jump ? palette.ramp : palette.wall);
}

}  // namespace

void BuildTerrainPatches(const LevelData& level, const TrackPalette& palette,
                         engine::Transform& root) {
  // Without patches, no empty "Patches" object is left in the scene.
  if (level.patches.empty()) return;
  engine::GameObject& patches = engine::GameObject::Create("Patches");
  patches.transform().SetParent(&root, false);
  for (const PatchSpec& patch : level.patches) BuildPatch(patch, palette, patches.transform());
  engine::StaticBatching::Combine(patches);
}

}  // namespace game

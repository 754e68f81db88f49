/*
 * Bakes the enabled renderers found under a root into new meshes held in the root's own space. One
 * walk over the renderers sends each submesh to a group chosen by its material and by the grid
 * square of the renderer's bounds centre, and Append adds the transformed geometry there. Each
 * group then becomes one child object with its own mesh. Switching off the source renderers comes
 * last and keeps the same geometry from being drawn twice.
 */
#include "engine/render/StaticBatching.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

// Geometry gathered for one group. The four vertex arrays must grow in step, because one index in
// triangles addresses all of them.
struct Merged {
  std::shared_ptr<Material> material;
  std::vector<Vector3> positions, normals;
  std::vector<Vector2> uv;
  std::vector<Color> colors;
  std::vector<int> triangles;
  bool casts = false;
};

// Appends one submesh of `mesh`, placed by `toRoot`, to `out`.
void Append(Merged& out, const Mesh& mesh, int submesh, const Matrix4x4& toRoot) {
  // The inverse transpose keeps normals perpendicular under uneven scale: with scale (2, 1, 1) the
  // normal (1, 1, 0) turns into (0.5, 1, 0) before it is normalized.
  const Matrix4x4 normalMatrix = toRoot.inverse().transpose();
  const bool mirrored = toRoot.determinant() < 0.0f;
  // Source indices count from 0, so they are shifted past the vertices already gathered: with 24
  // there, index 5 becomes 29. The shift holds because the whole vertex array is appended,
  // whichever submesh is asked for.
  const int base = static_cast<int>(out.positions.size());
  const auto& positions = mesh.vertices();
  for (std::size_t i = 0; i < positions.size(); ++i) {
    out.positions.push_back(toRoot.MultiplyPoint3x4(positions[i]));
    // A missing attribute is filled with a default, since pieces with and without it can share a
    // group.
    const Vector3 n = mesh.normals().empty() ? Vector3::zero() : mesh.normals()[i];
    out.normals.push_back(normalMatrix.MultiplyVector(n).normalized());
    out.uv.push_back(mesh.uv().empty() ? Vector2::zero() : mesh.uv()[i]);
    out.colors.push_back(mesh.colors().empty() ? Color::white() : mesh.colors()[i]);
  }
  const auto& triangles = mesh.GetTriangles(submesh);
  for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
    // A mirrored piece turns its faces inside out unless the winding is flipped back.
    out.triangles.push_back(base + triangles[t]);
    out.triangles.push_back(base + triangles[mirrored ? t + 2 : t + 1]);
    out.triangles.push_back(base + triangles[mirrored ? t + 1 : t + 2]);
  }
}

}  // namespace

int StaticBatching::Combine(GameObject& root, float cellSize) {
  const Matrix4x4 rootInverse = root.transform().localToWorldMatrix().inverse();
  // Zero, negative and NaN sizes fall back to 100, so the divisions below stay valid.
  const float cell = cellSize > 0.0f ? cellSize : 100.0f;
  using Key = std::tuple<const Material*, long, long>;
  std::map<Key, Merged> groups;
  std::vector<MeshRenderer*> merged;
  for (MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>()) {
    if (!renderer->enabled()) continue;
    const MeshFilter* filter = renderer->filter();
    const Mesh* mesh = filter ? filter->sharedMesh().get() : nullptr;
    const auto& materials = renderer->sharedMaterials();
    // A mesh already uploaded without its CPU copy has nothing to merge; it stays as it is.
    if (!mesh || mesh->vertexCount() == 0 || !mesh->hasCpuCopy() || materials.empty()) continue;
    // Fewer materials than submeshes would leave a submesh with no group to join.
    if (static_cast<int>(materials.size()) < mesh->subMeshCount()) continue;  // keep as it is
    const Vector3 centre = renderer->bounds().center;
    // Squares centred on the origin, so a track laid along an axis does not straddle two.
    const long cx = std::lround(std::floor(centre.x / cell + 0.5f));
    // With a cell of 100, square 0 runs from -50 up to just below 50: 49 gives 0, 50 gives 1 and
    // -51 gives -1. A piece is placed whole by its centre, never split.
    const long cz = std::lround(std::floor(centre.z / cell + 0.5f));
    const Matrix4x4 toRoot = rootInverse * renderer->transform().localToWorldMatrix();
    for (int s = 0; s < mesh->subMeshCount(); ++s) {
      const std::shared_ptr<Material>& material = materials[static_cast<std::size_t>(s)];
      if (!material) continue;
      Merged& group = groups[Key{material.get(), cx, cz}];
      group.material = material;
      // One shadow-casting piece makes its whole group cast.
      group.casts = group.casts || renderer->castShadows;
      Append(group, *mesh, s, toRoot);
    }
    merged.push_back(renderer);
  }
  for (auto& [key, group] : groups) {
    auto mesh = std::make_shared<Mesh>("Combined " + group.material->name());
    mesh->SetVertices(std::move(group.positions));
    mesh->SetNormals(std::move(group.normals));
    mesh->SetUV(std::move(group.uv));
    mesh->SetColors(std::move(group.colors));
    mesh->SetTriangles(std::move(group.triangles));
    GameObject& object = GameObject::Create(mesh->name());
    object.transform().SetParent(&root.transform(), false);
    object.AddComponent<MeshFilter>().SetSharedMesh(mesh);
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(group.material);
    renderer.castShadows = group.casts;
  }
  // Renderers skipped in the walk are not in this list and go on drawing by themselves.
  for (MeshRenderer* renderer : merged) renderer->SetEnabled(false);
  return static_cast<int>(groups.size());
}

}  // namespace engine

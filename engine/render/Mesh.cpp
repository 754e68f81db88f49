/*
 * Stores a mesh's vertex attributes and per-submesh index lists, and checks indices as they come
 * in. Setters move the new data in and end in Touch(), which raises the version and discards any
 * released counts. ReleaseCpuCopy() goes the other way: it frees the arrays and leaves only the
 * counts, which vertexCount() and indexCount() then answer from. The attribute setters do not
 * compare lengths, so arrays may be filled in any order and IsValid() checks the result.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"

namespace engine {

// Leaves out the version, the GPU copy and the released counts, so the new mesh starts at version
// 1 with gpuVersion 0 and needs its own upload.
Mesh::Mesh(const Mesh& other)
    : name_(other.name_),
      vertices_(other.vertices_),
      normals_(other.normals_),
      tangents_(other.tangents_),
      colors_(other.colors_),
      uv_(other.uv_),
      submeshes_(other.submeshes_),
      bounds_(other.bounds_),
      dynamic_(other.dynamic_),
      keepCpuCopy_(other.keepCpuCopy_) {}

std::shared_ptr<Mesh> Mesh::Create(std::string name) {
  return std::make_shared<Mesh>(std::move(name));
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
  vertices_ = std::move(vertices);
  // Bounds come from the new positions, so this must follow the move.
  RecalculateBounds();
  Touch();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
  normals_ = std::move(normals);
  Touch();
}

void Mesh::SetTangents(std::vector<Vector4> tangents) {
  tangents_ = std::move(tangents);
  Touch();
}

void Mesh::SetColors(std::vector<Color> colors) {
  colors_ = std::move(colors);
  Touch();
}

void Mesh::SetUV(std::vector<Vector2> uv) {
  uv_ = std::move(uv);
  Touch();
}

std::vector<int> Mesh::triangles() const {
  std::vector<int> all;
  for (const auto& list : submeshes_) all.insert(all.end(), list.begin(), list.end());
  return all;
}

bool Mesh::SetTriangles(std::vector<int> triangles) {
  // Runs the checks first: a rejected list returns before the resize, so the other submeshes
  // survive.
  if (!SetTriangles(std::move(triangles), 0)) return false;
  submeshes_.resize(1);
  return true;
}

bool Mesh::SetTriangles(std::vector<int> triangles, int submesh) {
  if (submesh < 0) {
    Debug::LogError("Mesh '" + name_ + "': submesh index " + std::to_string(submesh) +
                    " is negative");
    return false;
  }
  if (triangles.size() % 3 != 0) {
    Debug::LogError("Mesh '" + name_ + "': " + std::to_string(triangles.size()) +
                    " triangle indices are not a multiple of 3");
    return false;
  }
  // With 4 vertices, indices 0 to 3 pass. Set the vertices first, since an empty mesh accepts only
  // an empty list.
  const int count = vertexCount();
  const bool inRange = std::all_of(triangles.begin(), triangles.end(),
                                   [count](int i) { return i >= 0 && i < count; });
  if (!inRange) {
    Debug::LogError("Mesh '" + name_ + "': triangle indices reference vertices outside 0.." +
                    std::to_string(count - 1));
    return false;
  }
  // Writing submesh 2 of a one-submesh mesh makes three, with submesh 1 left empty.
  if (submesh >= subMeshCount()) submeshes_.resize(static_cast<std::size_t>(submesh) + 1);
  submeshes_[static_cast<std::size_t>(submesh)] = std::move(triangles);
  Touch();
  return true;
}

const std::vector<int>& Mesh::GetTriangles(int submesh) const {
  // Static, so the returned reference stays valid after the call.
  static const std::vector<int> kEmpty;
  if (submesh < 0 || submesh >= subMeshCount()) return kEmpty;
  return submeshes_[static_cast<std::size_t>(submesh)];
}

std::size_t Mesh::indexCount(int submesh) const {
  if (submesh < 0 || submesh >= subMeshCount()) return 0;
  const auto index = static_cast<std::size_t>(submesh);
  return released_ ? released_->indices[index] : submeshes_[index].size();
}

void Mesh::ReleaseCpuCopy() {
  // A second call must stop here, or it would record the emptied lists as zero counts.
  if (keepCpuCopy_ || dynamic_ || released_) return;
  ReleasedCounts counts{vertexCount(), {}};
  for (auto& list : submeshes_) {
    counts.indices.push_back(list.size());
    // Swapping with a temporary frees the memory; clear() would keep the capacity. The emptied
    // list stays in place, so subMeshCount() is unchanged.
    std::vector<int>().swap(list);
  }
  std::vector<Vector3>().swap(vertices_);
  std::vector<Vector3>().swap(normals_);
  std::vector<Vector4>().swap(tangents_);
  std::vector<Color>().swap(colors_);
  std::vector<Vector2>().swap(uv_);
  // Set without Touch(), because a new version would ask for another upload.
  released_ = std::move(counts);
}

void Mesh::SetSubMeshCount(int count) {
  // At least one submesh remains, even for 0 or a negative count; shrinking drops the last lists.
  submeshes_.resize(static_cast<std::size_t>(std::max(1, count)));
  Touch();
}

std::int64_t Mesh::triangleCount() const {
  std::int64_t n = 0;
  for (int s = 0; s < subMeshCount(); ++s) n += static_cast<std::int64_t>(indexCount(s) / 3);
  return n;
}

void Mesh::Clear() {
  vertices_.clear();
  normals_.clear();
  tangents_.clear();
  colors_.clear();
  uv_.clear();
  submeshes_.assign(1, {});
  bounds_ = Bounds{};
  Touch();
}

void Mesh::RecalculateNormals() {
  std::vector<Vector3> sums(vertices_.size(), Vector3::zero());
  for (const auto& list : submeshes_) {
    for (std::size_t t = 0; t + 2 < list.size(); t += 3) {
      const auto a = static_cast<std::size_t>(list[t]), b = static_cast<std::size_t>(list[t + 1]),
                 c = static_cast<std::size_t>(list[t + 2]);
      // Indices were checked against the vertices present at the time, and a later SetVertices()
      // may have supplied fewer. A negative index becomes a huge unsigned value and is skipped
      // too.
      if (a >= sums.size() || b >= sums.size() || c >= sums.size()) continue;
      // Clockwise front faces: (b - a) × (c - a) points outwards. Unnormalised, so larger
      // faces weigh more.
      const Vector3 n = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
      sums[a] += n, sums[b] += n, sums[c] += n;
    }
  }
  for (Vector3& n : sums) n = n.normalized();
  normals_ = std::move(sums);
  Touch();
}

// Does not raise the version, as no uploaded array changes.
void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds{};
    return;
  }
  Vector3 lo = vertices_.front(), hi = vertices_.front();
  for (const Vector3& v : vertices_) lo = Vector3::Min(lo, v), hi = Vector3::Max(hi, v);
  bounds_.SetMinMax(lo, hi);
}

bool Mesh::IsValid() const {
  const std::size_t n = vertices_.size();
  auto fits = [n](std::size_t size) { return size == 0 || size == n; };
  if (!fits(normals_.size()) || !fits(tangents_.size()) || !fits(colors_.size()) ||
      !fits(uv_.size())) {
    return false;
  }
  for (const auto& list : submeshes_) {
    if (list.size() % 3 != 0) return false;
    for (int i : list) {
      if (i < 0 || static_cast<std::size_t>(i) >= n) return false;
    }
  }
  return true;
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/GpuResource.h"

namespace engine {

/// Vertex arrays and triangle lists (one per submesh). Front faces wind clockwise seen from
/// outside (left-handed frame). Every change bumps version() so the renderer uploads it again.
class Mesh {
 public:
  Mesh() = default;
  explicit Mesh(std::string name) : name_(std::move(name)) {}
  Mesh(const Mesh& other);
  Mesh& operator=(const Mesh&) = delete;

  static std::shared_ptr<Mesh> Create(std::string name = "Mesh");

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  const std::vector<Vector3>& vertices() const { return vertices_; }
  /// Also recomputes the bounds.
  void SetVertices(std::vector<Vector3> vertices);
  const std::vector<Vector3>& normals() const { return normals_; }
  void SetNormals(std::vector<Vector3> normals);
  const std::vector<Vector4>& tangents() const { return tangents_; }
  void SetTangents(std::vector<Vector4> tangents);
  /// Per-vertex colours; the vertex-colour material shows their alpha.
  const std::vector<Color>& colors() const { return colors_; }
  void SetColors(std::vector<Color> colors);
  const std::vector<Vector2>& uv() const { return uv_; }
  void SetUV(std::vector<Vector2> uv);
  /// Also counts the vertices of a released CPU copy (see ReleaseCpuCopy).
  int vertexCount() const {
    return released_ ? released_->vertices : static_cast<int>(vertices_.size());
  }

  /// Every submesh's triangles, one after the other.
  std::vector<int> triangles() const;
  /// Replaces submesh 0 (and drops the others).
  bool SetTriangles(std::vector<int> triangles);
  /// Indices must be below vertexCount() and come in threes; otherwise an error is logged and
  /// the mesh keeps its old triangles. A submesh beyond subMeshCount() grows the count.
  bool SetTriangles(std::vector<int> triangles, int submesh);
  const std::vector<int>& GetTriangles(int submesh) const;
  /// The submesh's index count, also after its CPU copy was released.
  std::size_t indexCount(int submesh) const;
  int subMeshCount() const { return static_cast<int>(submeshes_.size()); }
  void SetSubMeshCount(int count);
  std::int64_t triangleCount() const;

  /// Drops every vertex and triangle (the dynamic flag stays).
  void Clear();
  /// Averages face normals over vertices shared by triangles (unshared vertices stay flat).
  void RecalculateNormals();
  void RecalculateBounds();
  const Bounds& bounds() const { return bounds_; }
  void SetBounds(const Bounds& bounds) { bounds_ = bounds; }

  /// Hints that the mesh is refilled often (skid marks): the GPU copy is streamed.
  void MarkDynamic() { dynamic_ = true; }
  bool isDynamic() const { return dynamic_; }

  /// A static mesh the renderer has uploaded needs no arrays on the CPU: the GL renderer drops
  /// them (keeping the counts and bounds) unless KeepCpuCopy() was called. Any change brings the
  /// CPU copy back as the one to upload.
  void KeepCpuCopy() { keepCpuCopy_ = true; }
  bool hasCpuCopy() const { return !released_; }
  void ReleaseCpuCopy();

  /// Each attribute array is empty or as long as vertices, and every index is in range.
  bool IsValid() const;
  std::uint64_t version() const { return version_; }

  /// The backend's copy, filled lazily by the renderer; `gpuVersion` is the version it holds.
  std::unique_ptr<GpuResource>& gpu() const { return gpu_; }
  std::uint64_t& gpuVersion() const { return gpuVersion_; }

 private:
  void Touch() {
    ++version_;
    released_.reset();
  }

  struct ReleasedCounts {
    int vertices = 0;
    std::vector<std::size_t> indices;  ///< per submesh
  };

  std::string name_ = "Mesh";
  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Vector4> tangents_;
  std::vector<Color> colors_;
  std::vector<Vector2> uv_;
  std::vector<std::vector<int>> submeshes_{1};
  Bounds bounds_;
  bool dynamic_ = false;
  bool keepCpuCopy_ = false;
  std::optional<ReleasedCounts> released_;
  std::uint64_t version_ = 1;
  mutable std::unique_ptr<GpuResource> gpu_;
  mutable std::uint64_t gpuVersion_ = 0;
};

}  // namespace engine

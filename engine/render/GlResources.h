#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/GpuResource.h"

namespace engine {

class Mesh;
class Texture;

namespace gl {

/// GL names whose owners died; the renderer deletes them at the start of its next frame, when
/// its context is current. A resource outliving its renderer just forgets its names.
struct DeleteQueue {
  std::vector<GLuint> textures;
  std::vector<GLuint> buffers;
  std::vector<GLuint> vertexArrays;
  void Flush();
};

class TextureResource : public GpuResource {
 public:
  TextureResource(std::uint64_t owner, std::weak_ptr<DeleteQueue> queue);
  ~TextureResource() override;
  std::uint64_t owner;
  GLuint id = 0;

 private:
  std::weak_ptr<DeleteQueue> queue_;
};

class MeshResource : public GpuResource {
 public:
  MeshResource(std::uint64_t owner, std::weak_ptr<DeleteQueue> queue);
  ~MeshResource() override;
  struct Range {
    std::uint32_t first = 0;  // in indices
    std::uint32_t count = 0;
  };
  std::uint64_t owner;
  GLuint vao = 0;
  GLuint vbo = 0;
  GLuint ibo = 0;
  std::vector<Range> submeshes;
  bool valid = false;

 private:
  std::weak_ptr<DeleteQueue> queue_;
};

/// Uploads textures and meshes on first use and again when their version moved on.
class ResourceCache {
 public:
  ResourceCache();
  /// Binds the texture (a white pixel for nullptr) to the active unit, uploading it first when
  /// needed, and returns its GL name.
  GLuint Texture(const engine::Texture* texture);
  /// Nullptr for a mesh that is not valid (logged once per version).
  const MeshResource* Mesh(const engine::Mesh& mesh);
  void FlushDeletes() { queue_->Flush(); }
  ~ResourceCache();

 private:
  std::uint64_t owner_;
  std::shared_ptr<DeleteQueue> queue_;
  GLuint white_ = 0;
};

}  // namespace gl
}  // namespace engine

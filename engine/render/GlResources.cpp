/*
 * Copies CPU-side textures and meshes into GL objects when they are first asked for, and hands
 * back what a draw needs. The GL object hangs on the texture or mesh itself, beside the version it
 * was uploaded from, so an unchanged one is not uploaded again. An owner number tells a cache its
 * own objects from those of another cache. Resource destructors make no GL call: they put their
 * names in the owning cache's queue, which is emptied later. The rest of the GL work here needs
 * the cache's context current.
 */
#include "engine/render/GlResources.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <string>

#include "engine/core/Debug.h"
#include "engine/render/Mesh.h"
#include "engine/render/MipChain.h"
#include "engine/render/Texture.h"

namespace engine::gl {
namespace {

// Atomic, so two caches built at the same time still get different numbers.
std::atomic<std::uint64_t> gNextOwner{1};

struct GlVertex {
  float position[3];
  float normal[3];
  float uv[2];
  std::uint8_t color[4];
};
// 12 + 12 + 8 + 4 bytes without padding. The attributes start at 0, 12, 24 and 32, and the buffer
// size in Mesh() counts on the same stride.
static_assert(sizeof(GlVertex) == 36);

// Clamps, then rounds to nearest by adding a half before the cast cuts off the fraction: 0.5 gives
// 127.5 + 0.5 = 128, and 1.0 gives 255.5, cut to 255.
std::uint8_t ToByte(float v) {
  const float c = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
  return static_cast<std::uint8_t>(c * 255.0f + 0.5f);
}

struct TexelLayout {
  GLint internalFormat;
  GLenum format;
};

TexelLayout LayoutOf(const engine::Texture& texture) {
  // One byte a texel is sampled as white with that alpha, like the RGBA pages it replaces.
  return texture.format() == TextureFormat::Coverage ? TexelLayout{GL_R8, GL_RED}
                                                     : TexelLayout{GL_RGBA8, GL_RGBA};
}

// Every level from the CPU: glGenerateMipmap made software GL compile a blit program on the
// first textured frame (44 ms) and cost 3-5 ms a texture after that.
void UploadMipChain(const engine::Texture& texture, TexelLayout layout) {
  std::vector<std::uint8_t> level(texture.pixels().begin(), texture.pixels().end());
  int width = texture.width();
  int height = texture.height();
  // Runs down to 1 x 1, because GL treats a mipmapped texture with levels missing as incomplete.
  // An 8 x 2 texture gets 4 x 1, 2 x 1 and 1 x 1 as levels 1 to 3; a 1 x 1 texture gets none
  // beyond level 0.
  for (GLint index = 1; width > 1 || height > 1; ++index) {
    // Takes the size of the level being halved, so it has to run before width and height shrink.
    level = HalveTexels(level, width, height, texture.bytesPerPixel());
    width = std::max(1, width / 2);
    height = std::max(1, height / 2);
    glTexImage2D(GL_TEXTURE_2D, index, layout.internalFormat, width, height, 0, layout.format,
                 GL_UNSIGNED_BYTE, level.data());
  }
}

// Acts on whichever texture is bound to the active unit. The minifying filter must be set even
// without mipmaps: GL's default expects a full chain and would leave a single-level texture
// incomplete.
void Configure(const engine::Texture& texture) {
  const bool repeat = texture.wrapMode() == TextureWrapMode::Repeat;
  const bool smooth = texture.filterMode() == FilterMode::Bilinear;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  texture.mipmaps() ? GL_LINEAR_MIPMAP_LINEAR : (smooth ? GL_LINEAR : GL_NEAREST));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
}

}  // namespace

// The lists are cleared after deleting because GL may hand a freed name out again; a name left
// here would then delete somebody else's object.
void DeleteQueue::Flush() {
  if (!textures.empty()) glDeleteTextures(static_cast<GLsizei>(textures.size()), textures.data());
  if (!buffers.empty()) glDeleteBuffers(static_cast<GLsizei>(buffers.size()), buffers.data());
  if (!vertexArrays.empty()) {
    glDeleteVertexArrays(static_cast<GLsizei>(vertexArrays.size()), vertexArrays.data());
  }
  textures.clear();
  buffers.clear();
  vertexArrays.clear();
}

TextureResource::TextureResource(std::uint64_t owner, std::weak_ptr<DeleteQueue> queue)
    : owner(owner), queue_(std::move(queue)) {
  glGenTextures(1, &id);
}

TextureResource::~TextureResource() {
  // The lock fails once the cache is gone, and the name is dropped.
  if (auto queue = queue_.lock()) queue->textures.push_back(id);
}

MeshResource::MeshResource(std::uint64_t owner, std::weak_ptr<DeleteQueue> queue)
    : owner(owner), queue_(std::move(queue)) {
  glGenVertexArrays(1, &vao);
  glGenBuffers(1, &vbo);
  glGenBuffers(1, &ibo);
  glBindVertexArray(vao);
  // glVertexAttribPointer records the buffer bound here at the time of the call, so this comes
  // before the attribute setup. The buffers get their storage later, in ResourceCache::Mesh.
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
  const auto stride = static_cast<GLsizei>(sizeof(GlVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(GlVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(GlVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(GlVertex, uv)));
  glEnableVertexAttribArray(3);
  // GL_TRUE maps the bytes back to 0 to 1, so a stored 255 reaches the shader as 1.0.
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<const void*>(offsetof(GlVertex, color)));
  glBindVertexArray(0);
}

MeshResource::~MeshResource() {
  if (auto queue = queue_.lock()) {
    queue->vertexArrays.push_back(vao);
    queue->buffers.push_back(vbo);
    queue->buffers.push_back(ibo);
  }
}

ResourceCache::ResourceCache()
    : owner_(gNextOwner.fetch_add(1)), queue_(std::make_shared<DeleteQueue>()) {
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  const std::uint8_t white[4] = {255, 255, 255, 255};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

ResourceCache::~ResourceCache() {
  // Must run while queue_ is still alive. Resources destroyed after this cache find their weak
  // pointer expired.
  queue_->Flush();
  glDeleteTextures(1, &white_);
}

GLuint ResourceCache::Texture(const engine::Texture* texture) {
  if (!texture) {
    glBindTexture(GL_TEXTURE_2D, white_);
    return white_;
  }
  // The cast gives null both for an empty slot and for another backend's resource, so one test
  // covers first use and a change of backend.
  auto* resource = dynamic_cast<TextureResource*>(texture->gpu().get());
  if (!resource || resource->owner != owner_) {
    // Replacing the pointer destroys any previous resource, which queues its names with its own
    // cache rather than this one.
    texture->gpu() = std::make_unique<TextureResource>(owner_, queue_);
    texture->gpuVersion() = 0;
    resource = static_cast<TextureResource*>(texture->gpu().get());
  }
  glBindTexture(GL_TEXTURE_2D, resource->id);
  if (texture->gpuVersion() != texture->version()) {
    // Rows are packed tightly. With GL's default alignment of 4, a one-byte texture 3 texels wide
    // would be read as 4 bytes a row and come out skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const TexelLayout layout = LayoutOf(*texture);
    glTexImage2D(GL_TEXTURE_2D, 0, layout.internalFormat, texture->width(), texture->height(), 0,
                 layout.format, GL_UNSIGNED_BYTE, texture->pixels().data());
    if (texture->format() == TextureFormat::Coverage) {
      // Red, green and blue read as one and alpha reads the stored byte, so 255 samples as opaque
      // white and 0 as fully clear white.
      const GLint swizzle[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
      glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    }
    Configure(*texture);
    if (texture->mipmaps()) UploadMipChain(*texture, layout);
    texture->gpuVersion() = texture->version();
  }
  return resource->id;
}

// Checks the version, then the data, then packs all attributes into one interleaved buffer and all
// submeshes into one index buffer. The returned pointer belongs to the mesh and dies with its
// resource.
const MeshResource* ResourceCache::Mesh(const engine::Mesh& mesh) {
  auto* resource = dynamic_cast<MeshResource*>(mesh.gpu().get());
  if (!resource || resource->owner != owner_) {
    mesh.gpu() = std::make_unique<MeshResource>(owner_, queue_);
    mesh.gpuVersion() = 0;
    resource = static_cast<MeshResource*>(mesh.gpu().get());
  }
  if (mesh.gpuVersion() == mesh.version()) return resource->valid ? resource : nullptr;
  // Recorded before the checks, so a mesh that fails them takes the early return above next time
  // instead of logging every frame.
  mesh.gpuVersion() = mesh.version();
  if (!mesh.hasCpuCopy()) {
    resource->valid = false;
    Debug::LogError("Mesh '" + mesh.name() +
                    "' kept no CPU copy after another renderer uploaded it; not drawn");
    return nullptr;
  }
  resource->valid = mesh.IsValid();
  if (!resource->valid) {
    Debug::LogError("Mesh '" + mesh.name() +
                    "' has attribute arrays or triangle indices that do not match its " +
                    std::to_string(mesh.vertexCount()) + " vertices; not drawn");
    return nullptr;
  }

  const auto& positions = mesh.vertices();
  // Lighting needs normals; a mesh without them gets its face normals averaged at each vertex.
  std::vector<Vector3> computed;
  if (mesh.normals().empty()) {
    // Works on a copy because the mesh arrives const and should not gain normals as a side effect
    // of being drawn.
    engine::Mesh copy(mesh);
    copy.RecalculateNormals();
    computed = copy.normals();
  }
  const auto& normals = mesh.normals().empty() ? computed : mesh.normals();
  const auto& uvs = mesh.uv();
  const auto& colors = mesh.colors();
  std::vector<GlVertex> vertices(positions.size());
  for (std::size_t i = 0; i < positions.size(); ++i) {
    GlVertex& v = vertices[i];
    v.position[0] = positions[i].x, v.position[1] = positions[i].y, v.position[2] = positions[i].z;
    const Vector3 n = normals.empty() ? Vector3::zero() : normals[i];
    v.normal[0] = n.x, v.normal[1] = n.y, v.normal[2] = n.z;
    const Vector2 uv = uvs.empty() ? Vector2::zero() : uvs[i];
    v.uv[0] = uv.x, v.uv[1] = uv.y;
    const Color c = colors.empty() ? Color::white() : colors[i];
    v.color[0] = ToByte(c.r), v.color[1] = ToByte(c.g), v.color[2] = ToByte(c.b);
    v.color[3] = ToByte(c.a);
  }
  std::vector<std::uint32_t> indices;
  // A second upload into the same resource would otherwise append to the old ranges.
  resource->submeshes.clear();
  for (int s = 0; s < mesh.subMeshCount(); ++s) {
    const auto& list = mesh.GetTriangles(s);
    // The start is the number of indices gathered so far: submeshes of 6 and 3 indices become {0,
    // 6} and {6, 3}.
    resource->submeshes.push_back(
        {static_cast<std::uint32_t>(indices.size()), static_cast<std::uint32_t>(list.size())});
    for (int i : list) indices.push_back(static_cast<std::uint32_t>(i));
  }
  const GLenum usage = mesh.isDynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
  // The element buffer binding belongs to the vertex array, so upload through it.
  glBindVertexArray(resource->vao);
  // Unlike the element buffer, this binding is not part of the vertex array and has to be made
  // again.
  glBindBuffer(GL_ARRAY_BUFFER, resource->vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GlVertex)),
               vertices.data(), usage);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
               usage);
  glBindVertexArray(0);
  // Meshes are never made const; the draw list only lends them out that way.
  const_cast<engine::Mesh&>(mesh).ReleaseCpuCopy();
  return resource;
}

}  // namespace engine::gl

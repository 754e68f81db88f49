// GL renderer start-up and teardown: programs, buffers and the frame targets.
#include "engine/render/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/GlShaders.h"
#include "engine/render/RenderView.h"

namespace engine {
namespace {

// Compiles the shader programs, generates the sky's geometry and cloud texture, and manages the
// offscreen targets a frame is drawn into. Create checks the context version and runs Init, which
// builds programs before it looks up their uniform locations and makes the vertex arrays and
// buffers. When Init fails, the half-built renderer is destroyed, so the destructor has to cope
// with handles that are still zero. EnsureTarget calls ReleaseTarget before rebuilding, and the
// stored sample count tells both which kind of object the colour handle names. ReadPixels copies
// out of frame_ once that target exists.
static_assert(sizeof(Vertex2D) == 8 * sizeof(float), "Vertex2D is uploaded as it is");
// Nine floats match the 3 + 2 + 4 layout given to SetupInterleaved in Init. A new member or
// padding would shift the attributes, so the layout there and this check must change together.
static_assert(sizeof(WorldQuadVertex) == 9 * sizeof(float), "WorldQuadVertex is uploaded as it is");

// Describes one interleaved buffer to a vertex array. A pair's position in the list is its
// attribute location, and its values are the component count and the offset in floats. For {3, 0},
// {2, 3}, {4, 5}, locations 0, 1 and 2 start at bytes 0, 12 and 20. The buffer may still be empty,
// as storage can be allocated later under the same name.
void SetupInterleaved(GLuint vao, GLuint vbo,
                      const std::initializer_list<std::pair<int, int>>& layout, GLsizei stride) {
  glBindVertexArray(vao);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  GLuint index = 0;
  for (const auto& [components, offsetFloats] : layout) {
    glEnableVertexAttribArray(index);
    // The vertex array records the buffer bound to GL_ARRAY_BUFFER at this call, so vbo has to be
    // bound first. Drawing later needs only the vertex array.
    glVertexAttribPointer(
        index, components, GL_FLOAT, GL_FALSE, stride,
        reinterpret_cast<const void*>(static_cast<std::size_t>(offsetFloats) * sizeof(float)));
    ++index;
  }
  glBindVertexArray(0);
}

}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::Create() {
  // epoxy packs the version as major * 10 + minor: a 3.1 context gives 31, fails the test and is
  // logged as "3.1".
  if (epoxy_gl_version() < 33) {
    Debug::LogError("OpenGL 3.3 is needed; the context offers " +
                    std::to_string(epoxy_gl_version() / 10) + "." +
                    std::to_string(epoxy_gl_version() % 10));
    return nullptr;
  }
  // The constructor is private, which std::make_unique could not reach, hence the plain new.
  std::unique_ptr<GlRenderer> renderer(new GlRenderer());
  std::string error;
  if (!renderer->Init(error)) {
    Debug::LogError("GL renderer could not start: " + error);
    return nullptr;
  }
  return renderer;
}

// Returns false with a reason in `error` at the first required step that fails. Handles made up to
// then stay in the members for the destructor to free.
bool GlRenderer::Init(std::string& error) {
  const auto* device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // glGetString can return null, and a std::string must not be built from a null pointer.
  device_ = device ? device : "unknown";
  // The framebuffer bound at this moment is remembered as the window's, because a windowing
  // toolkit may draw into one other than 0. The caller must have it bound before Create.
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &windowFbo_);
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples_);

  // Both variants come from the same source and differ in the SHADOWS define, so the index into
  // meshVariants_ equals that define's value.
  for (int shadows = 0; shadows < 2; ++shadows) {
    MeshProgram& m = meshVariants_[shadows];
    m.id = gl::BuildProgram(gl::kMeshVertex, gl::kMeshFragment, "mesh", error,
                            "#define SHADOWS " + std::to_string(shadows) + "\n");
    if (!m.id) return false;
  }
  depth_.id = gl::BuildProgram(gl::kDepthVertex, gl::kDepthFragment, "depth", error);
  if (!depth_.id) return false;
  sky_.id = gl::BuildProgram(gl::kSkyVertex, gl::kSkyFragment, "sky", error);
  if (!sky_.id) return false;
  quad_.id = gl::BuildProgram(gl::kQuadVertex, gl::kQuadFragment, "quad", error);
  if (!quad_.id) return false;
  overlay_.id = gl::BuildProgram(gl::kOverlayVertex, gl::kOverlayFragment, "overlay", error);
  if (!overlay_.id) return false;
  present_ = gl::BuildProgram(gl::kFullScreenVertex, gl::kPresentFragment, "present", error);
  if (!present_) return false;
  glUseProgram(present_);
  glUniform1i(glGetUniformLocation(present_, "uFrame"), 0);
  glGenVertexArrays(1, &presentVao_);
  // Smoothing is optional: its failure text goes into a separate string and ends as a warning,
  // leaving `error` untouched and start-up running.
  std::string smoothingError;
  edgeSmoothing_ = GlEdgeSmoothing::Create(smoothingError);
  if (!edgeSmoothing_) Debug::LogWarning("GL edge smoothing unavailable: " + smoothingError);

  auto at = [](GLuint program, const char* name) { return glGetUniformLocation(program, name); };
  // Locations belong to one linked program, so each variant needs its own lookup. A uniform the
  // compiler dropped gives -1, which glUniform calls silently ignore, so a variant that lacks one
  // needs no special case.
  for (MeshProgram& m : meshVariants_) {
    m.viewProj = at(m.id, "uViewProj"), m.mode = at(m.id, "uMode");
    m.hasMainTex = at(m.id, "uHasMainTex");
    m.color = at(m.id, "uColor"), m.emission = at(m.id, "uEmission");
    m.mainTex = at(m.id, "uMainTex"), m.mainST = at(m.id, "uMainST");
    m.decalTex = at(m.id, "uDecalTex"), m.decalST = at(m.id, "uDecalST");
    m.hasDecal = at(m.id, "uHasDecal"), m.sunDir = at(m.id, "uSunDir");
    m.sunColor = at(m.id, "uSunColor"), m.ambientSky = at(m.id, "uAmbientSky");
    m.ambientGround = at(m.id, "uAmbientGround"), m.pointCount = at(m.id, "uPointCount");
    m.pointPos = at(m.id, "uPointPos"), m.pointColor = at(m.id, "uPointColor");
    m.pointRange = at(m.id, "uPointRange"), m.cameraPos = at(m.id, "uCameraPos");
    m.fogOn = at(m.id, "uFogOn"), m.fogColor = at(m.id, "uFogColor");
    m.fogRange = at(m.id, "uFogRange"), m.cameraForward = at(m.id, "uCameraForward");
    m.shadowCount = at(m.id, "uShadowCount"), m.shadowVP = at(m.id, "uShadowVP");
    m.shadowTexel = at(m.id, "uShadowTexel"), m.shadowMap = at(m.id, "uShadowMap");
    m.shadowSplit = at(m.id, "uShadowSplit"), m.shadowTexelUv = at(m.id, "uShadowTexelUv");
    // glUniform1i writes to the program in use, and the value stays with that program. Setting the
    // texture units once is therefore enough: 0 for the main texture, 1 for the decal, 2 for the
    // shadow map.
    glUseProgram(m.id);
    glUniform1i(m.mainTex, 0);
    glUniform1i(m.decalTex, 1);
    glUniform1i(m.shadowMap, 2);
  }
  depth_.lightViewProj = at(depth_.id, "uLightViewProj");
  SkyProgram& s = sky_;
  s.viewProj = at(s.id, "uViewProj"), s.cameraPos = at(s.id, "uCameraPos");
  s.top = at(s.id, "uTop"), s.horizon = at(s.id, "uHorizon"), s.bottom = at(s.id, "uBottom");
  s.sunDir = at(s.id, "uSunDir"), s.sunColor = at(s.id, "uSunColor");
  s.cloudCover = at(s.id, "uCloudCover"), s.cloudColor = at(s.id, "uCloudColor");
  s.stars = at(s.id, "uStars"), s.noise = at(s.id, "uNoise");
  QuadProgram& q = quad_;
  q.viewProj = at(q.id, "uViewProj"), q.tex = at(q.id, "uTex");
  q.cameraPos = at(q.id, "uCameraPos"), q.fogOn = at(q.id, "uFogOn");
  q.fogRange = at(q.id, "uFogRange");
  overlay_.screen = at(overlay_.id, "uScreen"), overlay_.tex = at(overlay_.id, "uTex");

  glUseProgram(sky_.id);
  glUniform1i(sky_.noise, 0);
  glUseProgram(quad_.id);
  glUniform1i(quad_.tex, 0);
  glUseProgram(overlay_.id);
  glUniform1i(overlay_.tex, 0);
  glUseProgram(0);

  BuildSkyDome();
  BuildCloudNoise();
  glGenVertexArrays(1, &quadVao_);
  glGenBuffers(1, &quadVbo_);
  // Position, two floats, then four floats, with a stride of 36 bytes.
  SetupInterleaved(quadVao_, quadVbo_, {{3, 0}, {2, 3}, {4, 5}},
                   static_cast<GLsizei>(sizeof(WorldQuadVertex)));
  glGenVertexArrays(1, &overlayVao_);
  glGenBuffers(1, &overlayVbo_);
  // Everything here starts at bytes 0, 8 and 16 of a 32-byte vertex.
  SetupInterleaved(overlayVao_, overlayVbo_, {{2, 0}, {2, 2}, {4, 4}},
                   static_cast<GLsizei>(sizeof(Vertex2D)));
  glGenBuffers(1, &instanceVbo_);
  glGenQueries(1, &shadowQuery_);
  cache_ = std::make_unique<gl::ResourceCache>();
  // GL keeps an error flag set until it is read, so one check at the end catches failures from the
  // calls above without testing each.
  if (glGetError() != GL_NO_ERROR) {
    error = "GL reported an error while setting up";
    return false;
  }
  return true;
}

// Needs the context current, like the other GL calls. It also runs after a failed Init; the array
// deletes need no guards because GL ignores zero names.
GlRenderer::~GlRenderer() {
  cache_.reset();
  edgeSmoothing_.reset();
  ReleaseTarget(frame_);
  ReleaseTarget(scaled_);
  ReleaseTarget(msaa_);
  ReleaseShadowTarget();
  if (cloudNoise_) glDeleteTextures(1, &cloudNoise_);
  if (shadowQuery_) glDeleteQueries(1, &shadowQuery_);
  if (instanceVbo_) glDeleteBuffers(1, &instanceVbo_);
  const GLuint vaos[4] = {skyVao_, quadVao_, overlayVao_, presentVao_};
  glDeleteVertexArrays(4, vaos);
  const GLuint buffers[4] = {skyVbo_, skyIbo_, quadVbo_, overlayVbo_};
  glDeleteBuffers(4, buffers);
  for (GLuint program : {meshVariants_[0].id, meshVariants_[1].id, depth_.id, sky_.id, quad_.id,
                         overlay_.id, present_}) {
    if (program) glDeleteProgram(program);
  }
}

// Builds a sphere of radius 1 with y up, as 35 rings of 97 vertices, joined by 34 * 96 quads of
// two triangles, which makes 19584 indices.
void GlRenderer::BuildSkyDome() {
  // Fine enough for the clouds worked out at its vertices: a few degrees a step above the
  // horizon, coarse below it where only the gradient shows.
  constexpr float kElevations[] = {-90, -40, -15, -6, -2, 0,  1,  2,  3,  4,  5,  6,
                                   7,   8,   9,   10, 12, 14, 16, 18, 21, 24, 27, 30,
                                   34,  38,  42,  47, 52, 58, 64, 70, 76, 83, 90};
  constexpr int kRings = static_cast<int>(sizeof(kElevations) / sizeof(kElevations[0]));
  constexpr int kSegments = 96;
  std::vector<float> vertices;
  for (float elevation : kElevations) {
    const float e = elevation * 3.14159265f / 180.0f;
    // The inclusive bound repeats the first vertex at the end of each ring, so the last quad can
    // use i + 1 without wrapping.
    for (int i = 0; i <= kSegments; ++i) {
      const float a = 2.0f * 3.14159265f * static_cast<float>(i) / kSegments;
      vertices.insert(vertices.end(),
                      {std::cos(e) * std::cos(a), std::sin(e), std::cos(e) * std::sin(a)});
    }
  }
  std::vector<GLuint> indices;
  for (int r = 0; r + 1 < kRings; ++r) {
    for (int i = 0; i < kSegments; ++i) {
      // `b` lies directly above `a` on the next ring. For r = 1, i = 0, a is 97 and b is 194,
      // giving triangles 97, 194, 98 and 98, 194, 195.
      const auto a = static_cast<GLuint>(r * (kSegments + 1) + i), b = a + kSegments + 1;
      indices.insert(indices.end(), {a, b, a + 1, a + 1, b, b + 1});
    }
  }
  skyIndexCount_ = static_cast<GLsizei>(indices.size());
  glGenVertexArrays(1, &skyVao_);
  glGenBuffers(1, &skyVbo_);
  glGenBuffers(1, &skyIbo_);
  glBindVertexArray(skyVao_);
  glBindBuffer(GL_ARRAY_BUFFER, skyVbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
               vertices.data(), GL_STATIC_DRAW);
  // The index buffer binding is part of the vertex array's state, so it must happen while skyVao_
  // is bound and must not be undone before that is unbound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, skyIbo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
               indices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
  glBindVertexArray(0);
}

void GlRenderer::BuildCloudNoise() {
  // Smoothed random values on a coarse lattice that wraps, so the texture tiles; the sky reads
  // two octaves of it instead of hashing per pixel.
  constexpr int kSize = 128, kCell = 8, kLattice = kSize / kCell;
  std::vector<float> lattice(kLattice * kLattice);
  // A fixed seed and unsigned arithmetic that wraps at 32 bits give the same texture on every run.
  std::uint32_t state = 0x9e3779b9u;
  for (float& v : lattice) {
    state = state * 1664525u + 1013904223u;
    // Dropping the low 8 bits leaves 24, which a float holds exactly, so the result is at least 0
    // and below 1.
    v = static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  }
  // The modulo makes the lattice wrap: texel x = 127 lies in cell 15, and its right neighbour 16
  // reads column 0.
  const auto value = [&](int x, int y) {
    return lattice[static_cast<std::size_t>((y % kLattice) * kLattice + (x % kLattice))];
  };
  std::vector<std::uint8_t> texels(kSize * kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const int cx = x / kCell, cy = y / kCell;
      float fx = static_cast<float>(x % kCell) / kCell, fy = static_cast<float>(y % kCell) / kCell;
      // Eases the fraction so the slope is zero at both cell edges, which hides creases along the
      // lattice. A quarter of the way in, 0.25 becomes 0.15625, while 0.5 stays 0.5.
      fx = fx * fx * (3.0f - 2.0f * fx);
      fy = fy * fy * (3.0f - 2.0f * fy);
      const float top = value(cx, cy) + (value(cx + 1, cy) - value(cx, cy)) * fx;
      const float bottom = value(cx, cy + 1) + (value(cx + 1, cy + 1) - value(cx, cy + 1)) * fx;
      // Blends the two eased rows vertically. Inputs within 0 to 1 keep the rounded result within
      // 0 to 255, so the cast cannot overflow.
      texels[static_cast<std::size_t>(y * kSize + x)] =
          static_cast<std::uint8_t>(std::lround((top + (bottom - top) * fy) * 255.0f));
    }
  }
  glGenTextures(1, &cloudNoise_);
  glBindTexture(GL_TEXTURE_2D, cloudNoise_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, texels.data());
  // The default minification filter expects mipmaps; with just level 0 uploaded, the texture would
  // be incomplete without this.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glBindTexture(GL_TEXTURE_2D, 0);
}

// Resetting the struct at the end clears the handles, so releasing twice is harmless and
// EnsureTarget starts from zeros.
void GlRenderer::ReleaseTarget(Target& t) {
  if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
  // The same field holds a texture name or a renderbuffer name, and `samples` alone tells which,
  // so it must not change before the old colour object is deleted.
  if (t.color && t.samples == 0) glDeleteTextures(1, &t.color);
  if (t.color && t.samples != 0) glDeleteRenderbuffers(1, &t.color);
  if (t.depth) glDeleteRenderbuffers(1, &t.depth);
  t = Target{};
}

// Keeps the target when size, sample count and presence of depth all match, otherwise rebuilds it
// and loses its contents. A rebuild leaves the new framebuffer bound while an early return binds
// nothing, so callers must not rely on the binding.
void GlRenderer::EnsureTarget(Target& t, int width, int height, int samples, bool depth) {
  if (t.fbo && t.width == width && t.height == height && t.samples == samples &&
      (t.depth != 0) == depth) {
    return;
  }
  ReleaseTarget(t);
  t.width = width, t.height = height, t.samples = samples;
  glGenFramebuffers(1, &t.fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
  if (samples == 0) {
    // A texture, so the finished frame can be drawn into the window (see Present).
    glGenTextures(1, &t.color);
    glBindTexture(GL_TEXTURE_2D, t.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
  } else {
    glGenRenderbuffers(1, &t.color);
    glBindRenderbuffer(GL_RENDERBUFFER, t.color);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t.color);
  }
  if (depth) {
    glGenRenderbuffers(1, &t.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    // A sample count of 0 gives ordinary single-sampled storage, so one call serves both kinds. It
    // must match the colour attachment's count for the framebuffer to be complete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              t.depth);
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Debug::LogError("GL frame target " + std::to_string(width) + " x " + std::to_string(height) +
                    " with " + std::to_string(samples) + " samples is incomplete");
  }
}

// Returns the capture as constructed when no frame target exists yet. Otherwise the pixels are
// RGBA, four bytes each, with the bottom row first as GL delivers them.
FrameCapture GlRenderer::ReadPixels() {
  FrameCapture capture;
  if (!frame_.fbo) return capture;
  capture.width = frame_.width;
  capture.height = frame_.height;
  // Widening the width first keeps the product out of int arithmetic; 1280 x 720 needs 3686400
  // bytes.
  capture.rgba.resize(static_cast<std::size_t>(capture.width) * capture.height * 4);
  GLint previous = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_.fbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, capture.width, capture.height, GL_RGBA, GL_UNSIGNED_BYTE, capture.rgba.data());
  // Puts back the caller's read framebuffer, so a capture does not redirect later reads or blits.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
  return capture;
}

}  // namespace engine

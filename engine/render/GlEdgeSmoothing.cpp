/*
 * Smooths a finished picture by copying it into a texture and redrawing it over itself through a
 * shader that blends along edges. Create builds the program once; Apply has EnsureCopy provide a
 * copy of the right size, fills it from the target, then draws from the copy back into the target.
 * The copy is needed because a shader may not sample the texture it is drawing into. The GL names
 * belong to the pass, and zero means not made yet.
 */
#include "engine/render/GlEdgeSmoothing.h"

#include "engine/render/GlShaders.h"

namespace engine {
namespace {

// Edges are found by brightness against the four neighbours, read without filtering (the
// cheap fetch on a software rasteriser); flat areas leave after those five. On an edge its
// direction comes from the diagonal neighbours, and the pixel takes the mean of filtered samples
// along it: two near ones, or four when they stay within the local range (farther samples that
// overshoot it have crossed another edge).
const char* const kFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uFrame;
uniform vec2 uTexel;
out vec4 fragColor;

float Brightness(vec3 c) {
  return dot(c, vec3(0.299, 0.587, 0.114));
}
float Pixel(ivec2 p) {
  return Brightness(texelFetch(uFrame, p, 0).rgb);
}
vec3 At(vec2 uv) {
  return textureLod(uFrame, uv, 0.0).rgb;
}

void main() {
  ivec2 p = ivec2(gl_FragCoord.xy);
  ivec2 top = textureSize(uFrame, 0) - 1;
  vec3 centre = texelFetch(uFrame, p, 0).rgb;
  float m = Brightness(centre);
  float n = Pixel(min(p + ivec2(0, 1), top));
  float s = Pixel(max(p - ivec2(0, 1), ivec2(0)));
  float e = Pixel(min(p + ivec2(1, 0), top));
  float w = Pixel(max(p - ivec2(1, 0), ivec2(0)));
  float low = min(m, min(min(n, s), min(e, w)));
  float high = max(m, max(max(n, s), max(e, w)));
  if (high - low < max(0.05, high * 0.15)) {
    fragColor = vec4(centre, 1.0);
    return;
  }
  ivec2 q = clamp(p, ivec2(1), top - 1);
  float nw = Pixel(q + ivec2(-1, 1));
  float ne = Pixel(q + ivec2(1, 1));
  float sw = Pixel(q + ivec2(-1, -1));
  float se = Pixel(q + ivec2(1, -1));
  vec2 along = vec2((sw + se) - (nw + ne), (nw + sw) - (ne + se));
  float damp = max((nw + ne + sw + se) * 0.03, 1.0 / 128.0);
  along *= 1.0 / (min(abs(along.x), abs(along.y)) + damp);
  along = clamp(along, vec2(-6.0), vec2(6.0)) * uTexel;
  vec3 near = 0.5 * (At(vUv - along / 6.0) + At(vUv + along / 6.0));
  vec3 wide = 0.5 * near + 0.25 * (At(vUv - along * 0.5) + At(vUv + along * 0.5));
  float b = Brightness(wide);
  fragColor = vec4(b < low || b > high ? near : wide, 1.0);
}
)";

}  // namespace

std::unique_ptr<GlEdgeSmoothing> GlEdgeSmoothing::Create(std::string& error) {
  std::unique_ptr<GlEdgeSmoothing> pass(new GlEdgeSmoothing());
  pass->program_ = gl::BuildProgram(gl::kFullScreenVertex, kFragment, "edge smoothing", error);
  if (!pass->program_) return nullptr;
  pass->texelSize_ = glGetUniformLocation(pass->program_, "uTexel");
  glUseProgram(pass->program_);
  // A sampler's unit stays with its program, so setting it once is enough; Apply binds the copy to
  // the same unit 0.
  glUniform1i(glGetUniformLocation(pass->program_, "uFrame"), 0);
  glUseProgram(0);
  // A core profile refuses to draw without a vertex array bound, even though this one has no
  // attributes enabled.
  glGenVertexArrays(1, &pass->vao_);
  return pass;
}

GlEdgeSmoothing::~GlEdgeSmoothing() {
  // The copy is first made by Apply, so a pass that never ran has neither of these two.
  if (copyFbo_) glDeleteFramebuffers(1, &copyFbo_);
  if (copyTexture_) glDeleteTextures(1, &copyTexture_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (program_) glDeleteProgram(program_);
}

void GlEdgeSmoothing::EnsureCopy(int width, int height) {
  // copyFbo_ is created last, so a non-zero value means the texture exists too.
  if (copyFbo_ && width == width_ && height == height_) return;
  width_ = width, height_ = height;
  if (!copyTexture_) glGenTextures(1, &copyTexture_);
  glBindTexture(GL_TEXTURE_2D, copyTexture_);
  // Only reserves storage; the contents are undefined until Apply's blit covers the whole texture.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // Linear: the samples along an edge fall between pixels.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Samples reach past the border: the step is at most 6 pixels per axis and half of it, 3, is the
  // farthest offset. The default repeat mode would fetch colours from the opposite side.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
  if (!copyFbo_) glGenFramebuffers(1, &copyFbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, copyFbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copyTexture_, 0);
}

// Leaves `target` bound, with scissor, depth test, culling and blending off; callers set what they
// need again.
void GlEdgeSmoothing::Apply(GLuint target, int width, int height) {
  // Keeps the texel size below from dividing by zero.
  if (width <= 0 || height <= 0) return;
  EnsureCopy(width, height);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, target);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, copyFbo_);
  // The scissor test clips blits as well, so it must already be off here; GlRenderer::DrawView
  // ends by disabling it.
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDepthMask(GL_FALSE);
  glUseProgram(program_);
  // One pixel in texture coordinates, about 0.00078 by 0.00139 at 1280 x 720; the shader scales
  // its pixel steps by it.
  glUniform2f(texelSize_, 1.0f / static_cast<float>(width), 1.0f / static_cast<float>(height));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, copyTexture_);
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  // glClear obeys the depth mask, so leaving it off would stop later depth clears.
  glDepthMask(GL_TRUE);
}

}  // namespace engine

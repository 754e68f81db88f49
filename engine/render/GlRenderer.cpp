/*
 * Draws a frame into offscreen targets and puts the result in the window's framebuffer at the end.
 * BeginFrame picks the targets from the resolution scale and sample count, DrawView renders each
 * camera into the views' target, and FinishViews, run once by the first overlay or by EndFrame,
 * brings that picture to its final size. Overlays go on top, then EndFrame resolves what is still
 * multisampled and presents it. Views must therefore come before the first overlay. Outside
 * BeginFrame and EndFrame, the drawing calls return at once.
 */
#include "engine/render/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/render/DrawList2D.h"
#include "engine/render/GlShaders.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderView.h"

namespace engine {
namespace {

// These numbers go to the mesh program's mode uniform and must agree with its shader. Skybox
// shares 1 with Unlit, and a value outside the enum is treated as Lit.
int ModeOf(ShaderKind kind) {
  switch (kind) {
    case ShaderKind::Lit:
      return 0;
    case ShaderKind::Unlit:
      return 1;
    case ShaderKind::VertexColorTransparent:
      return 2;
    case ShaderKind::Emissive:
      return 3;
    case ShaderKind::Additive:
      return 4;
    case ShaderKind::Transparent:
      return 5;
    case ShaderKind::Skybox:
      return 1;
  }
  return 0;
}

void Uniform3(GLint location, const Color& c) {
  glUniform3f(location, c.r, c.g, c.b);
}
void Uniform3(GLint location, const Vector3& v) {
  glUniform3f(location, v.x, v.y, v.z);
}

// For example, source alpha 0.25 over a frame alpha of 1 gives 0.25 + 0.75 = 1.
void AlphaBlend() {
  // Keeps the frame's alpha at 1 so screenshots stay opaque.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}
// Adds the source colour weighted by its alpha, so it can only brighten; the frame's alpha is left
// as it was.
void AdditiveBlend() {
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
}

}  // namespace

void GlRenderer::BeginFrame(const FrameInfo& frame) {
  info_ = frame;
  // At least one pixel, so an empty window neither asks for zero-sized targets nor makes DrawView
  // divide by zero.
  info_.width = std::max(1, frame.width);
  info_.height = std::max(1, frame.height);
  cache_->FlushDeletes();
  ReadShadowTimer();
  drawCalls_ = 0;
  // Limited to 0.1..1, so views are never drawn larger than the frame: 1280 x 720 at 0.75 becomes
  // 960 x 540.
  const float scale = std::clamp(frame.resolutionScale, 0.1f, 1.0f);
  viewWidth_ = std::max(1, static_cast<int>(std::lround(static_cast<float>(info_.width) * scale)));
  viewHeight_ =
      std::max(1, static_cast<int>(std::lround(static_cast<float>(info_.height) * scale)));
  // Compares the rounded sizes: a scale of 0.9999 at 1280 x 720 rounds back to the full size and
  // needs no extra target.
  const bool scaled = viewWidth_ != info_.width || viewHeight_ != info_.height;
  // Both 0 and 1 mean no multisampling; a request above maxSamples_ is lowered to it.
  const int samples = std::clamp(frame.msaaSamples, 0, maxSamples_);
  const bool multisampled = samples > 1;
  // Only the target the views are drawn into needs depth; the others take resolved pictures
  // and the overlay (3.7 MB a target at 1280 x 720).
  EnsureTarget(frame_, info_.width, info_.height, 0, !scaled && !multisampled);
  // viewsTarget, FinishViews and EndFrame tell the path in use from which fbo is non-zero, so a
  // target this frame does not need has to be released.
  if (scaled) {
    EnsureTarget(scaled_, viewWidth_, viewHeight_, 0, !multisampled);
  } else {
    ReleaseTarget(scaled_);
  }
  if (multisampled) {
    EnsureTarget(msaa_, viewWidth_, viewHeight_, samples, true);
  } else {
    ReleaseTarget(msaa_);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, viewsTarget());
  viewsPending_ = true;
  viewsDrawn_ = false;
  edgesSmoothed_ = false;
  glViewport(0, 0, viewWidth_, viewHeight_);
  // glClear is limited by the scissor and the write masks, so these are reset before it.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  inFrame_ = true;
}

void GlRenderer::DrawView(const RenderView& view) {
  if (!inFrame_) return;
  // The view's rectangle in the views' target, which may be smaller than the frame.
  const float sx = static_cast<float>(viewWidth_) / static_cast<float>(info_.width);
  const float sy = static_cast<float>(viewHeight_) / static_cast<float>(info_.height);
  const Rect& r = view.pixelRect;
  // The low edge rounds down and the high edge up, so neighbouring views leave no gap. At scale
  // 0.75, x 10 with width 101 runs from 7.5 to 83.25 and becomes 7 to 84, a width of 77.
  const int x = static_cast<int>(std::floor(r.x * sx)), y = static_cast<int>(std::floor(r.y * sy));
  const int w = static_cast<int>(std::ceil((r.x + r.width) * sx)) - x;
  const int h = static_cast<int>(std::ceil((r.y + r.height) * sy)) - y;
  if (r.width < 1.0f || r.height < 1.0f || w <= 0 || h <= 0) return;
  viewsDrawn_ = true;  // a frame without a view (the one before the first scene) is not smoothed
  DrawShadows(view);
  // Chosen before glUseProgram because mesh_ also carries the uniform locations that
  // SetViewUniforms and DrawItems write to. The test matches the cascade count sent by
  // SetViewUniforms.
  mesh_ = meshVariants_[shadowTexture_ && view.shadows.count > 0 ? 1 : 0];
  glBindFramebuffer(GL_FRAMEBUFFER, viewsTarget());
  glViewport(x, y, w, h);
  // glClear ignores the viewport; without the scissor one camera's clear would wipe the views
  // beside it.
  glEnable(GL_SCISSOR_TEST);
  glScissor(x, y, w, h);
  switch (view.clearFlags) {
    case CameraClearFlags::SolidColor:
      glClearColor(view.background.r, view.background.g, view.background.b, 1.0f);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClearFlags::Skybox:  // the sky fills what the opaque pass leaves
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClearFlags::Depth:
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClearFlags::Nothing:
      break;
  }
  glEnable(GL_DEPTH_TEST);
  // The sky lies exactly at the far plane, equal to the cleared depth, so a strict less-than test
  // would reject it.
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glUseProgram(mesh_.id);
  SetViewUniforms(view);
  DrawItems(view, false);
  // After the solid items, so covered sky is not shaded, and before the see-through ones, which
  // need it behind them to blend with.
  if (view.clearFlags == CameraClearFlags::Skybox) DrawSky(view);
  glEnable(GL_BLEND);
  // Blended surfaces still test against solid depth but do not write their own, so they cannot
  // hide one another.
  glDepthMask(GL_FALSE);
  DrawItems(view, true);
  DrawQuads(view);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}

void GlRenderer::DrawSky(const RenderView& view) {
  // At the far plane with the depth test on: only pixels nothing covered are shaded.
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glUseProgram(sky_.id);
  glUniformMatrix4fv(sky_.viewProj, 1, GL_FALSE, view.viewProjection.data());
  Uniform3(sky_.cameraPos, view.cameraPosition);
  Uniform3(sky_.top, view.skyTop);
  Uniform3(sky_.horizon, view.skyHorizon);
  Uniform3(sky_.bottom, view.skyBottom);
  Uniform3(sky_.sunDir, view.sunDirection);
  Uniform3(sky_.sunColor, view.sunColor);
  glUniform1f(sky_.cloudCover, view.cloudCover);
  Uniform3(sky_.cloudColor, view.cloudColor);
  glUniform1f(sky_.stars, view.stars);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, cloudNoise_);
  glBindVertexArray(skyVao_);
  glDrawElements(GL_TRIANGLES, skyIndexCount_, GL_UNSIGNED_INT, nullptr);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  // DrawItems selects no program itself; without this the see-through pass would send its uniforms
  // to the sky program.
  glUseProgram(mesh_.id);
  glFrontFace(GL_CW);
}

// Writes to the program in use, so mesh_ must be bound first.
void GlRenderer::SetViewUniforms(const RenderView& view) {
  const MeshProgram& m = mesh_;
  glUniformMatrix4fv(m.viewProj, 1, GL_FALSE, view.viewProjection.data());
  Uniform3(m.sunDir, view.sunDirection);
  // The sun and sky together stay near 1 on a lit face, so colours keep their chosen value.
  Uniform3(m.sunColor, view.sunColor * 0.62f);
  Uniform3(m.ambientSky, view.ambientSky * 0.78f);
  Uniform3(m.ambientGround, view.ambientGround * 0.9f);
  // The shader has four light slots; from a list of six, the first four are sent and the rest
  // ignored.
  const int count = std::min<int>(4, static_cast<int>(view.pointLights.size()));
  glUniform1i(m.pointCount, count);
  // Zero-filled because all four slots are uploaded whatever the count.
  float positions[12] = {}, colors[12] = {}, ranges[4] = {};
  for (int i = 0; i < count; ++i) {
    const PointLightData& p = view.pointLights[static_cast<std::size_t>(i)];
    positions[i * 3] = p.position.x, positions[i * 3 + 1] = p.position.y;
    positions[i * 3 + 2] = p.position.z;
    colors[i * 3] = p.color.r, colors[i * 3 + 1] = p.color.g, colors[i * 3 + 2] = p.color.b;
    ranges[i] = p.range;
  }
  glUniform3fv(m.pointPos, 4, positions);
  glUniform3fv(m.pointColor, 4, colors);
  glUniform1fv(m.pointRange, 4, ranges);
  Uniform3(m.cameraPos, view.cameraPosition);
  // The third row of the world-to-view matrix is the view's z axis in world space, which points
  // forward here.
  Uniform3(m.cameraForward, Vector3{view.view(2, 0), view.view(2, 1), view.view(2, 2)});
  glUniform1i(m.fogOn, view.fog ? 1 : 0);
  Uniform3(m.fogColor, view.fogColor);
  glUniform2f(m.fogRange, view.fogStart, view.fogEnd);

  const ShadowSetup& shadows = view.shadows;
  // Without a shadow texture the count is 0 whatever the view asks for. The arrays below hold two
  // cascades (32 floats are two matrices), so shadows.count must not exceed 2.
  const int cascades = shadowTexture_ ? shadows.count : 0;
  glUniform1i(m.shadowCount, cascades);
  if (cascades > 0) {
    float matrices[32] = {}, texels[2] = {}, splits[2] = {};
    for (int i = 0; i < cascades; ++i) {
      const ShadowCascade& c = shadows.cascades[static_cast<std::size_t>(i)];
      std::copy(c.viewProjection.data(), c.viewProjection.data() + 16, matrices + i * 16);
      texels[i] = c.texelSize;
      splits[i] = c.splitFar;
    }
    glUniformMatrix4fv(m.shadowVP, 2, GL_FALSE, matrices);
    glUniform1fv(m.shadowTexel, 2, texels);
    glUniform2f(m.shadowSplit, splits[0], splits[1]);
    glUniform2f(m.shadowTexelUv, 1.0f / static_cast<float>(shadowWidth_),
                1.0f / static_cast<float>(shadowHeight_));
  }
  // Unit 2 is kept for shadows, as DrawItems uses 0 for the main texture and 1 for the decal. Unit
  // 0 is made active again for the code that follows.
  glActiveTexture(GL_TEXTURE2);
  glBindTexture(GL_TEXTURE_2D, cascades > 0 ? shadowTexture_ : 0);
  glActiveTexture(GL_TEXTURE0);
}

// Sorts items into batches and uploads their matrices batch by batch. Grouped, items A B A give A
// with first instance 0 and count 2, then B with first instance 2 and count 1; ungrouped, they
// give three batches of one. The result points into `items` and shares storage and the instance
// buffer with the next call, so it must be drawn before that.
std::vector<GlRenderer::Batch>& GlRenderer::Batches(const std::vector<DrawItem>& items,
                                                    bool group) {
  batches_.clear();
  members_.clear();
  batchIndex_.clear();
  // Items of one batch share mesh, submesh, material and handedness; a batch starts where its
  // first item stood, so the opaque pass stays roughly front to back.
  for (const DrawItem& item : items) {
    std::size_t index = batches_.size();
    if (group) {
      // Handedness is part of the key because the front-face winding is one state for a whole
      // draw, so mirrored and plain copies cannot share it.
      const BatchKey key{item.mesh, item.material, item.submesh, item.model.determinant() < 0.0f};
      // try_emplace keeps the existing index for a known key and stores the next free one for a
      // new key. An index equal to batches_.size() therefore means a new batch, which is also the
      // ungrouped case.
      index = batchIndex_.try_emplace(key, batches_.size()).first->second;
    }
    if (index == batches_.size()) {
      batches_.push_back({&item, 0, 0});
      members_.emplace_back();
    }
    members_[index].push_back(&item);
  }
  instanceData_.clear();
  for (std::size_t b = 0; b < batches_.size(); ++b) {
    // Sixteen floats make one matrix, so this counts matrices, not floats.
    batches_[b].firstInstance = static_cast<std::uint32_t>(instanceData_.size() / 16);
    batches_[b].count = static_cast<std::uint32_t>(members_[b].size());
    for (const DrawItem* item : members_[b]) {
      instanceData_.insert(instanceData_.end(), item->model.data(), item->model.data() + 16);
    }
  }
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData_.size() * sizeof(float)),
               instanceData_.data(), GL_STREAM_DRAW);
  return batches_;
}

// Draws nothing, and counts nothing, when the mesh has no GPU resource, the submesh number is past
// the last one, or the submesh is empty.
void GlRenderer::DrawBatch(const Batch& batch) {
  const DrawItem& item = *batch.item;
  const gl::MeshResource* gpu = cache_->Mesh(*item.mesh);
  if (!gpu || item.submesh >= static_cast<int>(gpu->submeshes.size())) return;
  const auto range = gpu->submeshes[static_cast<std::size_t>(item.submesh)];
  if (range.count == 0) return;
  glBindVertexArray(gpu->vao);
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  // OpenGL 3.3 has no base-instance draw, so the batch's start goes into the attribute pointers:
  // first instance 3 begins at byte 3 * 16 * 4 = 192.
  const std::size_t offset = static_cast<std::size_t>(batch.firstInstance) * 16 * sizeof(float);
  // A matrix attribute fills four vec4 locations, here 4 to 7, and the divisor of 1 moves to the
  // next matrix per instance instead of per vertex. The pointers are stored in the mesh's vertex
  // array, so they are set again for each batch.
  for (GLuint column = 0; column < 4; ++column) {
    glEnableVertexAttribArray(4 + column);
    glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, 16 * sizeof(float),
                          reinterpret_cast<const void*>(offset + column * 4 * sizeof(float)));
    glVertexAttribDivisor(4 + column, 1);
  }
  glDrawElementsInstanced(
      GL_TRIANGLES, static_cast<GLsizei>(range.count), GL_UNSIGNED_INT,
      reinterpret_cast<const void*>(static_cast<std::size_t>(range.first) * sizeof(std::uint32_t)),
      static_cast<GLsizei>(batch.count));
  ++drawCalls_;
}

void GlRenderer::DrawItems(const RenderView& view, bool transparent) {
  const auto& items = transparent ? view.transparent : view.opaque;
  if (items.empty()) return;
  const MeshProgram& m = mesh_;
  const Material* bound = nullptr;
  // -1 matches neither choice, so the first batch sets culling whatever the pass before left.
  int cull = -1;         // 1 culling back faces, 0 both sides drawn
  GLenum front = GL_CW;  // left-handed: clockwise faces are fronts
  glFrontFace(front);
  // See-through items keep their back-to-front order; solid ones group.
  for (const Batch& batch : Batches(items, instancing_ && !transparent)) {
    // One item can speak for the batch, since its members share material and handedness.
    const DrawItem& item = *batch.item;
    const Material& mat = *item.material;
    // Compared by address: batches using M1, M1, M2 send material uniforms twice, not three times.
    if (&mat != bound) {
      bound = &mat;
      glUniform1i(m.mode, ModeOf(mat.shader()));
      const Color c = mat.color();
      glUniform4f(m.color, c.r, c.g, c.b, c.a);
      Uniform3(m.emission, mat.GetColor("_EmissionColor"));
      glActiveTexture(GL_TEXTURE0);
      const Texture* main = mat.FindTexture("_MainTex");
      glUniform1i(m.hasMainTex, main ? 1 : 0);
      cache_->Texture(main);
      const Vector2 scale = mat.GetTextureScale("_MainTex"),
                    offset = mat.GetTextureOffset("_MainTex");
      glUniform4f(m.mainST, scale.x, scale.y, offset.x, offset.y);
      const Texture* decal = mat.FindTexture("_1Decal");
      glUniform1i(m.hasDecal, decal ? 1 : 0);
      glActiveTexture(GL_TEXTURE1);
      cache_->Texture(decal);
      const Vector2 ds = mat.GetTextureScale("_1Decal"), dofs = mat.GetTextureOffset("_1Decal");
      glUniform4f(m.decalST, ds.x, ds.y, dofs.x, dofs.y);
      glActiveTexture(GL_TEXTURE0);
      // The solid pass runs with blending disabled, so a blend function would have no effect
      // there.
      if (transparent) {
        if (mat.shader() == ShaderKind::Additive)
          AdditiveBlend();
        else
          AlphaBlend();
      }
    }
    // State changes only when they change: every one costs llvmpipe a revalidation.
    const int wantCull = mat.doubleSided() ? 0 : 1;
    if (wantCull != cull) {
      cull = wantCull;
      if (cull)
        glEnable(GL_CULL_FACE);
      else
        glDisable(GL_CULL_FACE);
    }
    // A scale of (-1, 1, 1) has determinant -1 and reverses the winding; without the switch,
    // culling would remove the faces turned to the camera.
    const GLenum wantFront = item.model.determinant() < 0.0f ? GL_CCW : GL_CW;  // mirrored
    if (wantFront != front) glFrontFace(front = wantFront);
    DrawBatch(batch);
  }
}

// Relies on DrawView having left blending and the depth test on and depth writes off.
void GlRenderer::DrawQuads(const RenderView& view) {
  if (view.quads.empty()) return;
  // Quads are drawn whichever side faces the camera.
  glDisable(GL_CULL_FACE);
  glUseProgram(quad_.id);
  glUniformMatrix4fv(quad_.viewProj, 1, GL_FALSE, view.viewProjection.data());
  Uniform3(quad_.cameraPos, view.cameraPosition);
  glUniform1i(quad_.fogOn, view.fog ? 1 : 0);
  glUniform2f(quad_.fogRange, view.fogStart, view.fogEnd);
  glBindVertexArray(quadVao_);
  glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
  // All batches share this one upload and pick their part by firstVertex.
  glBufferData(GL_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(view.quadVertices.size() * sizeof(WorldQuadVertex)),
               view.quadVertices.data(), GL_STREAM_DRAW);
  glActiveTexture(GL_TEXTURE0);
  for (const WorldQuadBatch& batch : view.quads) {
    if (batch.blend == QuadBlend::Additive)
      AdditiveBlend();
    else
      AlphaBlend();
    cache_->Texture(batch.texture);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.firstVertex),
                 static_cast<GLsizei>(batch.vertexCount));
  }
}

GLuint GlRenderer::viewsTarget() const {
  // Multisampling comes first: with both targets present, views are drawn into msaa_ and
  // FinishViews resolves them into scaled_.
  if (msaa_.fbo) return msaa_.fbo;
  return scaled_.fbo ? scaled_.fbo : frame_.fbo;
}

// Brings the views to where overlays are drawn, once per frame thanks to viewsPending_. At 1280 x
// 720 and scale 0.5 with multisampling, 640 x 360 samples are resolved into scaled_ and then
// stretched into frame_.
void GlRenderer::FinishViews() {
  if (!viewsPending_) return;
  viewsPending_ = false;
  const Target& views = scaled_.fbo ? scaled_ : frame_;
  // Two blits are needed because GL does not allow a multisampled blit to change the size.
  if (scaled_.fbo && msaa_.fbo) {
    // Resolved here, at the views' size; unscaled, EndFrame resolves it with the overlays.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, msaa_.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, scaled_.fbo);
    glBlitFramebuffer(0, 0, viewWidth_, viewHeight_, 0, 0, viewWidth_, viewHeight_,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  // Skipped with multisampling, which has already softened the polygon edges.
  if (viewsDrawn_ && info_.edgeSmoothing && !msaa_.fbo && edgeSmoothing_) {
    // At the views' size: a smaller picture is smoothed for less.
    edgeSmoothing_->Apply(views.fbo, viewWidth_, viewHeight_);
    edgesSmoothed_ = true;
  }
  if (scaled_.fbo) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, scaled_.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frame_.fbo);
    glBlitFramebuffer(0, 0, viewWidth_, viewHeight_, 0, 0, info_.width, info_.height,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, frame_.fbo);
  }
}

void GlRenderer::DrawOverlay(const DrawList2D& list) {
  if (!inFrame_ || list.empty()) return;
  // No target is bound in this method: FinishViews leaves frame_ bound when scaled, and otherwise
  // the views' target stays bound.
  FinishViews();
  glViewport(0, 0, info_.width, info_.height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  AlphaBlend();
  glUseProgram(overlay_.id);
  glUniform2f(overlay_.screen, static_cast<float>(info_.width), static_cast<float>(info_.height));
  glBindVertexArray(overlayVao_);
  glBindBuffer(GL_ARRAY_BUFFER, overlayVbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices().size() * sizeof(Vertex2D)),
               list.vertices().data(), GL_STREAM_DRAW);
  glActiveTexture(GL_TEXTURE0);
  for (const DrawBatch2D& batch : list.batches()) {
    if (batch.clipped) {
      // Rounded outwards so partly covered pixels stay: 10.4 to 20.2 becomes 10 to 21, a width of
      // 11. The max below keeps an inverted clip from passing a negative size, which GL rejects.
      const int x0 = static_cast<int>(std::floor(batch.clip.xMin()));
      const int y0 = static_cast<int>(std::floor(batch.clip.yMin()));
      const int x1 = static_cast<int>(std::ceil(batch.clip.xMax()));
      const int y1 = static_cast<int>(std::ceil(batch.clip.yMax()));
      glEnable(GL_SCISSOR_TEST);
      glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    cache_->Texture(batch.texture);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.firstVertex),
                 static_cast<GLsizei>(batch.vertexCount));
  }
  // A scissor left on would also clip EndFrame's resolve blit.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

void GlRenderer::EndFrame() {
  if (!inFrame_) return;
  // Does the work for a frame without overlays; after an overlay it returns at once.
  FinishViews();
  inFrame_ = false;
  const int w = info_.width, h = info_.height;
  // Unscaled, the overlays went into msaa_ too, so views and overlays are resolved together here.
  if (msaa_.fbo && !scaled_.fbo) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, msaa_.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frame_.fbo);
    glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  Present();
  // Keeps the finished frame's count, since BeginFrame sets drawCalls_ back to zero.
  lastDrawCalls_ = drawCalls_;
}

void GlRenderer::Present() {
  // Drawn, not blitted: the window's pixel format differs from the frame's, and for that
  // software GL compiles a blit program at every start (24 ms of the first frame), while this
  // program comes from the shader cache.
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(windowFbo_));
  glViewport(0, 0, info_.width, info_.height);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glUseProgram(present_);
  glActiveTexture(GL_TEXTURE0);
  // Reads frame_, so scaling and resolving must be done by now. The buffers are not swapped here;
  // WindowedLoop::Run does that after World::Step.
  glBindTexture(GL_TEXTURE_2D, frame_.color);
  glBindVertexArray(presentVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

}  // namespace engine

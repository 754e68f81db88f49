// The GL renderer's sun shadows: one depth atlas with the cascades side by side, drawn from the
// sun before each view.
#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/RenderView.h"

namespace engine {

// Recreates the atlas only when its size changes, so calling it for every view is cheap. If the
// framebuffer is incomplete, everything is released again: shadowFbo_ is back at 0, which
// DrawShadows tests before drawing, and the sizes are 0, so the next call tries afresh.
void GlRenderer::EnsureShadowTarget(int width, int height) {
  if (shadowFbo_ && shadowWidth_ == width && shadowHeight_ == height) return;
  ReleaseShadowTarget();
  shadowWidth_ = width;
  shadowHeight_ = height;
  glGenTextures(1, &shadowTexture_);
  glBindTexture(GL_TEXTURE_2D, shadowTexture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, width, height, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_INT, nullptr);
  // Hardware compare with linear filtering: each fetch is already a 2 x 2 percentage-closer.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindTexture(GL_TEXTURE_2D, 0);
  glGenFramebuffers(1, &shadowFbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture_, 0);
  // No colour attachment exists, so colour drawing and reading are switched off; the framebuffer
  // would otherwise count as incomplete in GL 3.3.
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Debug::LogError("GL shadow map " + std::to_string(width) + " x " + std::to_string(height) +
                    " is incomplete; no sun shadows");
    ReleaseShadowTarget();
  }
}

void GlRenderer::ReleaseShadowTarget() {
  if (shadowFbo_) glDeleteFramebuffers(1, &shadowFbo_);
  if (shadowTexture_) glDeleteTextures(1, &shadowTexture_);
  // Zeroed names and sizes keep EnsureShadowTarget from taking a deleted target for a current one.
  shadowFbo_ = shadowTexture_ = 0;
  shadowWidth_ = shadowHeight_ = 0;
}

// Polls the timer query without waiting: asking for the result before it is available would stall
// the CPU until the GPU catches up. Until then shadowMs_ keeps its last value. A result of
// 2,500,000 ns becomes 2.5 ms.
void GlRenderer::ReadShadowTimer() {
  if (!shadowQueryPending_) return;
  GLint ready = 0;
  glGetQueryObjectiv(shadowQuery_, GL_QUERY_RESULT_AVAILABLE, &ready);
  if (!ready) return;
  GLuint64 nanoseconds = 0;
  glGetQueryObjectui64v(shadowQuery_, GL_QUERY_RESULT, &nanoseconds);
  shadowMs_ = static_cast<double>(nanoseconds) * 1e-6;
  shadowQueryPending_ = false;
}

void GlRenderer::DrawShadows(const RenderView& view) {
  const ShadowSetup& shadows = view.shadows;
  if (shadows.count == 0) {
    shadowMs_ = 0.0;
    return;
  }
  // Three cascades at a resolution of 1024 need an atlas of 3072 x 1024.
  EnsureShadowTarget(shadows.resolution * shadows.count, shadows.resolution);
  if (!shadowFbo_) return;
  // One query object serves all frames, so a new measurement starts only once ReadShadowTimer has
  // collected the last one; restarting it earlier would lose that result.
  const bool timing = !shadowQueryPending_;
  if (timing) glBeginQuery(GL_TIME_ELAPSED, shadowQuery_);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  // glClear obeys the scissor box and the depth mask, so both are reset first; otherwise old
  // depths could survive in parts of the atlas.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  // Both sides cast, so thin and open pieces do too; the slope-scaled offset keeps lit faces
  // from shadowing themselves.
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.6f, 2.0f);
  glUseProgram(depth_.id);
  const std::vector<Batch>& batches = Batches(view.shadowCasters, instancing_);
  for (int i = 0; i < shadows.count; ++i) {
    // Each cascade gets its own square: at 1024, cascade 2 covers x from 2048 to 3071. The same
    // batches are drawn into every square, and only the matrix changes.
    glViewport(i * shadows.resolution, 0, shadows.resolution, shadows.resolution);
    glUniformMatrix4fv(depth_.lightViewProj, 1, GL_FALSE,
                       shadows.cascades[static_cast<std::size_t>(i)].viewProjection.data());
    for (const Batch& batch : batches) DrawBatch(batch);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  if (timing) {
    glEndQuery(GL_TIME_ELAPSED);
    shadowQueryPending_ = true;
  }
}

}  // namespace engine

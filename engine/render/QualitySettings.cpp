/*
 * Turns a quality level into concrete rendering limits through a fixed table. The level and the
 * resolution scale live in the renderer, not here, so the getters look them up on each call and a
 * change shows at once. Setters check their input before passing it on.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// One row of the table; rows are filled by position, so field order must match the initialisers
// below.
struct Level {
  std::string_view name;
  float drawDistance;
  int pixelLights;
  bool blobShadows;
  int msaa;
  bool edgeSmoothing;
  float particles;
  int shadowCascades;
  float shadowDistance;
  int shadowResolution;
};

// Indexed by level, lowest first. Medium smooths edges in a post pass while High uses 4 samples
// instead, so no row turns on both.
constexpr Level kLevels[QualitySettings::kLevelCount] = {
    {"Low", 350.0f, 0, false, 0, false, 0.5f, 0, 0.0f, 0},
    {"Medium", 650.0f, 2, true, 0, true, 1.0f, 1, 50.0f, 1024},
    {"High", 1000.0f, 4, true, 4, false, 1.0f, 2, 110.0f, 1024},
};

// The level indexes the table directly, so it must stay within 0 to 2; SetQualityLevel turns away
// anything else.
const Level& CurrentLevel() {
  return kLevels[QualitySettings::GetQualityLevel()];
}

}  // namespace

void QualitySettings::SetQualityLevel(int level) {
  if (level < 0 || level >= kLevelCount) {
    Debug::LogWarning("Quality level " + std::to_string(level) + " is not 0 to " +
                      std::to_string(kLevelCount - 1) + "; kept " +
                      std::to_string(GetQualityLevel()));
    return;
  }
  Renderer::Current().SetQualityLevel(level);
}

int QualitySettings::GetQualityLevel() {
  const Renderer* renderer = Renderer::Find();
  // Without a renderer the answer is 1, Medium, so the limits can be read before one exists.
  return renderer ? renderer->qualityLevel() : 1;
}

// An unknown level gives an empty name rather than reading past the table.
std::string_view QualitySettings::levelName(int level) {
  return level >= 0 && level < kLevelCount ? kLevels[level].name : std::string_view{};
}

float QualitySettings::drawDistance() {
  return CurrentLevel().drawDistance;
}
int QualitySettings::pixelLightCount() {
  return CurrentLevel().pixelLights;
}
bool QualitySettings::blobShadows() {
  return CurrentLevel().blobShadows;
}
int QualitySettings::antiAliasing() {
  return CurrentLevel().msaa;
}
bool QualitySettings::edgeSmoothing() {
  return CurrentLevel().edgeSmoothing;
}
float QualitySettings::particleBudget() {
  return CurrentLevel().particles;
}
int QualitySettings::shadowCascades() {
  return CurrentLevel().shadowCascades;
}
float QualitySettings::shadowDistance() {
  return CurrentLevel().shadowDistance;
}
int QualitySettings::shadowResolution() {
  return CurrentLevel().shadowResolution;
}

void QualitySettings::SetResolutionScale(float scale) {
  // A NaN is below the range too.
  const float kept = scale >= kMinResolutionScale ? std::min(scale, 1.0f) : kMinResolutionScale;
  // 0.3 becomes 0.5 and 2 becomes 1, each with a warning. NaN differs from everything, so it warns
  // as well.
  if (kept != scale) {
    Debug::LogWarning("Resolution scale " + std::to_string(scale) + " is not " +
                      std::to_string(kMinResolutionScale) + " to 1; using " + std::to_string(kept));
  }
  Renderer::Current().SetResolutionScale(kept);
}

float QualitySettings::resolutionScale() {
  const Renderer* renderer = Renderer::Find();
  return renderer ? renderer->resolutionScale() : 1.0f;
}

}  // namespace engine

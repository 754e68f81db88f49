#pragma once

#include <string_view>

namespace engine {

/// Graphics quality levels 0 (low), 1 (medium, the default) and 2 (high) of the current world:
/// what the renderer spends on draw distance, lights, blob shadows and anti-aliasing.
class QualitySettings {
 public:
  static constexpr int kLevelCount = 3;

  /// Out-of-range levels are logged and ignored.
  static void SetQualityLevel(int level);
  static int GetQualityLevel();
  static std::string_view levelName(int level);

  /// Default far clip of cameras whose far clip code has not set.
  static float drawDistance();
  /// Point lights lit per pixel (nearest first).
  static int pixelLightCount();
  /// Soft dark discs under renderers that ask for one.
  static bool blobShadows();
  /// Multisample count the frame is drawn with (0 = none).
  static int antiAliasing();
  /// Whether polygon edges are smoothed by a post pass instead (far cheaper than
  /// multisampling on a software rasteriser).
  static bool edgeSmoothing();
  /// Multiplier on particle emission.
  static float particleBudget();
  /// Sun shadow-map slices (0 = none, blob shadows only), how far from the camera shadows
  /// reach in metres, and texels along a side of one slice.
  static int shadowCascades();
  static float shadowDistance();
  static int shadowResolution();

  /// The fraction of the window's size the 3D views are drawn at before being scaled up to it
  /// (the UI stays sharp): kMinResolutionScale..1, 1 by default. Outside, logged and clamped.
  static constexpr float kMinResolutionScale = 0.5f;
  static void SetResolutionScale(float scale);
  static float resolutionScale();
};

}  // namespace engine

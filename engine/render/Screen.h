#pragma once

namespace engine {

/// The size of the rendered frame in pixels, per world (1280 × 720 until the platform or a test
/// says otherwise). The platform calls SetResolution on every resize.
class Screen {
 public:
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;

  static int width();
  static int height();
  /// Sizes below 1 are raised to 1. Without a current world nothing is stored.
  static void SetResolution(int width, int height);
  /// Dots per inch the platform reports (96 when unknown).
  static float dpi();
  static void SetDpi(float dpi);
};

}  // namespace engine

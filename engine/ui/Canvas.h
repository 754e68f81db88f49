#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;
class RectTransform;

/// Where a canvas draws: over the whole screen, or as a flat object in the 3D world (labels
/// above racers), projected through its camera.
enum class RenderMode { ScreenSpaceOverlay, WorldSpace };
/// How a screen canvas turns the window size into its scale.
enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };
/// With ScaleWithScreenSize: blend the width and height ratios (geometric, by
/// matchWidthOrHeight), take the smaller one (Expand: the reference area always fits) or the
/// larger one (Shrink: the reference area always fills).
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

/// The root of a tree of widgets. A screen-space canvas is laid out in reference units (1280 ×
/// 720 by default) scaled to the window: with the default match of 0.5 the scale is the
/// geometric mean of the width and height ratios, so 1920 × 1080 gives 1.5 and 640 × 360 gives
/// 0.5, and a window of another shape keeps widgets anchored to its edges. World positions of
/// its widgets are screen pixels. Higher sorting orders draw on top and take clicks first;
/// screen canvases are above world-space ones. A canvas under another canvas is part of it.
/// A new canvas is a screen canvas and takes over its Transform at once: switch it to
/// WorldSpace before giving it a world pose (UiFactory::CreateWorldCanvas does).
class Canvas : public Component {
 public:
  Canvas() { SkipFrameHooks(); }
  RenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  CanvasScaleMode scaleMode() const { return scaleMode_; }
  void SetScaleMode(CanvasScaleMode mode) { scaleMode_ = mode; }
  const Vector2& referenceResolution() const { return referenceResolution_; }
  /// Sizes below 1 are raised to 1.
  void SetReferenceResolution(const Vector2& resolution);
  ScreenMatchMode screenMatchMode() const { return matchMode_; }
  void SetScreenMatchMode(ScreenMatchMode mode) { matchMode_ = mode; }
  /// 0 follows the width, 1 the height; clamped to 0..1.
  float matchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match);
  /// The scale used with ConstantPixelSize (clamped to at least 0.01).
  void SetConstantScaleFactor(float scale);

  /// Screen pixels per reference unit for a screen canvas; 1 for a world-space canvas.
  float scaleFactor() const;

  /// The camera a world-space canvas is seen through; unset means Camera::main().
  void SetWorldCamera(Camera* camera);
  /// The camera that projects this canvas (nullptr for a screen canvas, or when none exists).
  Camera* eventCamera() const;

  /// No enabled canvas above it in the hierarchy.
  bool isRootCanvas() const;
  /// The outermost enabled canvas of this one's hierarchy (itself when root).
  Canvas& rootCanvas();

  /// For a root screen canvas: places it over the screen (centre, scale, size in reference
  /// units). Runs before every hit test and draw; call it to read fresh rects mid-frame.
  void UpdateRootTransform();
  RectTransform& rectTransform();

  /// Enabled root canvases on active objects, in draw order (bottom first).
  static std::vector<Canvas*> RootCanvasesInDrawOrder();
  /// Lays out every canvas now (positions of widgets follow their rects at once).
  static void ForceUpdateCanvases();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  int sortingOrder_ = 0;
  CanvasScaleMode scaleMode_ = CanvasScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution_{1280.0f, 720.0f};
  ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
  float match_ = 0.5f;
  float constantScale_ = 1.0f;
  Handle<Camera> worldCamera_;
};

}  // namespace engine

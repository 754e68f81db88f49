#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class Canvas;
class GameObject;
class Graphic;
class RectTransform;

/// A graphic as this frame's layout pass found it: active, not scaled to zero, in draw order.
struct UiNode {
  Graphic* graphic = nullptr;
  RectTransform* rect = nullptr;
  Matrix4x4 matrix;  // local units → canvas space (screen pixels for a screen canvas)
  Rect localRect;
  int clip = -1;  // index into UiCanvasFrame::clips, -1 when unclipped
};

/// One root canvas laid out for this frame.
struct UiCanvasFrame {
  Canvas* canvas = nullptr;
  Camera* camera = nullptr;  // projects a world-space canvas; nullptr for screen canvases
  /// Local units per screen pixel (1 / scale factor for a screen canvas).
  float unitsPerPixel = 1.0f;
  std::vector<UiNode> nodes;  // bottom first
  std::vector<Rect> clips;    // screen rectangles of masks

  /// Screen position of a canvas-space point; false when it is behind the camera.
  bool ToScreen(const Vector3& canvasPoint, Vector2& screen) const;
  /// The point of the node's plane under a screen position, in the node's local units.
  bool ScreenToLocal(const UiNode& node, const Vector2& screen, Vector2& local) const;
};

/// What a pointer hits: the graphic's object, the canvas and camera it was seen through. Kept
/// across frames by pointer events, so it holds safe handles.
struct UiHit {
  Handle<GameObject> gameObject;
  Handle<Graphic> graphic;
  Handle<Canvas> canvas;
  Handle<Camera> camera;  // empty for screen canvases
  Vector2 screenPosition;
  Vector2 localPosition;
};

/// What a layout pass depended on beyond each widget's own pose: the rectangles' generation and
/// the root canvases it placed, in order.
struct UiLayoutStamp {
  std::uint64_t generation = ~std::uint64_t{0};
  std::vector<const Canvas*> canvases;
  bool operator==(const UiLayoutStamp&) const = default;
};

/// The UI's layout pass: places every root canvas on the screen, writes each widget's
/// Transform from its RectTransform and lists what is drawable, top-down in hierarchy order.
/// Inactive objects and everything under an object scaled to zero (x or y) are left out, so they
/// neither draw nor take hits.
struct UiLayout {
  static std::vector<UiCanvasFrame> Build();
  /// Only the placing half of Build: every widget's Transform written, nothing listed.
  static void Apply();
  /// Apply, unless no rectangle and no placed canvas changed since `last` (updated here): a pass
  /// then would move nothing, since a widget moved by code keeps its place.
  static void ApplyIfChanged(UiLayoutStamp& last);
  /// Every raycast target under `screen`, topmost first.
  static std::vector<UiHit> RaycastAll(const std::vector<UiCanvasFrame>& frames,
                                       const Vector2& screen);
  static std::optional<UiHit> Raycast(const std::vector<UiCanvasFrame>& frames,
                                      const Vector2& screen);
};

}  // namespace engine

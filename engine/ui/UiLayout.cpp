#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Ray.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Either axis at zero leaves a widget without area and its plane without a second direction to
// solve hits in. z is ignored because widgets are flat, and fabs lets mirrored widgets with a
// scale of -1 through.
bool Collapsed(const Vector3& scale) {
  return std::fabs(scale.x) < 1e-6f || std::fabs(scale.y) < 1e-6f;
}

// The outer max keeps disjoint rectangles from turning inside out: x spans 0..10 and 20..30 give
// x0 = 20 and x1 = max(20, 10) = 20, a width of zero rather than -10.
Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.xMin(), b.xMin());
  const float y0 = std::max(a.yMin(), b.yMin());
  const float x1 = std::max(x0, std::min(a.xMax(), b.xMax()));
  const float y1 = std::max(y0, std::min(a.yMax(), b.yMax()));
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

// The screen rectangle a node's corners cover; false when a corner is behind the camera.
bool ScreenBounds(const UiCanvasFrame& frame, const Matrix4x4& m, const Rect& r, Rect& out) {
  const Vector3 corners[4] = {{r.xMin(), r.yMin(), 0.0f},
                              {r.xMin(), r.yMax(), 0.0f},
                              {r.xMax(), r.yMax(), 0.0f},
                              {r.xMax(), r.yMin(), 0.0f}};
  // Starts inverted so the first corner sets both bounds. The result is an axis-aligned box, so a
  // 100 by 100 mask turned by 45 degrees yields one about 141 pixels wide at one pixel per unit.
  Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (const Vector3& c : corners) {
    Vector2 s;
    // `out` is still unwritten here, so callers must check the result before reading it.
    if (!frame.ToScreen(m.MultiplyPoint3x4(c), s)) return false;
    lo = Vector2::Min(lo, s);
    hi = Vector2::Max(hi, s);
  }
  out = Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
  return true;
}

// `parentRect` is the parent's rectangle (empty when it has none), handed down so each widget
// is sized without walking up the hierarchy again.
void Visit(Transform& t, const Matrix4x4& parentMatrix, const Rect& parentRect, int clip,
           UiCanvasFrame& frame, bool isRoot) {
  GameObject& object = t.gameObject();
  // Returning drops the whole subtree, which is why children need not look at their ancestors'
  // state.
  if (!object.activeSelf() || object.isDestroyed()) return;
  if (Collapsed(t.localScale())) return;
  RectTransform* rect = object.GetComponent<RectTransform>();
  Matrix4x4 matrix = parentMatrix;
  Rect local;
  // Build has already put the root's own transform into `parentMatrix`; multiplying by its local
  // TRS again would apply it twice.
  if (isRoot) {
    if (rect) local = rect->rect();
  } else {
    if (rect) {
      // Must run before the matrix is composed below, which reads the Transform this call writes.
      rect->ApplyLayout(parentRect);
      local = rect->RectIn(parentRect);
    }
    matrix = parentMatrix * Matrix4x4::TRS(t.localPosition(), t.localRotation(), t.localScale());
  }

  Graphic* graphic = rect ? rect->graphic() : object.GetComponent<Graphic>();
  // Listed before the children are visited, so a parent lies beneath them. The clip is still the
  // inherited one: a mask limits its descendants, not the graphic on its own object.
  if (graphic && graphic->enabled()) frame.nodes.push_back({graphic, rect, matrix, local, clip});
  RectMask2D* mask = rect ? rect->mask() : object.GetComponent<RectMask2D>();
  if (mask && mask->enabled()) {
    Rect bounds;
    if (ScreenBounds(frame, matrix, local, bounds)) {
      // Stored clips are already cut down to the masks around them, so one index per node is
      // enough: a mask over 50..150 inside one over 0..100 is stored as 50..100.
      if (clip >= 0) bounds = Intersect(bounds, frame.clips[static_cast<std::size_t>(clip)]);
      frame.clips.push_back(bounds);
      // `clip` is a by-value parameter, so the new index reaches this node's children but not its
      // siblings. An index stays valid when push_back reallocates `clips`, where a pointer would
      // not.
      clip = static_cast<int>(frame.clips.size()) - 1;
    }
  }
  // Layout never changes the hierarchy, so the children can be walked in place.
  for (int i = 0; i < t.childCount(); ++i) Visit(*t.GetChild(i), matrix, local, clip, frame, false);
}

// The layout half of Visit alone: the same walk, writing each widget's Transform but listing
// nothing, for frames nobody draws. Widgets scaled to zero are placed too, so one shown again
// by its scale alone is where it belongs even when no pass runs that frame.
void Place(Transform& t, const Rect& parentRect, bool isRoot) {
  GameObject& object = t.gameObject();
  if (!object.activeSelf() || object.isDestroyed()) return;
  Rect local;
  if (RectTransform* rect = object.GetComponent<RectTransform>()) {
    if (isRoot) {
      local = rect->rect();
    } else {
      rect->ApplyLayout(parentRect);
      local = rect->RectIn(parentRect);
    }
  }
  for (int i = 0; i < t.childCount(); ++i) Place(*t.GetChild(i), local, false);
}

// Calls visit(hit) for every raycast target under `screen`, topmost first, until it returns
// false.
template <typename Visitor>
void ForEachHit(const std::vector<UiCanvasFrame>& frames, const Vector2& screen, Visitor visit) {
  // Later canvases and later nodes are painted over earlier ones, so walking both lists in reverse
  // meets the topmost graphic first.
  for (auto f = frames.rbegin(); f != frames.rend(); ++f) {
    for (auto n = f->nodes.rbegin(); n != f->nodes.rend(); ++n) {
      Graphic* g = n->graphic;
      // The list is a snapshot: a graphic switched off after Build is still in it, so its state is
      // asked again.
      if (!g->raycastTarget() || !g->isActiveAndEnabled()) continue;
      // Clips are kept in screen pixels for world-space canvases too, so the pointer is compared
      // directly, before the costlier plane solve.
      if (n->clip >= 0 && !f->clips[static_cast<std::size_t>(n->clip)].Contains(screen)) continue;
      Vector2 local;
      if (!f->ScreenToLocal(*n, screen, local) || !g->HitTest(local, n->localRect)) continue;
      UiHit hit;
      hit.gameObject = &g->gameObject();
      hit.graphic = g;
      hit.canvas = f->canvas;
      hit.camera = f->camera;
      hit.screenPosition = screen;
      hit.localPosition = local;
      if (!visit(hit)) return;
    }
  }
}

}  // namespace

bool UiCanvasFrame::ToScreen(const Vector3& p, Vector2& screen) const {
  if (!camera) {
    screen = {p.x, p.y};
    return true;
  }
  const Vector3 s = camera->WorldToScreenPoint(p);
  // A point on or before the near plane has no usable projection, as dividing by a depth near or
  // below zero blows up or mirrors the position. `screen` is left unwritten.
  if (s.z <= camera->nearClipPlane()) return false;
  screen = {s.x, s.y};
  return true;
}

// Meets the pointer's ray with the node's plane. The plane's axes keep the node's scale, so the
// solved u and v are already local units: for a node at (100, 50) scaled by 2, screen point (110,
// 60) gives b = (10, 10) in x and y and a local point of (5, 5).
bool UiCanvasFrame::ScreenToLocal(const UiNode& node, const Vector2& screen, Vector2& local) const {
  // A screen canvas is viewed straight along z, so a widget's depth does not shift the point that
  // is hit.
  Vector3 origin{screen.x, screen.y, -1.0e5f};
  Vector3 dir{0.0f, 0.0f, 1.0f};
  if (camera) {
    const Ray ray = camera->ScreenPointToRay(screen);
    origin = ray.origin;
    dir = ray.direction;
  }
  const Vector3 p0 = node.matrix.MultiplyPoint3x4(Vector3::zero());
  const Vector3 ax = node.matrix.MultiplyVector(Vector3::right());
  const Vector3 ay = node.matrix.MultiplyVector(Vector3::up());
  const Vector3 nd = -dir;
  // Solve p0 + u·ax + v·ay = origin + s·dir by Cramer's rule.
  const float det = Vector3::Dot(ax, Vector3::Cross(ay, nd));
  // The determinant vanishes when the ray runs parallel to the plane, as with a canvas seen
  // edge-on, and there is no single point to return.
  if (std::fabs(det) < 1e-12f) return false;
  const Vector3 b = origin - p0;
  const float s = Vector3::Dot(ax, Vector3::Cross(ay, b)) / det;
  // With a camera, s <= 0 means the plane lies behind the ray's origin. Without one the origin's
  // depth is arbitrary, so the sign carries no meaning.
  if (camera && s <= 0.0f) return false;
  local = {Vector3::Dot(b, Vector3::Cross(ay, nd)) / det,
           Vector3::Dot(ax, Vector3::Cross(b, nd)) / det};
  return true;
}

std::vector<UiCanvasFrame> UiLayout::Build() {
  std::vector<UiCanvasFrame> frames;
  for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
    // Has to precede the reads of the canvas transform that form the root matrix.
    canvas->UpdateRootTransform();
    UiCanvasFrame frame;
    frame.canvas = canvas;
    Transform& t = canvas->transform();
    if (canvas->renderMode() == RenderMode::WorldSpace) {
      frame.camera = canvas->eventCamera();
      if (!frame.camera) continue;  // nothing to see it through
    }
    const Matrix4x4 root = Matrix4x4::TRS(t.position(), t.rotation(), t.lossyScale());
    if (canvas->renderMode() == RenderMode::ScreenSpaceOverlay) {
      frame.unitsPerPixel = 1.0f / canvas->scaleFactor();
    } else {
      // Pixels one canvas unit covers at the canvas centre, rounded to a power of two so texts
      // are not rasterised again at every distance.
      Vector2 a, b;
      // Stays at one pixel per unit when either sample point cannot be projected.
      float pixels = 1.0f;
      if (frame.ToScreen(root.MultiplyPoint3x4(Vector3::zero()), a) &&
          frame.ToScreen(root.MultiplyPoint3x4(Vector3::right()), b)) {
        // The floor prevents a division by zero when both points land on the same pixel position.
        pixels = std::max(Vector2::Distance(a, b), 1e-3f);
      }
      // At 3 pixels per unit, 1/3 has a log2 of about -1.58, which rounds to -2 and gives 0.25.
      // The clamp's bounds are powers of two themselves, so rounding cannot leave the range.
      frame.unitsPerPixel =
          std::exp2(std::round(std::log2(std::clamp(1.0f / pixels, 0.125f, 8.0f))));
    }
    Visit(t, root, Rect{}, -1, frame, true);
    frames.push_back(std::move(frame));
  }
  return frames;
}

namespace {

// The root canvases a pass places, their root transforms brought up to the screen first.
std::vector<Canvas*> CanvasesToPlace() {
  std::vector<Canvas*> placed;
  for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
    canvas->UpdateRootTransform();
    if (canvas->renderMode() == RenderMode::WorldSpace && !canvas->eventCamera()) continue;
    placed.push_back(canvas);
  }
  return placed;
}

}  // namespace

void UiLayout::Apply() {
  for (Canvas* canvas : CanvasesToPlace()) Place(canvas->transform(), Rect{}, true);
}

void UiLayout::ApplyIfChanged(UiLayoutStamp& last) {
  const std::vector<Canvas*> placed = CanvasesToPlace();
  UiLayoutStamp now{RectTransform::layoutGeneration(), {placed.begin(), placed.end()}};
  if (now == last) return;
  for (Canvas* canvas : placed) Place(canvas->transform(), Rect{}, true);
  last = std::move(now);
}

std::vector<UiHit> UiLayout::RaycastAll(const std::vector<UiCanvasFrame>& frames,
                                        const Vector2& screen) {
  std::vector<UiHit> hits;
  ForEachHit(frames, screen, [&hits](const UiHit& hit) {
    hits.push_back(hit);
    return true;
  });
  return hits;
}

std::optional<UiHit> UiLayout::Raycast(const std::vector<UiCanvasFrame>& frames,
                                       const Vector2& screen) {
  std::optional<UiHit> top;
  // Returning false ends the walk at the first hit, which is the topmost; with no hit `top` stays
  // empty.
  ForEachHit(frames, screen, [&top](const UiHit& hit) {
    top = hit;
    return false;
  });
  return top;
}

}  // namespace engine

/*
 * Turns drag and wheel events into moves of the content's anchoredPosition. A drag is absolute:
 * BeginDrag stores the pointer's viewport-local position and the content's position, and every
 * later Drag adds the whole travel since then, so clamping one step does not distort the next.
 * Drag and wheel both end in SetContentAnchoredPosition, which holds disabled axes still, clamps
 * through ClampOffset and notifies when the position really changes.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

struct Bounds2 {
  Vector2 min;
  Vector2 max;
};

// A rectangle's corners expressed in `space` (a transform's local space).
Bounds2 BoundsIn(const RectTransform& rect, const Transform& space) {
  const auto corners = rect.GetWorldCorners();
  // The box starts inverted, so the first corner replaces both limits.
  Bounds2 b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
  for (const Vector3& c : corners) {
    const Vector3 p = space.InverseTransformPoint(c);
    b.min = Vector2::Min(b.min, {p.x, p.y});
    b.max = Vector2::Max(b.max, {p.x, p.y});
  }
  return b;
}

}  // namespace

RectTransform& ScrollRect::viewport() {
  if (RectTransform* v = viewport_.get()) return *v;
  return RectTransform::Require(gameObject());
}

void ScrollRect::Awake() {
  RectTransform::Require(gameObject());
}

// Ends the drag without onEndDrag; a later EndDrag event finds dragging_ false and is ignored too.
void ScrollRect::OnDisable() {
  dragging_ = false;
}

// Works in the space of the content's parent, where the content and viewport edges can be compared
// directly. With a view of 0..100 and content that would land on 20..320, the left edge is 20
// inside the view, so 20 is taken off the position.
Vector2 ScrollRect::ClampOffset(Vector2 position) {
  RectTransform* content = content_.get();
  if (!content || movement_ == MovementType::Unrestricted) return position;
  const Transform* parent = content->transform().parent();
  if (!parent) return position;
  Bounds2 c = BoundsIn(*content, *parent);
  const Bounds2 view = BoundsIn(viewport(), *parent);
  // The corners are measured where the content stands now, so the requested move is added to them
  // instead of moving the content to test it.
  const Vector2 shift = position - content->anchoredPosition();
  c.min += shift;
  c.max += shift;
  Vector2 result = position;
  for (int axis = 0; axis < 2; ++axis) {
    if ((axis == 0 && !horizontal_) || (axis == 1 && !vertical_)) continue;
    float lo = c.min[axis], hi = c.max[axis];
    // Content smaller than the view is treated as view-sized around its pivot, so it rests
    // where its pivot puts it instead of sliding about.
    const float excess = (view.max[axis] - view.min[axis]) - (hi - lo);
    // For a view 100 wide and content 60 wide the excess is 40: pivot 0 adds all of it after the
    // content, pivot 0.5 adds 20 on each side.
    if (excess > 0.0f) {
      const float pivot = content->pivot()[axis];
      lo -= excess * pivot;
      hi += excess * (1.0f - pivot);
    }
    // The span is now at least as large as the view, so the two edges cannot both need correcting.
    if (lo > view.min[axis]) {
      result[axis] -= lo - view.min[axis];
    } else if (hi < view.max[axis]) {
      result[axis] += view.max[axis] - hi;
    }
  }
  return result;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* content = content_.get();
  if (!content) return;
  const Vector2 current = content->anchoredPosition();
  // A disabled axis keeps its current coordinate, and ClampOffset skips it as well, so neither
  // input nor clamping moves it.
  if (!horizontal_) position.x = current.x;
  if (!vertical_) position.y = current.y;
  position = ClampOffset(position);
  // Pushing on against an edge clamps to the same position, so listeners hear nothing.
  if (position == current) return;
  content->SetAnchoredPosition(position);
  onValueChanged.Invoke(position);
}

bool ScrollRect::LocalInViewport(const PointerEventData& data, Vector2& local) {
  return RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport(), data.position,
                                                                  data.pressEventCamera(), local);
}

bool ScrollRect::HandlesPointerEvent(PointerEventKind kind) const {
  return kind == PointerEventKind::BeginDrag || kind == PointerEventKind::Drag ||
         kind == PointerEventKind::EndDrag || kind == PointerEventKind::Scroll;
}

void ScrollRect::OnPointerEvent(PointerEventKind kind, PointerEventData& data) {
  RectTransform* content = content_.get();
  switch (kind) {
    case PointerEventKind::BeginDrag: {
      // From where the finger went down, so the content stays under it past the threshold.
      PointerEventData start = data;
      start.position = data.pressPosition;
      // A failed start leaves dragging_ unset, so the Drag and EndDrag events that follow do
      // nothing.
      if (!content || !LocalInViewport(start, pointerStart_)) return;
      contentStart_ = content->anchoredPosition();
      dragging_ = true;
      onBeginDrag.Invoke(data);
      break;
    }
    case PointerEventKind::Drag: {
      Vector2 local;
      if (!dragging_ || !content || !LocalInViewport(data, local)) return;
      // With the content starting at y 50 and the pointer going from 10 to 40, this asks for 80.
      // After overshooting an edge, the content stays there until the pointer has come back by the
      // overshoot.
      SetContentAnchoredPosition(contentStart_ + (local - pointerStart_));
      onDrag.Invoke(data);
      break;
    }
    case PointerEventKind::EndDrag:
      if (!dragging_) return;
      dragging_ = false;
      onEndDrag.Invoke(data);
      break;
    case PointerEventKind::Scroll: {
      if (!content) return;
      // With sensitivity 30, one unit of wheel up gives y 30. In a horizontal-only view it becomes
      // x -30, and the leftover y is discarded because that axis is disabled.
      Vector2 delta = data.scrollDelta * sensitivity_;
      // A plain wheel scrolls whichever single direction the view allows.
      if (!vertical_ && horizontal_ && delta.x == 0.0f) delta.x = -delta.y;
      // Wheel up shows what is above: the content moves down.
      SetContentAnchoredPosition(content->anchoredPosition() + Vector2{delta.x, -delta.y});
      break;
    }
    default:
      break;
  }
}

}  // namespace engine

/*
 * Keeps a rectangle's anchors, pivot, size and anchored position in step with the local position
 * of its Transform, which equals reference_ plus the anchored position. Pull takes in a position
 * written directly to the Transform, Push writes ours back, and the setters change values between
 * the two. The synced version and parent tell whether the Transform has changed since the last
 * exchange. Rectangles aren't stored but worked out from the parent's, so layout has to be applied
 * from the root down.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"

namespace engine {

RectTransform& RectTransform::Require(GameObject& object) {
  if (auto* existing = object.GetComponent<RectTransform>()) return *existing;
  return object.AddComponent<RectTransform>();
}

// Climbs through rect() to the topmost RectTransform in an unbroken line of parents, so the cost
// grows with depth; the overloads taking a parent Rect avoid that.
Rect RectTransform::parentRect() const {
  const Transform* parent = transform().parent();
  if (!parent) return {};
  const auto* parentRect = parent->gameObject().GetComponent<RectTransform>();
  return parentRect ? parentRect->rect() : Rect{};
}

// The point between the anchors at the pivot's fraction, in the parent's space: anchors 0 and 1,
// pivot 0.5 and a parent from -100 to 100 give 0.
Vector2 RectTransform::AnchorReference(const Rect& parent) const {
  const Vector2 anchor{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                       anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
  return {parent.x + parent.width * anchor.x, parent.y + parent.height * anchor.y};
}

void RectTransform::Pull() const {
  const Transform& t = transform();
  if (t.version() == syncedVersion_ && t.parent() == syncedParent_) return;
  // Under the same parent the old reference stays, because the local position was set against it.
  // With reference 100, a local x moved from 120 to 130 makes the anchored x 30, even if the
  // parent has been resized since.
  if (t.parent() != syncedParent_) reference_ = AnchorReference(parentRect());
  const Vector3& local = t.localPosition();
  anchoredPosition_ = Vector2{local.x, local.y} - reference_;
  syncedVersion_ = t.version();
  syncedParent_ = t.parent();
}

void RectTransform::Push() {
  Push(parentRect());
}

void RectTransform::Push(const Rect& parent) {
  Transform& t = transform();
  reference_ = AnchorReference(parent);
  const Vector2 target = reference_ + anchoredPosition_;
  const Vector3& local = t.localPosition();
  // Writes only a real change, and keeps z, which layout doesn't own.
  if (local.x != target.x || local.y != target.y) t.SetLocalPosition({target.x, target.y, local.z});
  // Read after the write, so the next Pull doesn't take our own change for someone else's.
  syncedVersion_ = t.version();
  syncedParent_ = t.parent();
}

template <typename Change>
void RectTransform::Reshape(Change change) {
  // Comes first, or Push would overwrite a position set directly on the Transform.
  Pull();
  const Vector2 anchorMin = anchorMin_, anchorMax = anchorMax_, pivot = pivot_, size = sizeDelta_;
  change();
  // A change of position alone doesn't alter the rectangle's shape and leaves the generation as it
  // is.
  if (anchorMin != anchorMin_ || anchorMax != anchorMax_ || pivot != pivot_ || size != sizeDelta_) {
    ++layoutGeneration_;
  }
  Push();
}

void RectTransform::OnEnable() {
  // Skipped while inactive, it may have missed a parent's change.
  ++layoutGeneration_;
}

void RectTransform::ApplyLayout() {
  Pull();
  Push();
}

// For a caller that already has the parent's rectangle.
void RectTransform::ApplyLayout(const Rect& parent) {
  Pull();
  Push(parent);
}

void RectTransform::FindParts() const {
  const GameObject& object = gameObject();
  const std::size_t count = object.components().size();
  // A destroyed part reads as null: look again even if another took its place in the count.
  if (count == partsCount_ && (graphic_ || !partsHadGraphic_) && (mask_ || !partsHadMask_)) return;
  partsCount_ = count;
  graphic_ = object.GetComponent<Graphic>();
  mask_ = object.GetComponent<RectMask2D>();
  // With these flags a null handle can be told apart: flag set means the part was destroyed, flag
  // clear that there was none, which needs no new search.
  partsHadGraphic_ = static_cast<bool>(graphic_);
  partsHadMask_ = static_cast<bool>(mask_);
}

Graphic* RectTransform::graphic() const {
  FindParts();
  return graphic_.get();
}

RectMask2D* RectTransform::mask() const {
  FindParts();
  return mask_.get();
}

Vector2 RectTransform::anchoredPosition() const {
  Pull();
  return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(const Vector2& position) {
  Pull();
  anchoredPosition_ = position;
  Push();
}

void RectTransform::SetAnchorMin(const Vector2& anchor) {
  SetAnchors(anchor, anchorMax_);
}
void RectTransform::SetAnchorMax(const Vector2& anchor) {
  SetAnchors(anchorMin_, anchor);
}

// Anchored position and sizeDelta_ keep their values, so the rectangle itself moves or resizes
// with the anchors.
void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
  Reshape([&] {
    anchorMin_ = min;
    anchorMax_ = max;
  });
}

void RectTransform::SetPivot(const Vector2& pivot) {
  Reshape([&] { pivot_ = pivot; });
}

void RectTransform::SetSizeDelta(const Vector2& size) {
  Reshape([&] { sizeDelta_ = size; });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const Rect parent = parentRect();
  Vector2 delta = sizeDelta_;
  if (axis == Axis::Horizontal) {
    // The inverse of RectIn: with a parent 200 wide, anchors 0.25 and 0.75 and a wanted size of
    // 150, the anchors give 100 and the delta is 50.
    delta.x = size - parent.width * (anchorMax_.x - anchorMin_.x);
  } else {
    delta.y = size - parent.height * (anchorMax_.y - anchorMin_.y);
  }
  SetSizeDelta(delta);
}

// The lower-left corner's distance from the lower-left anchor; the parent's size cancels out.
Vector2 RectTransform::offsetMin() const {
  return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMin(const Vector2& offset) {
  const Vector2 change = offset - offsetMin();
  // Moves the lower-left corner and leaves the upper-right in place. With pivot 0.5 and a change
  // of 10, the size shrinks by 10 and the position rises by 5, so offsetMax stays the same.
  Reshape([&] {
    sizeDelta_ -= change;
    anchoredPosition_ += Vector2::Scale(change, Vector2::one() - pivot_);
  });
}

void RectTransform::SetOffsetMax(const Vector2& offset) {
  const Vector2 change = offset - offsetMax();
  // The mirror case: the position moves by the pivot's share of the growth, which holds offsetMin
  // still.
  Reshape([&] {
    sizeDelta_ += change;
    anchoredPosition_ += Vector2::Scale(change, pivot_);
  });
}

void RectTransform::StretchToParent() {
  Reshape([&] {
    anchorMin_ = Vector2::zero();
    anchorMax_ = Vector2::one();
    sizeDelta_ = Vector2::zero();
    anchoredPosition_ = Vector2::zero();
  });
}

Rect RectTransform::rect() const {
  return RectIn(parentRect());
}

// In the object's own space with the pivot at the origin: size 100 by 40 and pivot (0.5, 0) give x
// -50, y 0.
Rect RectTransform::RectIn(const Rect& parent) const {
  const Vector2 size{parent.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                     parent.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// Order: bottom-left, top-left, top-right, bottom-right.
std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  const Rect r = rect();
  return {Vector3{r.xMin(), r.yMin(), 0.0f}, Vector3{r.xMin(), r.yMax(), 0.0f},
          Vector3{r.xMax(), r.yMax(), 0.0f}, Vector3{r.xMax(), r.yMin(), 0.0f}};
}

void RectTransform::UpdateLayoutChain() const {
  std::vector<RectTransform*> chain;
  for (const Transform* t = &transform(); t; t = t->parent()) {
    if (auto* rt = t->gameObject().GetComponent<RectTransform>()) chain.push_back(rt);
  }
  // Collected from leaf to root, walked in reverse: each position depends on the parent's
  // rectangle, and a root canvas must update its own before its children read it.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (auto* canvas = (*it)->GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) {
      canvas->UpdateRootTransform();
    }
    (*it)->ApplyLayout();
  }
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  // Without this, a parent's resize not yet applied would leave old positions in the corners.
  UpdateLayoutChain();
  std::array<Vector3, 4> corners = GetLocalCorners();
  for (Vector3& corner : corners) corner = transform().TransformPoint(corner);
  return corners;
}

// The axis-aligned bounds, so a rotated rectangle gives a larger one: a unit square turned by 45
// degrees measures about 1.41 a side.
Rect RectTransform::worldRect() const {
  const auto corners = GetWorldCorners();
  float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
  for (const Vector3& c : corners) {
    xMin = std::min(xMin, c.x);
    xMax = std::max(xMax, c.x);
    yMin = std::min(yMin, c.y);
    yMax = std::max(yMax, c.y);
  }
  return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

}  // namespace engine

/*
 * Turns presses, drags and focus moves into a value and mirrors that value in the anchors of the
 * fill and handle rectangles. A pointer position becomes a fraction of the drag area in
 * UpdateDrag, then a value in SetNormalizedValue, and ends in Set, which clamps, stores, redraws
 * and notifies in that order. The range and rounding setters pass the current value through Set
 * again, so it is fitted to the new settings.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

float Slider::Clamp(float value) const {
  // NaN compares false with both limits and could slip through the clamp, so it becomes the
  // minimum.
  if (std::isnan(value)) value = min_;
  // The limits are sorted first, so a slider with min above max still clamps: min 10 and max 0
  // allow 0 to 10.
  float v = Mathf::Clamp(value, std::min(min_, max_), std::max(min_, max_));
  if (whole_) v = std::round(v);
  return v;
}

void Slider::Set(float value, bool notify) {
  const float v = Clamp(value);
  const bool changed = v != value_;
  value_ = v;
  UpdateVisuals();
  // Comes last, so a listener reads the new value; setting that same value again from the listener
  // counts as unchanged and does not recurse.
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float value) {
  Set(value, true);
}
void Slider::SetValueWithoutNotify(float value) {
  Set(value, false);
}

bool Slider::TakeMove(FocusMove move, bool /*repeated*/) {
  const bool horizontal =
      direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft;
  int sign = 0;
  if (horizontal && (move == FocusMove::Left || move == FocusMove::Right)) {
    sign = move == FocusMove::Right ? 1 : -1;
  } else if (!horizontal && (move == FocusMove::Up || move == FocusMove::Down)) {
    sign = move == FocusMove::Up ? 1 : -1;
  }
  if (sign == 0) return false;
  // On a reversed slider the value grows the other way: with RightToLeft, Right lowers it. For a
  // range of 0 to 1 at 0.5 the step is 0.1, giving 0.4.
  if (reversed()) sign = -sign;
  const float step = whole_ ? 1.0f : (max_ - min_) / 10.0f;
  SetValue(value_ + static_cast<float>(sign) * step);
  return true;
}

float Slider::normalizedValue() const {
  if (Mathf::Approximately(min_, max_)) return 0.0f;
  return Mathf::InverseLerp(min_, max_, value_);
}

void Slider::SetNormalizedValue(float normalized) {
  SetValue(Mathf::Lerp(min_, max_, normalized));
}

void Slider::SetMinValue(float min) {
  min_ = min;
  Set(value_, true);
}

void Slider::SetMaxValue(float max) {
  max_ = max;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
  whole_ = whole;
  Set(value_, true);
}

void Slider::SetDirection(Direction direction) {
  direction_ = direction;
  UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* fill) {
  fill_ = fill;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
  handle_ = handle;
  UpdateVisuals();
}

int Slider::axis() const {
  return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
  return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

void Slider::UpdateVisuals() {
  const float t = normalizedValue();
  const int a = axis();
  if (RectTransform* fill = fill_.get()) {
    Vector2 lo = Vector2::zero(), hi = Vector2::one();
    if (reversed()) {
      // A reversed fill grows from the far edge: at t = 0.25 its anchors run from 0.75 to 1.
      lo[a] = 1.0f - t;
    } else {
      hi[a] = t;
    }
    fill->SetAnchors(lo, hi);
  }
  if (RectTransform* handle = handle_.get()) {
    Vector2 lo = Vector2::zero(), hi = Vector2::one();
    // Both anchors meet at one point on the slider's axis, so the handle moves without stretching;
    // across the axis they span the parent.
    lo[a] = hi[a] = reversed() ? 1.0f - t : t;
    handle->SetAnchors(lo, hi);
  }
}

RectTransform& Slider::DragArea() {
  // The handle's parent is the track it slides along; then the fill's; then the slider itself.
  for (RectTransform* part : {handle_.get(), fill_.get()}) {
    if (!part) continue;
    if (Transform* parent = part->transform().parent()) {
      if (auto* area = parent->gameObject().GetComponent<RectTransform>()) return *area;
    }
  }
  return RectTransform::Require(gameObject());
}

void Slider::UpdateDrag(const PointerEventData& data) {
  RectTransform& area = DragArea();
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, data.position,
                                                                data.pressEventCamera(), local)) {
    return;
  }
  const Rect r = area.rect();
  const int a = axis();
  const float size = a == 0 ? r.width : r.height;
  if (size <= 0.0f) return;
  // A width of 200 with a centred pivot gives r.x = -100, so local 50 with no grab offset gives
  // (50 + 100) / 200 = 0.75, or 0.25 when reversed.
  float t = (local[a] - grabOffset_ - (a == 0 ? r.x : r.y)) / size;
  if (reversed()) t = 1.0f - t;
  SetNormalizedValue(Mathf::Clamp01(t));
}

bool Slider::HandlesPointerEvent(PointerEventKind kind) const {
  return kind == PointerEventKind::InitializePotentialDrag || kind == PointerEventKind::Drag ||
         Selectable::HandlesPointerEvent(kind);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

void Slider::OnPointer(PointerEventKind kind, PointerEventData& data) {
  if (!IsInteractable()) return;
  switch (kind) {
    case PointerEventKind::InitializePotentialDrag:
      data.useDragThreshold = false;
      break;
    case PointerEventKind::PointerDown: {
      // Cleared before UpdateDrag reads it, or a press on the track would still be shifted by the
      // previous grab.
      grabOffset_ = 0.0f;
      RectTransform* handle = handle_.get();
      Vector2 onHandle;
      if (handle &&
          RectTransformUtility::RectangleContainsScreenPoint(*handle, data.position,
                                                             data.pressEventCamera()) &&
          RectTransformUtility::ScreenPointToLocalPointInRectangle(
              *handle, data.position, data.pressEventCamera(), onHandle)) {
        // Grabbing the handle keeps it under the finger instead of centring it there.
        grabOffset_ = onHandle[axis()] - handle->rect().center()[axis()];
      } else {
        UpdateDrag(data);
      }
      break;
    }
    case PointerEventKind::Drag:
      UpdateDrag(data);
      break;
    default:
      break;
  }
}

}  // namespace engine

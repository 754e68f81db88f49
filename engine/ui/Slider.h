#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

/// A value between minValue and maxValue picked by pressing or dragging along the slider. The
/// fill rectangle stretches to the value and the handle sits at it (both inside their parents,
/// by anchors). With wholeNumbers the value is rounded to an integer.
class Slider : public Selectable {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  UiEvent<float> onValueChanged;

  float value() const { return value_; }
  /// Clamped (and rounded with wholeNumbers); notifies the listeners when it changes.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float normalizedValue() const;
  void SetNormalizedValue(float normalized);

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  /// The value is clamped into the new range (notifying when that changes it).
  void SetMinValue(float min);
  void SetMaxValue(float max);
  bool wholeNumbers() const { return whole_; }
  void SetWholeNumbers(bool whole);
  Direction direction() const { return direction_; }
  void SetDirection(Direction direction);

  RectTransform* fillRect() const { return fill_.get(); }
  void SetFillRect(RectTransform* fill);
  RectTransform* handleRect() const { return handle_.get(); }
  void SetHandleRect(RectTransform* handle);

  bool HandlesPointerEvent(PointerEventKind kind) const override;
  /// Along its own axis a move steps the value (1 for whole numbers, else a tenth of the range).
  bool TakeMove(FocusMove move, bool repeated) override;
  /// Submit does nothing on a slider.
  bool TakeSubmit() override { return true; }
  void OnEnable() override;

 protected:
  void OnPointer(PointerEventKind kind, PointerEventData& data) override;

 private:
  void Set(float value, bool notify);
  float Clamp(float value) const;
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& data);
  RectTransform& DragArea();
  int axis() const;
  bool reversed() const;

  float min_ = 0.0f;
  float max_ = 1.0f;
  float value_ = 0.0f;
  bool whole_ = false;
  Direction direction_ = Direction::LeftToRight;
  Handle<RectTransform> fill_;
  Handle<RectTransform> handle_;
  float grabOffset_ = 0.0f;  // where on the handle it was grabbed, so it does not jump
};

}  // namespace engine

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine {

/// Scrolls its content (a child rectangle larger than the viewport) by dragging or with the
/// mouse wheel. Callers may also move the content's anchoredPosition themselves. Clamped
/// movement keeps the content covering the viewport; there is no inertia.
class ScrollRect : public Component, public PointerHandler {
 public:
  enum class MovementType { Unrestricted, Clamped };

  UiEvent<const PointerEventData&> onBeginDrag;
  UiEvent<const PointerEventData&> onDrag;
  UiEvent<const PointerEventData&> onEndDrag;
  /// The content's anchoredPosition after each scroll step.
  UiEvent<Vector2> onValueChanged;

  RectTransform* content() const { return content_.get(); }
  void SetContent(RectTransform* content) { content_ = content; }
  /// The visible window; the scroll view's own rectangle when unset.
  RectTransform& viewport();
  void SetViewport(RectTransform* viewport) { viewport_ = viewport; }

  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool enabled) { horizontal_ = enabled; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool enabled) { vertical_ = enabled; }
  MovementType movementType() const { return movement_; }
  void SetMovementType(MovementType type) { movement_ = type; }
  /// Units moved per unit of wheel.
  float scrollSensitivity() const { return sensitivity_; }
  void SetScrollSensitivity(float units) { sensitivity_ = units; }
  bool isDragging() const { return dragging_; }

  /// Moves the content to `position`, clamped when the movement is.
  void SetContentAnchoredPosition(Vector2 position);

  bool HandlesPointerEvent(PointerEventKind kind) const override;
  void OnPointerEvent(PointerEventKind kind, PointerEventData& data) override;

  void Awake() override;
  void OnDisable() override;

 private:
  bool LocalInViewport(const PointerEventData& data, Vector2& local);
  Vector2 ClampOffset(Vector2 position);

  Handle<RectTransform> content_;
  Handle<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movement_ = MovementType::Clamped;
  float sensitivity_ = 30.0f;
  bool dragging_ = false;
  Vector2 pointerStart_;
  Vector2 contentStart_;
};

}  // namespace engine

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/FocusMove.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Graphic;
class Image;

/// State tints of a control's target graphic, multiplied with the graphic's own colour.
struct ColorBlock {
  Color normalColor = Color::white();
  Color highlightedColor{0.95f, 0.95f, 0.95f, 1.0f};
  Color pressedColor{0.75f, 0.75f, 0.75f, 1.0f};
  Color disabledColor{0.85f, 0.85f, 0.85f, 0.5f};
  /// How far a disabled control fades towards grey (0..1).
  float disabledGrey = 0.85f;
};

/// Base of the controls a pointer works: interactable or not (greyed), highlighted while a
/// pointer is over it, pressed while one holds it. The look is a tint of its target graphic
/// (by default the graphic on its own object).
class Selectable : public Component, public PointerHandler {
 public:
  enum class State { Normal, Highlighted, Pressed, Disabled };

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  /// Enabled, on an active object and interactable.
  bool IsInteractable() const;

  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* graphic);
  /// The target graphic when it is an Image (callers fade it by its alpha).
  Image* image() const;

  const ColorBlock& colors() const { return colors_; }
  void SetColors(const ColorBlock& colors);

  State currentState() const;
  bool isPointerInside() const { return pointersInside_ > 0; }
  bool isPointerDown() const { return pointerDown_; }

  bool HandlesPointerEvent(PointerEventKind kind) const override;
  void OnPointerEvent(PointerEventKind kind, PointerEventData& data) override;

  // The keys and the pad on the focused control (see FocusNavigator).
  /// A control that works a direction itself (a slider's handle, a picker's marker) takes the
  /// move and returns true; false lets the focus go on that way. `repeated`: a held direction's
  /// repeat, not a fresh press.
  virtual bool TakeMove(FocusMove /*move*/, bool /*repeated*/) { return false; }
  /// Return / pad A: true when the control takes it itself; false, it is clicked at its centre.
  virtual bool TakeSubmit() { return false; }
  /// Where the focus ring goes, in local units; `rect` is the control's whole rectangle.
  virtual Rect FocusRect(const Rect& rect) const { return rect; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  /// Called after the base has updated the pointer state.
  virtual void OnPointer(PointerEventKind /*kind*/, PointerEventData& /*data*/) {}
  /// Whether the control shows its pressed look (held by a pointer that is over it).
  virtual bool LooksPressed() const { return pointerDown_ && pointersInside_ > 0; }
  void ApplyStateLook();

 private:
  bool interactable_ = true;
  Handle<Graphic> target_;
  ColorBlock colors_;
  int pointersInside_ = 0;
  bool pointerDown_ = false;
};

}  // namespace engine

#pragma once

#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiEvent.h"

namespace engine {

/// A colour chooser drawn in its own rectangle: a saturation/value square on the left and a hue
/// strip on the right. Pressing or dragging in either sets the colour and notifies the listeners
/// with it. The colour's alpha is kept as set.
class ColorPicker : public Graphic, public PointerHandler {
 public:
  UiEvent<Color> onValueChanged;

  Color CurrentColor() const { return current_; }
  /// Notifies the listeners when the colour changes.
  void SetCurrentColor(const Color& color);
  void SetCurrentColorWithoutNotify(const Color& color);

  float hue() const { return h_; }
  float saturation() const { return s_; }
  float value() const { return v_; }
  /// Each clamped to 0..1; notifies like SetCurrentColor.
  void SetHSV(float h, float s, float v);

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }

  /// The two parts of a rectangle: the saturation/value square and the hue strip.
  static void SplitRect(const Rect& rect, Rect& square, Rect& strip);

  void Populate(UiMesh& mesh, const Rect& rect) const override;
  bool HandlesPointerEvent(PointerEventKind kind) const override;
  void OnPointerEvent(PointerEventKind kind, PointerEventData& data) override;

 private:
  enum class Part { None, Square, Strip };
  void Pick(const PointerEventData& data);
  void Apply(float h, float s, float v, bool notify);

  Color current_ = Color::white();
  float h_ = 0.0f, s_ = 0.0f, v_ = 1.0f;
  bool interactable_ = true;
  Part dragging_ = Part::None;
};

}  // namespace engine

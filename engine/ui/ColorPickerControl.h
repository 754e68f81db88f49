#pragma once

#include "engine/ui/Selectable.h"

namespace engine {

class ColorPicker;

/// The colour picker on its object as a control the keys and the pad work. The focus lands on
/// the saturation/value square: the arrows move its ring a tenth at a time, and past the
/// square's right edge go on to the hue strip, where up and down move the hue bar and left goes
/// back. Submit swaps between the two. Past any other edge the focus leaves the picker, but a
/// held direction stops at the edge, so holding it cannot overshoot. The focus ring shows on
/// the part being worked. The pointer works the picker as before; the control leaves its
/// colours untinted.
class ColorPickerControl final : public Selectable {
 public:
  enum class Part { Square, Strip };

  Part part() const { return part_; }

  bool TakeMove(FocusMove move, bool repeated) override;
  bool TakeSubmit() override;
  Rect FocusRect(const Rect& rect) const override;

  void Awake() override;

 private:
  bool MoveInSquare(ColorPicker& picker, FocusMove move, bool repeated);
  bool MoveInStrip(ColorPicker& picker, FocusMove move, bool repeated);

  Part part_ = Part::Square;
};

}  // namespace engine

/*
 * Turns directional moves into changes of the hue, saturation and value of the ColorPicker on the
 * same object. part_ says which half is being worked: it picks the method TakeMove hands the step
 * to and the rectangle FocusRect returns. A true result means the move was used up here; false
 * lets the focus navigator carry it on to another control.
 */
#include "engine/ui/ColorPickerControl.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/ColorPicker.h"

namespace engine {
namespace {

constexpr float kShadeStep = 0.1f;
constexpr float kHueStep = 1.0f / 24.0f;  // 15 degrees
// The top of the strip is red again; the bar stops just below it, as a pointer's does.
constexpr float kHueTop = 0.9999f;

}  // namespace

void ColorPickerControl::Awake() {
  Selectable::Awake();
  // Hovering or pressing must not darken the colours being chosen.
  ColorBlock plain = colors();
  plain.highlightedColor = plain.pressedColor = plain.normalColor;
  SetColors(plain);
}

bool ColorPickerControl::TakeMove(FocusMove move, bool repeated) {
  auto* picker = GetComponent<ColorPicker>();
  if (!picker || !picker->interactable()) return false;
  return part_ == Part::Square ? MoveInSquare(*picker, move, repeated)
                               : MoveInStrip(*picker, move, repeated);
}

bool ColorPickerControl::MoveInSquare(ColorPicker& picker, FocusMove move, bool repeated) {
  float s = picker.saturation(), v = picker.value();
  // Points at the local copy the move changes, so one clamp and one SetHSV serve all four
  // directions.
  float* along = nullptr;
  float sign = 1.0f;
  switch (move) {
    case FocusMove::Left:
      along = &s, sign = -1.0f;
      break;
    case FocusMove::Right:
      along = &s;
      break;
    case FocusMove::Down:
      along = &v, sign = -1.0f;
      break;
    case FocusMove::Up:
      along = &v;
      break;
    default:
      return false;
  }
  // Tested before stepping, so 0.95 moved right still clamps to 1.0 and counts as used; the next
  // press finds the edge.
  const bool atEdge = sign > 0.0f ? *along >= 1.0f : *along <= 0.0f;
  if (!atEdge) {
    *along = std::clamp(*along + sign * kShadeStep, 0.0f, 1.0f);
    picker.SetHSV(picker.hue(), s, v);
    return true;
  }
  if (repeated) return true;
  if (move == FocusMove::Right) {
    part_ = Part::Strip;
    return true;
  }
  return false;
}

bool ColorPickerControl::MoveInStrip(ColorPicker& picker, FocusMove move, bool repeated) {
  const float h = picker.hue();
  switch (move) {
    case FocusMove::Left:
      part_ = Part::Square;
      return true;
    case FocusMove::Up:
      // At the top a held key is swallowed, while a fresh press returns false so the focus can
      // leave. Below it the step is capped: 0.98 + 1/24 becomes 0.9999.
      if (h >= kHueTop) return repeated;
      picker.SetHSV(std::min(h + kHueStep, kHueTop), picker.saturation(), picker.value());
      return true;
    case FocusMove::Down:
      if (h <= 0.0f) return repeated;
      picker.SetHSV(std::max(h - kHueStep, 0.0f), picker.saturation(), picker.value());
      return true;
    case FocusMove::Right:
      return repeated;
    default:
      return false;
  }
}

bool ColorPickerControl::TakeSubmit() {
  part_ = part_ == Part::Square ? Part::Strip : Part::Square;
  return true;
}

Rect ColorPickerControl::FocusRect(const Rect& rect) const {
  Rect square, strip;
  ColorPicker::SplitRect(rect, square, strip);
  return part_ == Part::Square ? square : strip;
}

}  // namespace engine

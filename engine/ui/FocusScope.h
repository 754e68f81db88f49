#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class Button;
class Selectable;

/// A panel the keyboard and the pad can work. While it is the top-most open one (drawn last
/// among those with a control to offer) the focus navigator moves between its interactable
/// controls. Opening it focuses `firstSelected`, else its first control in layout order; a
/// panel uncovered again when a popup over it closes gets its focus back where it was.
/// Controls of a scope nested inside belong to that one.
class FocusScope : public Component {
 public:
  FocusScope() { SkipFrameHooks(); }

  /// Focused when the panel opens; unset, the first control.
  Handle<Selectable> firstSelected;
  /// Clicked by Escape and the pad's B (the panel's Back or Close).
  Handle<Button> cancelButton;
  /// On a panel without a Back, Escape and B only move the focus here (its way out, such as the
  /// main menu's Exit), so leaving takes one more, deliberate press. Unset, they do nothing.
  Handle<Selectable> cancelFocus;

  /// Makes `button` the cancel button of the nearest scope at or above it; returns the button.
  static Button& MarkCancel(Button& button);

  /// Counts the times the panel was opened, so the navigator sees a reopening.
  int openings() const { return openings_; }
  /// The control focused when another panel covered this one (cleared when it closes).
  Selectable* covered() const;
  void SetCovered(Selectable* focused);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  int openings_ = 0;
  Handle<Selectable> covered_;
};

}  // namespace engine

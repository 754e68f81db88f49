#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Subsystem.h"
#include "engine/ui/FocusMove.h"
#include "engine/ui/NavigationInput.h"

namespace engine {

class FocusScope;
class Selectable;

/// Menus without a mouse (order 44, after the frame's updates and before the UI is drawn): the
/// top-most open FocusScope's controls are worked with the keyboard and the pad (see
/// NavigationInput). Moves go between its interactable controls unless the focused one takes
/// them (a slider steps, a colour picker moves its marker), submit clicks the focused control
/// as a pointer at its centre would (not when something covers it there, such as a loading
/// screen), cancel clicks the scope's cancel button the same way (or, on a panel without one,
/// focuses its way out), and a control inside a scroll view is scrolled into sight. Running
/// after the updates lets a game's own key handling go first: in the frame a panel opens or
/// closes, the keys are not for it. A panel without a scope (the driving controls) is never
/// worked this way. After the mouse or a finger, the highlight hides until a key or the pad
/// is used; that first press only shows where the focus is.
class FocusNavigator final : public Subsystem {
 public:
  /// Makes sure input exists, so it is never created while the world walks its subsystems.
  FocusNavigator();

  int order() const override { return 44; }
  void Render() override;
  void BeforeSceneUnload() override;

  /// The current world's navigator, if a scope ever made one.
  static FocusNavigator* current();

  /// The focused control of the top panel, or nullptr.
  Selectable* focused() const;
  /// Whether the UI draws the focus highlight now.
  bool highlightVisible() const { return highlight_ && focused() != nullptr; }
  FocusScope* topScope() const;

  /// Moves the focus to a control of the top panel (ignored for any other).
  void Focus(Selectable& control);
  /// A pointer pressed the control: the focus follows it, so the keys go on from there.
  void Pressed(Selectable& control);

  void Register(FocusScope& scope);
  void Unregister(FocusScope& scope);

 private:
  /// The open scopes, top-most first.
  std::vector<FocusScope*> ScopesInDrawOrder();
  void Open(FocusScope& scope, const std::vector<Selectable*>& controls);
  void Move(FocusMove move, bool repeated, const std::vector<Selectable*>& controls);
  void Cancel(FocusScope& scope);
  /// A press and release at the control's centre, as a pointer would give it there; nothing
  /// when something else would take that click (a loading screen over the panel, say).
  void Click(Selectable& control);

  NavigationInput input_;
  std::vector<Handle<FocusScope>> scopes_;
  Handle<FocusScope> top_;
  int topOpenings_ = 0;
  Handle<Selectable> focused_;
  bool highlight_ = true;
  bool clicking_ = false;  // our own press, which the focus does not follow
};

/// The scope's controls the navigator can reach now, in layout order: interactable, on active
/// objects, not scaled to zero, not inside a nested scope.
std::vector<Selectable*> FocusableControls(const FocusScope& scope);

}  // namespace engine

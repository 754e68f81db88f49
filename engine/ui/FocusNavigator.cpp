/*
 * Keeps one control focused in the top-most scope that has something to offer, and turns
 * navigation commands into focus changes or synthetic clicks. Render drives it: it ranks the
 * registered scopes by draw order, takes the first with reachable controls, and calls Open when
 * that scope or its opening count has changed. Otherwise it repairs a lost focus and hands the
 * command to Cancel, Click or Move. Scopes, focus and top panel are held through handles, so they
 * are looked up again at each use.
 */
#include "engine/ui/FocusNavigator.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiLayout.h"

namespace engine {
namespace {

// Where a scope draws: its root canvas's place in draw order, then the sibling indices from
// that canvas down to it. A later key draws on top.
struct DrawKey {
  int canvas = 0;
  std::vector<int> path;
  friend bool operator<(const DrawKey& a, const DrawKey& b) {
    if (a.canvas != b.canvas) return a.canvas < b.canvas;
    // Paths compare index by index, and a prefix sorts first: {2} comes before {2, 0}, so a scope
    // nested in another ranks above it.
    return a.path < b.path;
  }
};

std::optional<DrawKey> KeyOf(const GameObject& object, const std::vector<Canvas*>& roots) {
  Canvas* canvas = object.GetComponentInParent<Canvas>();
  if (!canvas) return std::nullopt;
  Canvas& root = canvas->rootCanvas();
  const auto at = std::find(roots.begin(), roots.end(), &root);
  if (at == roots.end()) return std::nullopt;
  DrawKey key{static_cast<int>(at - roots.begin()), {}};
  // Collects indices from the object upwards and leaves out the root canvas's own, so the list
  // must be reversed before paths can be compared from the top down. A scope on the root canvas
  // itself gets an empty path, the lowest on that canvas.
  for (const Transform* t = &object.transform(); t && t != &root.transform(); t = t->parent()) {
    key.path.push_back(t->GetSiblingIndex());
  }
  std::reverse(key.path.begin(), key.path.end());
  return key;
}

bool ScaledAway(const Selectable& control, const FocusScope& scope) {
  for (const Transform* t = &control.transform(); t; t = t->parent()) {
    const Vector3& s = t->localScale();
    if (s.x == 0.0f || s.y == 0.0f) return true;
    // The scope's own scale is still checked; anything above it is not.
    if (t == &scope.transform()) break;
  }
  return false;
}

bool Contains(const std::vector<Selectable*>& controls, const Selectable* control) {
  return control && std::find(controls.begin(), controls.end(), control) != controls.end();
}

// Reachable but perhaps not laid out yet (a control scaled up from zero as its panel opens).
bool Offerable(const Selectable* control, const FocusScope& scope) {
  return control && control->IsInteractable() &&
         control->GetComponentInParent<FocusScope>() == &scope;
}

// Moves the content of the scroll view around `control` so that the control is in sight.
void ScrollIntoView(const Selectable& control) {
  auto* scroll = control.GetComponentInParent<ScrollRect>();
  RectTransform* content = scroll ? scroll->content() : nullptr;
  if (!content) return;
  // The rectangles read below must come from the current layout, not from before a change made
  // this frame.
  UiLayout::Apply();
  const Rect view = scroll->viewport().worldRect();
  const Rect item = RectTransform::Require(control.gameObject()).worldRect();
  const Vector3 scale = content->transform().lossyScale();
  if (scale.x == 0.0f || scale.y == 0.0f) return;
  constexpr float kMargin = 16.0f;  // pixels left between the control and the view's edge
  const auto shift = [](float lo, float hi, float viewLo, float viewHi) {
    // With a view from 0 to 100 the usable span is 16 to 84, so an item at 90 to 110 gets 84 - 110
    // = -26. An item longer than that span has its low edge lined up instead.
    if (hi - lo > viewHi - viewLo - 2.0f * kMargin) return viewLo + kMargin - lo;  // too big
    if (lo < viewLo + kMargin) return viewLo + kMargin - lo;
    if (hi > viewHi - kMargin) return viewHi - kMargin - hi;
    return 0.0f;
  };
  Vector2 offset;
  if (scroll->horizontal()) {
    // The shift is measured in world units, so it is divided by the content's scale: -26 at scale
    // 2 moves the content by -13. Zero scales have already returned above.
    offset.x = shift(item.xMin(), item.xMax(), view.xMin(), view.xMax()) / scale.x;
  }
  if (scroll->vertical()) {
    offset.y = shift(item.yMin(), item.yMax(), view.yMin(), view.yMax()) / scale.y;
  }
  if (offset.x != 0.0f || offset.y != 0.0f) {
    scroll->SetContentAnchoredPosition(content->anchoredPosition() + offset);
  }
}

}  // namespace

std::vector<Selectable*> FocusableControls(const FocusScope& scope) {
  std::vector<Selectable*> controls;
  for (Selectable* control : scope.gameObject().GetComponentsInChildren<Selectable>(false)) {
    if (Offerable(control, scope) && !ScaledAway(*control, scope)) controls.push_back(control);
  }
  return controls;
}

FocusNavigator::FocusNavigator() {
  World::Current().Get<InputSystem>();
}

FocusNavigator* FocusNavigator::current() {
  World* world = World::CurrentOrNull();
  return world ? world->Find<FocusNavigator>() : nullptr;
}

Selectable* FocusNavigator::focused() const {
  return top_ ? focused_.get() : nullptr;
}

FocusScope* FocusNavigator::topScope() const {
  return top_.get();
}

void FocusNavigator::Focus(Selectable& control) {
  if (FocusScope* top = top_.get(); top && Contains(FocusableControls(*top), &control)) {
    focused_ = control;
  }
}

// Click sets clicking_ while it sends its events, so pressing Back through Cancel leaves the focus
// where the user had it. That is also the control Open remembers if a popup comes up.
void FocusNavigator::Pressed(Selectable& control) {
  // Before this frame's updates, so a popup the press opens covers the control it came from.
  if (clicking_) return;
  if (FocusScope* top = top_.get(); top && Offerable(&control, *top)) focused_ = control;
}

void FocusNavigator::Click(Selectable& control) {
  PointerEventData data;
  data.position = data.pressPosition =
      RectTransform::Require(control.gameObject()).worldRect().center();
  // Whatever is topmost at the centre must pass its click up to this very control; otherwise
  // nothing is sent.
  if (EventSystem::GetEventHandler(EventSystem::ObjectAt(data.position),
                                   PointerEventKind::PointerClick) != &control.gameObject()) {
    return;
  }
  data.eligibleForClick = true;
  data.clickCount = 1;
  const Handle<GameObject> target(control.gameObject());
  clicking_ = true;
  for (PointerEventKind kind : {PointerEventKind::PointerDown, PointerEventKind::PointerUp,
                                PointerEventKind::PointerClick}) {
    // A listener may destroy or deactivate the object, so the handle is checked again before each
    // event and the rest are dropped.
    if (!target || !target->activeInHierarchy()) break;
    EventSystem::ExecuteHierarchy(target.get(), kind, data);
  }
  clicking_ = false;
}

void FocusNavigator::Register(FocusScope& scope) {
  if (std::find(scopes_.begin(), scopes_.end(), &scope) == scopes_.end())
    scopes_.emplace_back(scope);
}

void FocusNavigator::Unregister(FocusScope& scope) {
  // Also clears out handles whose scope is already gone.
  std::erase_if(scopes_, [&scope](const Handle<FocusScope>& h) { return !h || h == &scope; });
}

void FocusNavigator::BeforeSceneUnload() {
  top_ = nullptr;
  focused_ = nullptr;
}

std::vector<FocusScope*> FocusNavigator::ScopesInDrawOrder() {
  const std::vector<Canvas*> roots = Canvas::RootCanvasesInDrawOrder();
  std::vector<std::pair<DrawKey, FocusScope*>> keyed;
  for (const Handle<FocusScope>& handle : scopes_) {
    FocusScope* scope = handle.get();
    if (!scope || !scope->isActiveAndEnabled()) continue;
    if (std::optional<DrawKey> key = KeyOf(scope->gameObject(), roots))
      keyed.emplace_back(*key, scope);
  }
  // The comparison is reversed to put the top-most first; equal keys keep their order of
  // registration.
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return b.first < a.first; });
  std::vector<FocusScope*> scopes;
  for (const auto& entry : keyed) scopes.push_back(entry.second);
  return scopes;
}

void FocusNavigator::Open(FocusScope& scope, const std::vector<Selectable*>& controls) {
  // A panel that is still open but no longer on top remembers its focus for its return; one that
  // has closed is skipped.
  if (FocusScope* covered = top_.get(); covered && covered->isActiveAndEnabled()) {
    covered->SetCovered(focused_.get());
  }
  top_ = scope;
  topOpenings_ = scope.openings();
  // Offerable is used rather than a search in `controls`, so a control still scaled to zero by an
  // opening animation can take the focus. The last fallback needs a non-empty list, which Render
  // ensures.
  if (Offerable(scope.covered(), scope)) {
    focused_ = scope.covered();
  } else if (Offerable(scope.firstSelected.get(), scope)) {
    focused_ = scope.firstSelected;
  } else {
    focused_ = controls.front();
  }
  scope.SetCovered(nullptr);
}

void FocusNavigator::Move(FocusMove move, bool repeated, const std::vector<Selectable*>& controls) {
  // The focused control has first say; a true result, such as a colour step, ends the move here.
  if (Selectable* control = focused_.get(); control && control->TakeMove(move, repeated)) return;
  UiLayout::Apply();
  std::vector<Rect> rects;
  rects.reserve(controls.size());
  // Stays -1 when the focused control is not in the list, for instance while scaled to zero;
  // ChooseFocus then returns the first control.
  int from = -1;
  for (Selectable* control : controls) {
    if (control == focused_.get()) from = static_cast<int>(rects.size());
    rects.push_back(RectTransform::Require(control->gameObject()).worldRect());
  }
  const int to = ChooseFocus(rects, from, move);
  if (to < 0) return;
  focused_ = controls[static_cast<std::size_t>(to)];
  ScrollIntoView(*focused_);
}

void FocusNavigator::Cancel(FocusScope& scope) {
  // A cancel button that is set but not interactable still blocks the fallback, so cancel then
  // does nothing.
  if (Button* back = scope.cancelButton.get()) {
    if (back->IsInteractable()) Click(*back);
  } else if (Offerable(scope.cancelFocus.get(), scope)) {
    focused_ = scope.cancelFocus;
    highlight_ = true;
  }
}

void FocusNavigator::Render() {
  World& world = World::Current();
  if (world.applicationPaused()) return;
  const NavigationCommands commands = input_.Read(world.realDeltaTime());
  if (commands.pointerUsed) highlight_ = false;

  FocusScope* top = nullptr;
  std::vector<Selectable*> controls;
  // A scope with no reachable controls is passed over, even when drawn on top. After the break
  // `controls` holds the chosen scope's list.
  for (FocusScope* scope : ScopesInDrawOrder()) {
    controls = FocusableControls(*scope);
    if (!controls.empty()) {
      top = scope;
      break;
    }
  }
  if (!top) {
    top_ = nullptr;
    focused_ = nullptr;
    return;
  }
  if (top != top_.get() || top->openings() != topOpenings_) {
    Open(*top, controls);
    return;  // the keys of this frame opened it, or closed the one above
  }
  // Both tests must fail before the focus is reset, so a control that is merely scaled to zero
  // keeps it.
  if (!Contains(controls, focused_.get()) && !Offerable(focused_.get(), *top)) {
    focused_ = controls.front();
  }
  if (!commands.any()) return;
  if (!highlight_) {
    highlight_ = true;
    // The key that brings the highlight back is used up by doing so, except cancel, which acts at
    // once.
    if (!commands.cancel) return;
  }
  // One command is carried out per frame, with cancel before submit and submit before move.
  if (commands.cancel) {
    Cancel(*top);
  } else if (commands.submit) {
    if (Selectable* control = focused_.get(); control && !control->TakeSubmit()) Click(*control);
  } else if (commands.move) {
    Move(*commands.move, commands.repeated, controls);
  }
}

}  // namespace engine

/*
 * Turns the frame's touches and mouse state into pointer events for UI components. BeginFrame
 * takes a finger through raycast, enter/exit, press, drag and release in that order, and the
 * hovering mouse through raycast, enter/exit and scroll; pointers that vanished are then released
 * and erased. What must last between frames, such as the pressed, dragged and hovered objects,
 * sits in the pointer's PointerState. Callbacks may destroy or disable objects, so these are held
 * by handle.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace engine {
namespace {

// Sends one event to the components of `target` that take it; false when none does.
bool Execute(GameObject* target, PointerEventKind kind, PointerEventData& data) {
  if (!target || !target->activeInHierarchy()) return false;
  // Gathered before anything is sent, since a callback that adds or removes components would upset
  // a walk over the live list.
  std::vector<Handle<Component>> takers;
  for (const auto& c : target->components()) {
    if (!c->isActiveAndEnabled()) continue;
    auto* handler = dynamic_cast<PointerHandler*>(c.get());
    if (handler && handler->HandlesPointerEvent(kind)) takers.emplace_back(c.get());
  }
  // Callbacks may disable or destroy what comes after them; each taker is checked again.
  for (const auto& handle : takers) {
    Component* c = handle.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    if (auto* handler = dynamic_cast<PointerHandler*>(c)) handler->OnPointerEvent(kind, data);
  }
  // True even when an earlier callback disabled the remaining takers: the event was claimed here
  // and must not bubble further.
  return !takers.empty();
}

bool Takes(const GameObject& object, PointerEventKind kind) {
  for (const auto& c : object.components()) {
    if (!c->isActiveAndEnabled()) continue;
    auto* handler = dynamic_cast<PointerHandler*>(c.get());
    if (handler && handler->HandlesPointerEvent(kind)) return true;
  }
  return false;
}

// Nearest object upwards with any of the three drag kinds. One that takes just EndDrag still
// becomes the drag target and hides a parent that takes Drag; InitializePotentialDrag alone does
// not qualify.
GameObject* DragHandler(GameObject* target) {
  for (Transform* t = target ? &target->transform() : nullptr; t; t = t->parent()) {
    GameObject& o = t->gameObject();
    if (Takes(o, PointerEventKind::Drag) || Takes(o, PointerEventKind::BeginDrag) ||
        Takes(o, PointerEventKind::EndDrag)) {
      return &o;
    }
  }
  return nullptr;
}

// Runs from the object itself up to its root; EnterExit relies on that order to find the nearest
// shared ancestor.
std::vector<Handle<GameObject>> Chain(GameObject* object) {
  std::vector<Handle<GameObject>> chain;
  for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
    chain.emplace_back(t->gameObject());
  }
  return chain;
}

bool Contains(const std::vector<Handle<GameObject>>& chain, GameObject* object) {
  return std::any_of(chain.begin(), chain.end(),
                     [object](const Handle<GameObject>& h) { return h.get() == object; });
}

}  // namespace

EventSystem::EventSystem() {
  World::Current().Get<InputSystem>();
}

EventSystem& EventSystem::current() {
  return World::Current().Get<EventSystem>();
}

bool EventSystem::IsPointerOverGameObject() {
  World* world = World::CurrentOrNull();
  // Find rather than current(), so that asking does not create an event system.
  const EventSystem* es = world ? world->Find<EventSystem>() : nullptr;
  if (!es) return false;
  return std::any_of(es->pointers_.begin(), es->pointers_.end(),
                     [](const auto& entry) { return entry.second.overUi; });
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
  World* world = World::CurrentOrNull();
  const EventSystem* es = world ? world->Find<EventSystem>() : nullptr;
  if (!es) return false;
  const auto it = es->pointers_.find(pointerId);
  return it != es->pointers_.end() && it->second.overUi;
}

GameObject* EventSystem::PointerTarget(int pointerId) {
  World* world = World::CurrentOrNull();
  const EventSystem* es = world ? world->Find<EventSystem>() : nullptr;
  if (!es) return nullptr;
  const auto it = es->pointers_.find(pointerId);
  if (it == es->pointers_.end() || !it->second.overUi) return nullptr;
  return it->second.data.pointerCurrentRaycast.gameObject.get();
}

std::vector<UiHit> EventSystem::RaycastAll(const Vector2& screen) {
  return UiLayout::RaycastAll(UiLayout::Build(), screen);
}

GameObject* EventSystem::ObjectAt(const Vector2& screen) {
  const auto hit = UiLayout::Raycast(UiLayout::Build(), screen);
  return hit ? hit->gameObject.get() : nullptr;
}

GameObject* EventSystem::GetEventHandler(GameObject* target, PointerEventKind kind) {
  for (Transform* t = target ? &target->transform() : nullptr; t; t = t->parent()) {
    if (Takes(t->gameObject(), kind)) return &t->gameObject();
  }
  return nullptr;
}

GameObject* EventSystem::ExecuteHierarchy(GameObject* target, PointerEventKind kind,
                                          PointerEventData& data) {
  for (Transform* t = target ? &target->transform() : nullptr; t; t = t->parent()) {
    GameObject* object = &t->gameObject();
    // False means that no component took the event and so no callback ran, which leaves t good for
    // the step to its parent.
    if (Execute(object, kind, data)) return object;
  }
  return nullptr;
}

void EventSystem::BeforeSceneUnload() {
  // The objects pointers refer to are about to go; survivors simply see no release.
  pointers_.clear();
}

void EventSystem::BeginFrame() {
  World& world = World::Current();
  if (world.applicationPaused()) return;
  framesBuilt_ = false;  // laid out on the first pointer that needs a hit test
  InputSystem& input = world.Get<InputSystem>();

  for (auto& [id, state] : pointers_) state.seen = false;
  for (int i = 0; i < input.touchCount(); ++i) {
    const Touch touch = input.GetTouch(i);
    if (touch.fingerId < 0) continue;
    const bool began = touch.phase == TouchPhase::Began;
    const bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    // A finger whose landing was not routed (it landed while paused) presses nothing.
    PointerState& state = pointers_[touch.fingerId];
    state.seen = true;
    ProcessFinger(state, touch.fingerId, touch.position, began, ended,
                  touch.phase == TouchPhase::Canceled);
  }

  // The mouse hovers when no button holds it down (a held mouse is a finger), on a desktop
  // platform, once it has been seen at all.
  const bool mouseHeld = input.GetKey(KeyCode::Mouse0) || input.GetKeyUp(KeyCode::Mouse0);
  // A position of zero with no movement is taken as no mouse yet. The flag stays set, so a later
  // return to the origin still hovers.
  if (input.mousePosition() != Vector2{} || input.mouseDelta() != Vector2{}) mouseSeen_ = true;
  if (!mouseHeld && mouseSeen_ && input.platformKind() == PlatformKind::Desktop) {
    PointerState& hover = pointers_[PointerEventData::kMousePointerId];
    hover.seen = true;
    ProcessHover(hover, input.mousePosition());
    if (input.mouseScrollDelta() != Vector2{}) {
      hover.data.scrollDelta = input.mouseScrollDelta();
      ExecuteHierarchy(hover.data.pointerCurrentRaycast.gameObject.get(), PointerEventKind::Scroll,
                       hover.data);
    }
  }

  for (auto it = pointers_.begin(); it != pointers_.end();) {
    PointerState& state = it->second;
    if (state.seen && !state.finished) {
      ++it;
      continue;
    }
    if (!state.finished) {
      // Gone without an end phase (cancelled while routing was paused, mouse now held).
      Release(state, false);
      EnterExit(state, nullptr);
    }
    it = pointers_.erase(it);
  }
  // The layout holds raw pointers; it is only good while this frame's routing runs.
  frames_.clear();
  framesBuilt_ = false;
}

// The first pointer of the frame builds the layout and later ones reuse it, so a layout change
// made by one finger's callbacks shows in hit tests from the next frame on. A miss stores an empty
// hit that still carries the screen position.
void EventSystem::UpdateRaycast(PointerState& state, Vector2 position) {
  if (!framesBuilt_) {
    frames_ = UiLayout::Build();
    framesBuilt_ = true;
  }
  const auto hit = UiLayout::Raycast(frames_, position);
  state.data.pointerCurrentRaycast = hit ? *hit : UiHit{};
  state.data.pointerCurrentRaycast.screenPosition = position;
  state.overUi = hit.has_value();
}

void EventSystem::ProcessFinger(PointerState& state, int id, Vector2 position, bool began,
                                bool ended, bool canceled) {
  PointerEventData& d = state.data;
  d.pointerId = id;
  d.button = 0;
  // Taken before position is overwritten: going from (100, 50) to (104, 50) gives (4, 0). A
  // landing has no earlier point, so its delta is zero and Drag sends nothing in that frame.
  d.delta = began ? Vector2{} : position - d.position;
  d.position = position;
  d.used_ = false;
  UpdateRaycast(state, position);
  GameObject* over = d.pointerCurrentRaycast.gameObject.get();
  EnterExit(state, over);
  if (began) Press(state);
  // Runs before the release, so movement in the finger's last frame is still delivered and may
  // turn the press into a drag, which cancels the click.
  Drag(state);
  if (ended) {
    Release(state, !canceled);
    EnterExit(state, nullptr);
    state.overUi = false;
    state.finished = true;
  }
}

void EventSystem::ProcessHover(PointerState& state, Vector2 position) {
  PointerEventData& d = state.data;
  d.pointerId = PointerEventData::kMousePointerId;
  d.delta = position - d.position;
  d.position = position;
  UpdateRaycast(state, position);
  EnterExit(state, d.pointerCurrentRaycast.gameObject.get());
}

void EventSystem::Press(PointerState& state) {
  PointerEventData& d = state.data;
  d.eligibleForClick = true;
  d.delta = {};
  d.dragging = false;
  d.useDragThreshold = true;
  d.pressPosition = d.position;
  d.pointerPressRaycast = d.pointerCurrentRaycast;
  d.clickCount = 1;
  GameObject* over = d.pointerCurrentRaycast.gameObject.get();
  // The drag handler is looked up first: the press's callbacks may change the hierarchy.
  const Handle<GameObject> dragTarget = DragHandler(over);
  const Handle<GameObject> clickTarget = GetEventHandler(over, PointerEventKind::PointerClick);
  GameObject* pressed = ExecuteHierarchy(over, PointerEventKind::PointerDown, d);
  // When nothing takes PointerDown, the click handler stands in as the pressed object; without
  // that, an object that takes just PointerClick could never match in Release.
  d.pointerPress_ = pressed ? Handle<GameObject>(pressed) : clickTarget;
  d.rawPointerPress_ = over;
  d.pointerDrag_ = dragTarget;
  if (GameObject* drag = d.pointerDrag()) {
    Execute(drag, PointerEventKind::InitializePotentialDrag, d);
  }
}

void EventSystem::Release(PointerState& state, bool sendClick) {
  PointerEventData& d = state.data;
  if (GameObject* pressed = d.pointerPress()) Execute(pressed, PointerEventKind::PointerUp, d);
  // Resolved from where the pointer is now. Sliding to another child of the same button still
  // finds that button and clicks; ending over a different handler does not. A pressed object that
  // takes no clicks itself cannot match, so its parent gets none either.
  GameObject* clickHandler =
      GetEventHandler(d.pointerCurrentRaycast.gameObject.get(), PointerEventKind::PointerClick);
  if (sendClick && d.eligibleForClick && d.pointerPress() && d.pointerPress() == clickHandler) {
    Execute(d.pointerPress(), PointerEventKind::PointerClick, d);
  }
  if (GameObject* drag = d.pointerDrag(); drag && d.dragging) {
    Execute(drag, PointerEventKind::EndDrag, d);
  }
  d.pointerPress_.reset();
  d.rawPointerPress_.reset();
  d.pointerDrag_.reset();
  d.dragging = false;
  d.eligibleForClick = false;
}

void EventSystem::Drag(PointerState& state) {
  PointerEventData& d = state.data;
  if (!d.pointerDrag()) return;
  const bool moving = d.delta.sqrMagnitude() > 0.0f;
  if (moving && !d.dragging) {
    // Measured from the press point, so slow movement adds up over frames. Squares avoid a root:
    // with a threshold of 10, a finger 6 across and 8 up gives 36 + 64 = 100, which reaches 100
    // and begins the drag.
    const float threshold = static_cast<float>(dragThreshold_);
    if (!d.useDragThreshold ||
        (d.position - d.pressPosition).sqrMagnitude() >= threshold * threshold) {
      Execute(d.pointerDrag(), PointerEventKind::BeginDrag, d);
      // Set after the event, so BeginDrag handlers still see dragging as false. The code then runs
      // on, and the first Drag follows in the same frame.
      d.dragging = true;
      // A press that turned into a drag is no click, even on an object taking both.
      d.eligibleForClick = false;
    }
  }
  if (!d.dragging || !moving) return;
  // A drag takes the pointer from a different pressed object: it is released without a click.
  if (d.pointerPress() && d.pointerPress() != d.pointerDrag()) {
    Execute(d.pointerPress(), PointerEventKind::PointerUp, d);
    d.eligibleForClick = false;
    d.pointerPress_.reset();
    d.rawPointerPress_.reset();
  }
  if (GameObject* drag = d.pointerDrag()) Execute(drag, PointerEventKind::Drag, d);
}

void EventSystem::EnterExit(PointerState& state, GameObject* target) {
  PointerEventData& d = state.data;
  GameObject* current = d.pointerEnter();
  // With both null there is still work when the entered object was destroyed: its ancestors in
  // hovered are owed their exits.
  if (current == target && (target || state.hovered.empty())) return;
  if (!target || !current) {
    // Leaving everything (or entering from nowhere): exit whatever is still hovered.
    const auto hovered = std::move(state.hovered);
    state.hovered.clear();
    for (const auto& h : hovered) Execute(h.get(), PointerEventKind::PointerExit, d);
    d.pointerEnter_.reset();
    if (!target) return;
    // An entered object that was destroyed leads here too: its surviving ancestors were exited
    // above, and those shared with the new target are entered again below.
    current = nullptr;
  }
  const auto targetChain = Chain(target);
  const auto currentChain = Chain(current);
  GameObject* common = nullptr;
  // Take a panel with children A and B. Moving from A to B finds the panel as the nearest shared
  // ancestor, so A gets PointerExit, B gets PointerEnter and the panel hears nothing.
  for (const auto& h : currentChain) {
    if (Contains(targetChain, h.get())) {
      common = h.get();
      break;
    }
  }
  for (const auto& h : currentChain) {
    if (h.get() == common) break;
    std::erase_if(state.hovered, [&h](const Handle<GameObject>& x) { return x == h || !x; });
    Execute(h.get(), PointerEventKind::PointerExit, d);
  }
  // Changed between the two loops, so exit handlers still see the old entered object and enter
  // handlers the new one.
  d.pointerEnter_ = target;
  for (const auto& h : targetChain) {
    if (h.get() == common) break;
    state.hovered.push_back(h);
    Execute(h.get(), PointerEventKind::PointerEnter, d);
  }
}

}  // namespace engine

#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiLayout.h"

namespace engine {

/// What a pointer event tells its handlers: where the pointer is (screen pixels, origin
/// bottom-left), how it moved, which object it pressed and drags. One lives per pointer while
/// it is down, so handlers see the same data from press to release.
class PointerEventData {
 public:
  /// The mouse's hover pointer when no button is held; fingers (and the held mouse) use their
  /// finger id.
  static constexpr int kMousePointerId = -1;

  int pointerId = kMousePointerId;
  Vector2 position;
  /// Movement since the last event of this pointer.
  Vector2 delta;
  Vector2 pressPosition;
  /// Mouse wheel movement of a Scroll event.
  Vector2 scrollDelta;
  /// Mouse button 0 for fingers and the left button.
  int button = 0;
  bool dragging = false;
  /// Cleared by a handler of InitializePotentialDrag to start dragging at the first movement.
  bool useDragThreshold = true;
  bool eligibleForClick = false;
  int clickCount = 0;

  /// The hit under the pointer now, and where it was pressed.
  UiHit pointerCurrentRaycast;
  UiHit pointerPressRaycast;

  GameObject* pointerEnter() const { return pointerEnter_.get(); }
  /// The object that took the press (its pointer-down or click handler).
  GameObject* pointerPress() const { return pointerPress_.get(); }
  /// The object actually hit by the press.
  GameObject* rawPointerPress() const { return rawPointerPress_.get(); }
  GameObject* pointerDrag() const { return pointerDrag_.get(); }
  /// The camera of the canvas the press hit (nullptr for a screen canvas).
  Camera* pressEventCamera() const { return pointerPressRaycast.camera.get(); }
  Camera* enterEventCamera() const { return pointerCurrentRaycast.camera.get(); }

  /// Marks the event handled; a handler may check it to skip work.
  void Use() { used_ = true; }
  bool used() const { return used_; }

 private:
  friend class EventSystem;
  Handle<GameObject> pointerEnter_;
  Handle<GameObject> pointerPress_;
  Handle<GameObject> rawPointerPress_;
  Handle<GameObject> pointerDrag_;
  bool used_ = false;
};

/// The kinds of pointer event the event system sends.
enum class PointerEventKind {
  PointerEnter,
  PointerExit,
  PointerDown,
  PointerUp,
  PointerClick,
  InitializePotentialDrag,
  BeginDrag,
  Drag,
  EndDrag,
  Scroll
};

/// Implemented by components that react to pointers. An event goes to the object hit and, if no
/// component there takes that kind, bubbles to its parents; every taker on the first object
/// that has one receives it. Enter and exit go to each object the pointer enters or leaves.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  /// Whether this component takes this kind of event now.
  virtual bool HandlesPointerEvent(PointerEventKind kind) const = 0;
  virtual void OnPointerEvent(PointerEventKind kind, PointerEventData& data) = 0;
};

}  // namespace engine

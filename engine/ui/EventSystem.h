#pragma once

#include <map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Subsystem.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiLayout.h"

namespace engine {

class GameObject;

/// Routes the pointer and the fingers to the UI at the start of every frame (order 10, right
/// after input): hit testing picks the topmost raycast target under each pointer (the canvas
/// sorted highest, then the last drawn in the hierarchy); presses, releases, clicks (press and
/// release over the same handler, unless the press became a drag), enter/exit and drags
/// (after moving `pixelDragThreshold` pixels, unless a handler clears useDragThreshold) are
/// sent to the components that take them. The mouse is one finger while its left button is held and
/// a hover pointer otherwise. Nothing is routed while the application is paused.
class EventSystem final : public Subsystem {
 public:
  /// Makes sure input exists, so it is never created while the world walks its subsystems.
  EventSystem();

  int order() const override { return 10; }
  void BeginFrame() override;
  void BeforeSceneUnload() override;

  /// The current world's event system (created on first use).
  static EventSystem& current();
  /// Whether the mouse pointer or any finger is over a raycast target, as of this frame.
  static bool IsPointerOverGameObject();
  /// The same for one pointer: a finger id, or PointerEventData::kMousePointerId.
  static bool IsPointerOverGameObject(int pointerId);

  /// The object a pointer is over this frame (its topmost raycast target), or nullptr.
  static GameObject* PointerTarget(int pointerId);

  /// Every raycast target under a screen point now (fresh layout), topmost first.
  static std::vector<UiHit> RaycastAll(const Vector2& screen);
  /// The object whose graphic is topmost under a screen point now, or nullptr.
  static GameObject* ObjectAt(const Vector2& screen);

  int pixelDragThreshold() const { return dragThreshold_; }
  void SetPixelDragThreshold(int pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }

  /// Sends one event to the first object from `target` upwards that takes it; that object.
  static GameObject* ExecuteHierarchy(GameObject* target, PointerEventKind kind,
                                      PointerEventData& data);
  /// The first object from `target` upwards with a component that takes `kind`.
  static GameObject* GetEventHandler(GameObject* target, PointerEventKind kind);

 private:
  struct PointerState {
    PointerEventData data;
    std::vector<Handle<GameObject>> hovered;  // from the entered object up to its root
    bool seen = false;                        // present this frame
    bool finished = false;                    // ended this frame; dropped after the frame's routing
    bool overUi = false;
  };

  void ProcessFinger(PointerState& state, int id, Vector2 position, bool began, bool ended,
                     bool canceled);
  void ProcessHover(PointerState& state, Vector2 position);
  void Press(PointerState& state);
  void Release(PointerState& state, bool sendClick);
  void Drag(PointerState& state);
  void EnterExit(PointerState& state, GameObject* target);
  void UpdateRaycast(PointerState& state, Vector2 position);

  std::vector<UiCanvasFrame> frames_;
  bool framesBuilt_ = false;
  std::map<int, PointerState> pointers_;
  int dragThreshold_ = 10;
  bool mouseSeen_ = false;
};

}  // namespace engine

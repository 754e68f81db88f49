#pragma once

#include <cstddef>
#include <vector>

#include "engine/input/Touch.h"

namespace engine {

/// The fingers on the screen, in the order they landed, with the mouse as one more finger while
/// its left button is held. Changes that would hide a phase (a finger lifted in the frame it
/// landed) are refused so the caller can apply them a frame later.
class TouchSet {
 public:
  /// Drops fingers that ended last frame; the rest become Stationary with no movement.
  void BeginFrame();

  // Each returns false when the change must wait for the next frame.
  bool Begin(int id, Vector2 position);
  bool Move(int id, Vector2 position);
  bool End(int id, Vector2 position, TouchPhase endPhase);
  /// Ends the finger where it is, as Canceled.
  bool Cancel(int id);

  /// Follows the mouse after this frame's events: the left button going down begins the mouse
  /// touch, holding it moves it, releasing it ends it.
  void UpdateMouse(bool wentDown, bool held, bool wentUp, Vector2 position, Vector2 delta);

  /// Cancels every finger (focus loss); false, changing nothing, while one has just landed.
  bool CancelAll();

  std::size_t count() const { return touches_.size(); }
  const Touch& at(std::size_t i) const { return touches_[i].touch; }

 private:
  struct Entry {
    Touch touch;
    bool mouse = false;
  };

  Entry* FindFinger(int id);

  std::vector<Entry> touches_;
};

}  // namespace engine

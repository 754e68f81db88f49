/*
 * Turns finger and mouse events into one list of touches whose phases each stay visible for a
 * frame. BeginFrame ages the list first, Begin, Move, End and Cancel then apply finger events, and
 * UpdateMouse sets the mouse's entry from the state after those events. A call that returns false
 * has left the list as it was, so the same event can be given again after the next BeginFrame.
 */
#include "engine/input/TouchSet.h"

#include <algorithm>

namespace engine {

namespace {
bool HasEnded(const Touch& touch) {
  return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}
}  // namespace

void TouchSet::BeginFrame() {
  std::erase_if(touches_, [](const Entry& e) { return HasEnded(e.touch); });
  for (Entry& e : touches_) {
    e.touch.phase = TouchPhase::Stationary;
    e.touch.deltaPosition = Vector2::zero();
  }
}

// Skips the mouse entry, because a real finger may also carry id 0. The pointer goes stale once
// touches_ grows or shrinks.
TouchSet::Entry* TouchSet::FindFinger(int id) {
  for (Entry& e : touches_) {
    if (!e.mouse && e.touch.fingerId == id) return &e;
  }
  return nullptr;
}

bool TouchSet::Begin(int id, Vector2 position) {
  if (Entry* existing = FindFinger(id)) {
    // A finger lifted this frame lands again next frame; a repeated begin is just a move.
    if (HasEnded(existing->touch)) return false;
    return Move(id, position);
  }
  Entry entry;
  entry.touch = {id, position, Vector2::zero(), TouchPhase::Began};
  touches_.push_back(entry);
  return true;
}

bool TouchSet::Move(int id, Vector2 position) {
  Entry* e = FindFinger(id);
  if (!e) return true;  // a move for a finger we never saw down is dropped
  if (HasEnded(e->touch)) return false;
  // Adds up, so moves from x 10 to 12 and then to 15 in one frame report 5, not 3.
  e->touch.deltaPosition += position - e->touch.position;
  e->touch.position = position;
  if (e->touch.phase != TouchPhase::Began) e->touch.phase = TouchPhase::Moved;
  return true;
}

bool TouchSet::End(int id, Vector2 position, TouchPhase endPhase) {
  Entry* e = FindFinger(id);
  // True here means there is nothing left to wait for, so the caller does not retry.
  if (!e || HasEnded(e->touch)) return true;
  if (e->touch.phase == TouchPhase::Began) return false;  // keep Began visible for a frame
  e->touch.deltaPosition += position - e->touch.position;
  e->touch.position = position;
  e->touch.phase = endPhase;
  return true;
}

bool TouchSet::Cancel(int id) {
  const Entry* e = FindFinger(id);
  return !e || End(id, e->touch.position, TouchPhase::Canceled);
}

void TouchSet::UpdateMouse(bool wentDown, bool held, bool wentUp, Vector2 position, Vector2 delta) {
  auto it = std::find_if(touches_.begin(), touches_.end(), [](const Entry& e) { return e.mouse; });
  if (wentDown) {
    if (it != touches_.end()) touches_.erase(it);
    Entry entry;
    entry.touch = {Touch::kMouseFingerId, position, Vector2::zero(), TouchPhase::Began};
    entry.mouse = true;
    touches_.push_back(entry);
    return;
  }
  if (it == touches_.end()) return;
  Touch& touch = it->touch;
  touch.position = position;
  touch.deltaPosition = delta;
  // A click pressed and released within one frame shows Began first; the next call finds the
  // button not held and ends it.
  if (wentUp || !held) {
    touch.phase = TouchPhase::Ended;
  } else {
    touch.phase = delta == Vector2::zero() ? TouchPhase::Stationary : TouchPhase::Moved;
  }
}

bool TouchSet::CancelAll() {
  // Checked before anything changes, so the cancel is all or nothing. The mouse is left to
  // UpdateMouse.
  const bool blocked = std::any_of(touches_.begin(), touches_.end(), [](const Entry& e) {
    return !e.mouse && e.touch.phase == TouchPhase::Began;
  });
  if (blocked) return false;
  for (Entry& e : touches_) {
    if (!e.mouse && !HasEnded(e.touch)) e.touch.phase = TouchPhase::Canceled;
  }
  return true;
}

}  // namespace engine

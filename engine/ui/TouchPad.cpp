/*
 * Turns one finger's movement into a pair of axis values. The axis getters, isTouching and Update
 * all go through Refresh, which reads the touches on the first call in a frame, so the result
 * doesn't depend on which of them runs first. finger_ holds the id of the driving finger, or -1,
 * from frame to frame.
 */
#include "engine/ui/TouchPad.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void TouchPad::SetFullSwipeSeconds(float seconds) {
  // The floor keeps the multiplier in Refresh positive: zero would hold the axis at 0 and a
  // negative time would reverse it.
  fullSwipeSeconds_ = std::max(seconds, 0.01f);
}

float TouchPad::horizontalAxis() {
  Refresh();
  return axis_.x;
}

float TouchPad::verticalAxis() {
  Refresh();
  return axis_.y;
}

bool TouchPad::isTouching() {
  Refresh();
  return finger_ >= 0;
}

void TouchPad::Update() {
  Refresh();
}

void TouchPad::OnDisable() {
  finger_ = -1;
  axis_ = {};
}

bool TouchPad::Inside(const Vector2& screen) const {
  const auto* rect = GetComponent<RectTransform>();
  if (!rect) return true;
  const Canvas* canvas = nullptr;
  for (const Transform* t = &transform(); t && !canvas; t = t->parent()) {
    canvas = t->gameObject().GetComponent<Canvas>();
  }
  return RectTransformUtility::RectangleContainsScreenPoint(
      *rect, screen, canvas ? canvas->eventCamera() : nullptr);
}

Vector2 TouchPad::PadSize() const {
  if (const auto* rect = GetComponent<RectTransform>()) {
    const Rect r = RectTransformUtility::RectToScreenRect(*rect);
    // A collapsed rectangle falls back to the screen, so it can't become a zero divisor in
    // Refresh.
    if (r.width > 1.0f && r.height > 1.0f) return r.size();
  }
  return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

bool TouchPad::OverOtherUi(int fingerId) const {
  GameObject* hit = EventSystem::PointerTarget(fingerId);
  if (!hit) return false;
  return !hit->transform().IsChildOf(transform()) && hit != &gameObject();
}

void TouchPad::Refresh() {
  const std::uint64_t frame = Time::frameCount();
  if (frame == frame_) return;
  frame_ = frame;
  axis_ = {};
  if (!isActiveAndEnabled()) {
    finger_ = -1;
    return;
  }
  bool fingerPresent = false;
  for (int i = 0; i < Input::touchCount(); ++i) {
    const Touch touch = Input::GetTouch(i);
    // A finger is taken just as it lands, so one that slides in from outside can't grab the pad.
    if (finger_ < 0 && touch.phase == TouchPhase::Began && Inside(touch.position) &&
        (uiCompatibility_ || !OverOtherUi(touch.fingerId))) {
      finger_ = touch.fingerId;
    }
    if (touch.fingerId != finger_) continue;
    fingerPresent = true;
    if (touch.phase == TouchPhase::Moved) {
      const Vector2 size = PadSize();
      const float dt = std::max(Time::unscaledDeltaTime(), 1e-3f);
      // On a pad 400 pixels wide, with 0.25 s and a 1/60 s frame, k is 15, so 20 pixels give 20 /
      // 400 * 15 = 0.75.
      const float k = fullSwipeSeconds_ / dt;
      axis_ = {Mathf::Clamp(touch.deltaPosition.x / size.x * k, -1.0f, 1.0f),
               Mathf::Clamp(touch.deltaPosition.y / size.y * k, -1.0f, 1.0f)};
    }
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) finger_ = -1;
  }
  // Releases a finger that vanished without an Ended or Canceled touch.
  if (!fingerPresent) finger_ = -1;
}

}  // namespace engine

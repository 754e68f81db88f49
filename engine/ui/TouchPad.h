#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

/// A swipe area: a finger that lands inside it (its rectangle, or the whole screen without one)
/// drives an axis from its movement. The axis is the finger's speed across the pad, 1 for a
/// swipe over the pad's full size in `fullSwipeSeconds`, clamped to -1..1, and 0 while the
/// finger rests or no finger is down. Fingers landing on another UI widget are ignored unless
/// uiCompatibility is on. The mouse counts as a finger while its left button is held.
class TouchPad : public Component {
 public:
  float horizontalAxis();
  float verticalAxis();
  /// Whether a finger is driving the pad.
  bool isTouching();

  bool uiCompatibility() const { return uiCompatibility_; }
  /// true: fingers over other UI widgets drive the pad too.
  void SetUiCompatibility(bool enabled) { uiCompatibility_ = enabled; }
  float fullSwipeSeconds() const { return fullSwipeSeconds_; }
  void SetFullSwipeSeconds(float seconds);

  void Update() override;
  void OnDisable() override;

 private:
  void Refresh();
  bool Inside(const Vector2& screen) const;
  Vector2 PadSize() const;
  bool OverOtherUi(int fingerId) const;

  bool uiCompatibility_ = false;
  float fullSwipeSeconds_ = 0.25f;
  int finger_ = -1;
  Vector2 axis_;
  std::uint64_t frame_ = ~std::uint64_t{0};
};

}  // namespace engine

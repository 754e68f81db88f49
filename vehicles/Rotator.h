#pragma once

#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"

namespace game {

/// Turns its object about the world's vertical, upright, at a rate a curve gives over time.
class Rotator : public engine::Component {
 public:
  /// Degrees per frame (times `speed`) at each second since the start.
  engine::AnimationCurve curve;
  float speed = 1.0f;

  void Update() override;

 private:
  float time_ = 0.0f;
};

}  // namespace game

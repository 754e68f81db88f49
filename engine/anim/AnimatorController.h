#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/AnimatorParameters.h"

namespace engine {

class Transform;

/// A method call at a point of a clip's timeline, delivered to the animated object's components.
struct AnimationEvent {
  float time;
  std::string method;
};

/// Per-animator memory of one clip (clips themselves are shared by every animator using them).
struct ClipState {
  float value = 0.0f;
  float since = 0.0f;
};

/// A small procedural clip: poses the animated object at a time, reading the parameters.
class AnimationClip {
 public:
  virtual ~AnimationClip() = default;
  /// Seconds of one cycle; events repeat each cycle when the clip loops.
  virtual float length() const { return 1.0f; }
  virtual bool loops() const { return true; }
  /// Poses `root` (whose bind pose the animator restores first) at `time`, `dt` after the last
  /// sample.
  virtual void Sample(Transform& root, float time, float dt, AnimatorParameters& parameters,
                      ClipState& state) const = 0;

  std::vector<AnimationEvent> events;
};

/// What an animator plays: one or more clips sampled together, each on the same timeline.
class AnimatorController {
 public:
  explicit AnimatorController(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  AnimatorController& Add(std::shared_ptr<AnimationClip> clip) {
    clips_.push_back(std::move(clip));
    return *this;
  }
  const std::vector<std::shared_ptr<AnimationClip>>& clips() const { return clips_; }

 private:
  std::string name_;
  std::vector<std::shared_ptr<AnimationClip>> clips_;
};

}  // namespace engine

#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/math/Vector3.h"

namespace engine {

/// Spins the object about a local axis (wheels).
class SpinClip final : public AnimationClip {
 public:
  SpinClip(Vector3 axis, float degreesPerSecond) : axis_(axis), speed_(degreesPerSecond) {}
  void Sample(Transform& root, float time, float dt, AnimatorParameters& parameters,
              ClipState& state) const override;

 private:
  Vector3 axis_;
  float speed_;
};

/// Scales the object up and down around its bind scale (attention pulses, buttons). With a bool
/// parameter named, it pulses only while the parameter is true.
class PulseClip final : public AnimationClip {
 public:
  PulseClip(float amplitude, float period, std::string whileBool = {})
      : amplitude_(amplitude), period_(period), whileBool_(std::move(whileBool)) {}
  float length() const override { return period_; }
  void Sample(Transform& root, float time, float dt, AnimatorParameters& parameters,
              ClipState& state) const override;

 private:
  float amplitude_;
  float period_;
  std::string whileBool_;
};

/// Hides and shows the object's scale in a square wave while a bool parameter is true ("Blink").
class BlinkClip final : public AnimationClip {
 public:
  BlinkClip(std::string whileBool, float period)
      : whileBool_(std::move(whileBool)), period_(period) {}
  float length() const override { return period_; }
  void Sample(Transform& root, float time, float dt, AnimatorParameters& parameters,
              ClipState& state) const override;

 private:
  std::string whileBool_;
  float period_;
};

/// Moves the object up and down on a sine (pickups, podium figures).
class BounceClip final : public AnimationClip {
 public:
  BounceClip(float height, float period) : height_(height), period_(period) {}
  float length() const override { return period_; }
  void Sample(Transform& root, float time, float dt, AnimatorParameters& parameters,
              ClipState& state) const override;

 private:
  float height_;
  float period_;
};

/// Opens (scales from zero to full) while a bool parameter is true and closes when it is false,
/// over `seconds` — a parachute, a panel.
class OpenClip final : public AnimationClip {
 public:
  OpenClip(std::string boolParameter, float seconds)
      : parameter_(std::move(boolParameter)), seconds_(seconds) {}
  void Sample(Transform& root, float time, float dt, AnimatorParameters& parameters,
              ClipState& state) const override;

 private:
  std::string parameter_;
  float seconds_;
};

/// A short scale flourish each time a trigger is set (upgrade animations).
class TriggerPulseClip final : public AnimationClip {
 public:
  TriggerPulseClip(std::string trigger, float seconds, float amplitude)
      : trigger_(std::move(trigger)), seconds_(seconds), amplitude_(amplitude) {}
  void Sample(Transform& root, float time, float dt, AnimatorParameters& parameters,
              ClipState& state) const override;

 private:
  std::string trigger_;
  float seconds_;
  float amplitude_;
};

/// A fixed pose: local rotations (Euler degrees) for named descendants. A float parameter, when
/// named, picks one of several poses by its rounded value.
class PoseClip final : public AnimationClip {
 public:
  struct Joint {
    std::string path;  // child path below the animated object; empty = the object itself
    Vector3 euler;
  };
  explicit PoseClip(std::vector<std::vector<Joint>> poses, std::string selector = {})
      : poses_(std::move(poses)), selector_(std::move(selector)) {}
  bool loops() const override { return false; }
  void Sample(Transform& root, float time, float dt, AnimatorParameters& parameters,
              ClipState& state) const override;

 private:
  std::vector<std::vector<Joint>> poses_;
  std::string selector_;
};

/// Ready-made controllers for the game's objects.
namespace Controllers {
std::shared_ptr<AnimatorController> WheelSpin(float degreesPerSecond = 720.0f);
std::shared_ptr<AnimatorController> AttentionPulse();
std::shared_ptr<AnimatorController> Blink(std::string boolParameter = "Blink");
std::shared_ptr<AnimatorController> Bounce();
std::shared_ptr<AnimatorController> Parachute(std::string boolParameter = "OnP");
/// A trigger-driven upgrade flourish: a short pulse each time `trigger` is set.
std::shared_ptr<AnimatorController> UpgradeFlourish(std::string trigger = "anim");
}  // namespace Controllers

}  // namespace engine

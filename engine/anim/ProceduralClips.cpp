/*
 * Poses an object from elapsed time and named parameters. The spinning, scaling and bouncing clips
 * build on the transform they are handed, so the bind pose has to be restored before each round of
 * sampling, or their changes would pile up frame after frame. Clips are shared between animators,
 * so what must survive from one sample to the next lives in the caller's ClipState, which only the
 * opening and trigger clips use. The factories at the end each wrap a single clip in a controller.
 */
#include "engine/anim/ProceduralClips.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace engine {
namespace {
// The period is floored at a millisecond so that a zero or negative one cannot divide by zero or
// run the wave backwards.
float Wave(float time, float period) {
  return std::sin(time / std::max(period, 1e-3f) * 2.0f * Mathf::PI);
}
}  // namespace

void SpinClip::Sample(Transform& root, float time, float, AnimatorParameters&, ClipState&) const {
  root.SetLocalRotation(root.localRotation() *
                        Quaternion::AngleAxis(std::fmod(speed_ * time, 360.0f), axis_));
}

void PulseClip::Sample(Transform& root, float time, float, AnimatorParameters& parameters,
                       ClipState&) const {
  if (!whileBool_.empty() && !parameters.GetBool(whileBool_)) return;
  // The wave is shifted to 0..1, so the scale never drops below its bind value: amplitude 0.12
  // swings between 1 and 1.12, starting at 1.06.
  root.SetLocalScale(root.localScale() * (1.0f + amplitude_ * (0.5f + 0.5f * Wave(time, period_))));
}

void BlinkClip::Sample(Transform& root, float time, float, AnimatorParameters& parameters,
                       ClipState&) const {
  if (!parameters.GetBool(whileBool_)) return;
  // Visible for the first half of each period: with 0.6 s, shown up to 0.3 s and hidden for the
  // rest.
  const bool hidden = std::fmod(time, period_) > period_ * 0.5f;
  if (hidden) root.SetLocalScale(Vector3::zero());
}

void BounceClip::Sample(Transform& root, float time, float, AnimatorParameters&, ClipState&) const {
  root.SetLocalPosition(root.localPosition() +
                        Vector3::up() * (height_ * (0.5f + 0.5f * Wave(time, period_))));
}

void OpenClip::Sample(Transform& root, float, float dt, AnimatorParameters& parameters,
                      ClipState& state) const {
  const float target = parameters.GetBool(parameter_) ? 1.0f : 0.0f;
  // Progress is stored linearly and eased only when applied, so flipping the bool midway turns
  // back from the current size without a jump. With 0.5 s to open, a dt of 0.1 moves it by 0.2.
  state.value = Mathf::MoveTowards(state.value, target, dt / std::max(seconds_, 1e-3f));
  root.SetLocalScale(root.localScale() * Mathf::SmoothStep(0.0f, 1.0f, state.value));
}

void TriggerPulseClip::Sample(Transform& root, float, float dt, AnimatorParameters& parameters,
                              ClipState& state) const {
  // Consuming the trigger here makes one set start one pulse; a new trigger during a pulse
  // restarts it from the beginning.
  if (parameters.ConsumeTrigger(trigger_)) {
    state.value = 1.0f;
    state.since = 0.0f;
  }
  if (state.value <= 0.0f) return;
  state.since += dt;
  const float t = std::min(state.since / std::max(seconds_, 1e-3f), 1.0f);
  // Clearing the state on the last sample still lets the line below run, where the sine of pi
  // brings the scale back to its bind value.
  if (t >= 1.0f) state.value = 0.0f;
  root.SetLocalScale(root.localScale() * (1.0f + amplitude_ * std::sin(t * Mathf::PI)));
}

void PoseClip::Sample(Transform& root, float, float, AnimatorParameters& parameters,
                      ClipState&) const {
  if (poses_.empty()) return;
  const int last = static_cast<int>(poses_.size()) - 1;
  // Out-of-range selector values stick to the nearest pose: with three poses, 7 picks index 2 and
  // -1 picks index 0.
  const int index = selector_.empty()
                        ? 0
                        : std::clamp(Mathf::RoundToInt(parameters.GetFloat(selector_)), 0, last);
  for (const Joint& joint : poses_[static_cast<std::size_t>(index)]) {
    Transform* target = joint.path.empty() ? &root : root.Find(joint.path);
    if (target) target->SetLocalRotation(Quaternion::Euler(joint.euler));
  }
}

namespace Controllers {

std::shared_ptr<AnimatorController> WheelSpin(float degreesPerSecond) {
  auto controller = std::make_shared<AnimatorController>("WheelSpin");
  controller->Add(std::make_shared<SpinClip>(Vector3::right(), degreesPerSecond));
  return controller;
}

std::shared_ptr<AnimatorController> AttentionPulse() {
  auto controller = std::make_shared<AnimatorController>("AttentionPulse");
  controller->Add(std::make_shared<PulseClip>(0.12f, 0.8f));
  return controller;
}

std::shared_ptr<AnimatorController> Blink(std::string boolParameter) {
  auto controller = std::make_shared<AnimatorController>("Blink");
  controller->Add(std::make_shared<BlinkClip>(std::move(boolParameter), 0.6f));
  return controller;
}

std::shared_ptr<AnimatorController> Bounce() {
  auto controller = std::make_shared<AnimatorController>("Bounce");
  controller->Add(std::make_shared<BounceClip>(0.3f, 1.2f));
  return controller;
}

std::shared_ptr<AnimatorController> Parachute(std::string boolParameter) {
  auto controller = std::make_shared<AnimatorController>("Parachute");
  controller->Add(std::make_shared<OpenClip>(std::move(boolParameter), 0.5f));
  return controller;
}

std::shared_ptr<AnimatorController> UpgradeFlourish(std::string trigger) {
  auto controller = std::make_shared<AnimatorController>("UpgradeFlourish");
  controller->Add(std::make_shared<TriggerPulseClip>(std::move(trigger), 0.4f, 0.25f));
  return controller;
}

}  // namespace Controllers
}  // namespace engine

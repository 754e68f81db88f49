/*
 * Poses a transform hierarchy each frame by sampling a controller's clips over a captured bind
 * pose. Update advances the time, restores the bind pose, samples each clip and fires its events
 * in list order, and applies IK last so that it works on the sampled pose. clipStates_ runs
 * parallel to the controller's clips, so both have to keep the same length.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace engine {

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
  controller_ = std::move(controller);
  Rebind();
}

// The old bind pose is put back before the new capture; otherwise the pose of the current frame
// would become the bind pose.
void Animator::Rebind() {
  RestoreBindPose();
  CaptureBindPose();
  parameters_.Clear();
  clipStates_.assign(controller_ ? controller_->clips().size() : 0, ClipState{});
  time_ = 0.0f;
}

void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
  Goal(goal).positionWeight = Mathf::Clamp01(weight);
}

void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) {
  Goal(goal).rotationWeight = Mathf::Clamp01(weight);
}

void Animator::OnEnable() {
  // An existing capture is kept, since with keepAnimatorStateOnDisable the transforms may still be
  // in an animated pose here.
  if (bindPose_.empty()) CaptureBindPose();
  if (clipStates_.size() != (controller_ ? controller_->clips().size() : 0)) {
    clipStates_.assign(controller_ ? controller_->clips().size() : 0, ClipState{});
  }
}

void Animator::OnDisable() {
  if (keepAnimatorStateOnDisable) return;
  RestoreBindPose();
  parameters_.Clear();
  for (auto& state : clipStates_) state = ClipState{};
  time_ = 0.0f;
}

void Animator::CaptureBindPose() {
  bindPose_.clear();
  std::vector<Transform*> stack{&transform()};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    bindPose_.push_back({t, t->localPosition(), t->localRotation(), t->localScale()});
    for (Transform* child : t->children()) {
      // A child with its own animator poses itself.
      if (!child->gameObject().GetComponent<Animator>()) stack.push_back(child);
    }
  }
}

void Animator::RestoreBindPose() {
  for (const BindPose& pose : bindPose_) {
    pose.transform->SetLocalPosition(pose.position);
    pose.transform->SetLocalRotation(pose.rotation);
    pose.transform->SetLocalScale(pose.scale);
  }
}

void Animator::Update() {
  if (!controller_) return;
  const float dt = Time::deltaTime() * speed;
  const float previous = time_;
  time_ += dt;
  // Clips start from the bind pose, so what the last frame left on these transforms does not carry
  // over.
  RestoreBindPose();
  const auto& clips = controller_->clips();
  for (std::size_t i = 0; i < clips.size(); ++i) {
    const AnimationClip& clip = *clips[i];
    const float t = clip.loops() ? time_ : std::min(time_, clip.length());
    clip.Sample(transform(), t, dt, parameters_, clipStates_[i]);
    FireEvents(clip, previous, time_);
  }
  ApplyIK();
}

void Animator::FireEvents(const AnimationClip& clip, float from, float to) {
  if (clip.events.empty() || to <= from) return;
  const float length = std::max(clip.length(), 1e-3f);
  for (const AnimationEvent& event : clip.events) {
    // Every crossing of the event's time within (from, to], once per cycle for looping clips.
    const float firstCycle = std::floor((from - event.time) / length) + 1.0f;
    for (float cycle = std::max(firstCycle, 0.0f);; cycle += 1.0f) {
      const float at = event.time + cycle * length;
      if (at > to || (!clip.loops() && cycle > 0.0f)) break;
      if (at <= from) continue;
      for (const auto& component : gameObject().components()) {
        if (component->isActiveAndEnabled()) component->CallMethod(event.method);
      }
    }
  }
}

void Animator::ApplyIK() {
  if (onAnimatorIK) onAnimatorIK(0);
  // Weights blend from the pose the clips left: at 0.25, a bone at x = 0 with its goal at x = 4
  // moves to x = 1.
  for (const IKGoal& goal : goals_) {
    if (!goal.bone) continue;
    if (goal.positionWeight > 0.0f) {
      goal.bone->SetPosition(
          Vector3::Lerp(goal.bone->position(), goal.position, goal.positionWeight));
    }
    if (goal.rotationWeight > 0.0f) {
      goal.bone->SetRotation(
          Quaternion::Slerp(goal.bone->rotation(), goal.rotation, goal.rotationWeight));
    }
  }
}

}  // namespace engine

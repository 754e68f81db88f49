/*
 * Start installs a callback on the object's animator, and the posing happens there. The callback
 * captures this component and reads the target handles afresh on each pass, so moved or replaced
 * targets take effect at once.
 */
#include "race/Biker.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace game {

void Biker::Start() {
  animator = GetComponent<engine::Animator>();
  if (!animator) return;
  animator->onAnimatorIK = [this](int) {
    engine::Animator* pose = animator.get();
    if (!pose) return;
    const std::pair<engine::AvatarIKGoal, const engine::Handle<engine::GameObject>*> goals[] = {
        {engine::AvatarIKGoal::LeftHand, &leftHandkIK},
        {engine::AvatarIKGoal::RightHand, &rightHandkIK},
        {engine::AvatarIKGoal::LeftFoot, &leftFootIK},
        {engine::AvatarIKGoal::RightFoot, &rightFootIK}};
    for (const auto& [goal, target] : goals) {
      // An unset target is skipped, leaving that limb's weights and goal untouched here.
      if (!*target) continue;
      pose->SetIKPositionWeight(goal, 1.0f);
      pose->SetIKRotationWeight(goal, 1.0f);
      pose->SetIKPosition(goal, (*target)->transform().position());
      pose->SetIKRotation(goal, (*target)->transform().rotation());
    }
  };
}

}  // namespace game

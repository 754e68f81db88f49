#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorParameters.h"
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class AvatarIKGoal { LeftFoot = 0, RightFoot, LeftHand, RightHand };

/// Plays a controller's procedural clips on its object every frame (scaled time × speed), fires
/// their animation events as methods of the object's components, then runs the IK pass.
class Animator : public Component {
 public:
  const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const {
    return controller_;
  }
  /// Assigning a controller at run time starts it from its beginning.
  void SetController(std::shared_ptr<AnimatorController> controller);

  void SetBool(std::string_view name, bool value) { parameters_.SetBool(name, value); }
  void SetFloat(std::string_view name, float value) { parameters_.SetFloat(name, value); }
  void SetInteger(std::string_view name, int value) { parameters_.SetInteger(name, value); }
  void SetTrigger(std::string_view name) { parameters_.SetTrigger(name); }
  void ResetTrigger(std::string_view name) { parameters_.ResetTrigger(name); }
  bool GetBool(std::string_view name) const { return parameters_.GetBool(name); }
  float GetFloat(std::string_view name) const { return parameters_.GetFloat(name); }
  int GetInteger(std::string_view name) const { return parameters_.GetInteger(name); }

  /// Restores the bind pose and restarts the timeline; parameters go back to their defaults.
  void Rebind();
  /// When false (the default), disabling the object or the animator forgets its state.
  bool keepAnimatorStateOnDisable = false;
  float speed = 1.0f;
  float time() const { return time_; }

  // Inverse kinematics: a goal pulls its bone towards a position and rotation by weight.
  void SetIKBone(AvatarIKGoal goal, Transform* bone) { Goal(goal).bone = bone; }
  void SetIKPosition(AvatarIKGoal goal, const Vector3& position) { Goal(goal).position = position; }
  void SetIKPositionWeight(AvatarIKGoal goal, float weight);
  void SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation) {
    Goal(goal).rotation = rotation;
  }
  void SetIKRotationWeight(AvatarIKGoal goal, float weight);
  /// Called each frame before the goals are applied, where callers set them (layer 0).
  std::function<void(int layer)> onAnimatorIK;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct IKGoal {
    Transform* bone = nullptr;
    Vector3 position;
    Quaternion rotation = Quaternion::identity();
    float positionWeight = 0.0f;
    float rotationWeight = 0.0f;
  };
  struct BindPose {
    Transform* transform;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
  };

  IKGoal& Goal(AvatarIKGoal goal) { return goals_[static_cast<std::size_t>(goal)]; }
  void CaptureBindPose();
  void RestoreBindPose();
  void FireEvents(const AnimationClip& clip, float from, float to);
  void ApplyIK();

  std::shared_ptr<AnimatorController> controller_;
  AnimatorParameters parameters_;
  std::vector<ClipState> clipStates_;
  std::vector<BindPose> bindPose_;
  std::array<IKGoal, 4> goals_{};
  float time_ = 0.0f;
};

}  // namespace engine

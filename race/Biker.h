#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

/// A rider's pose: both hands and both feet held on their targets in every IK pass.
class Biker : public engine::Component {
 public:
  engine::Handle<engine::GameObject> leftHandkIK, rightHandkIK, leftFootIK, rightFootIK;
  engine::Handle<engine::Animator> animator;

  void Start() override;
};

}  // namespace game

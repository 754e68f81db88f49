#pragma once

#include "engine/core/Component.h"

namespace game {

/// A towed part: when its joint breaks the mission fails, 2 s later, unless it was already won.
class DetachableObject : public engine::Component {
 public:
  DetachableObject();
  void OnJointBreak(float breakForce) override;

 private:
  void wait();
};

}  // namespace game

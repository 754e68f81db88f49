#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace game {

/// The level intro camera: looks at its target from where the level controller put it, or
/// glides behind it at an offset.
class FirstCameraManager final : public engine::Component {
 public:
  enum class MoveType { LookAt = 0, MoveArround = 1, MoveToWard = 2, Follow = 3 };

  /// What the camera looks at or follows (its transform).
  engine::Handle<engine::GameObject> target;
  MoveType moveType = MoveType::LookAt;
  /// Share of the remaining way covered per frame (not scaled by time).
  float smoothSpeed = 0.125f;
  engine::Vector3 offset;

  void LateUpdate() override;

 private:
  engine::Vector3 relativePos;
  engine::Quaternion rotation;
  engine::Vector3 desiredPosition;
  engine::Vector3 smoothedPosition;
};

}  // namespace game

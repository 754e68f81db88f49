#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace game {

/// A chase camera: sits behind and above its target along the target's level heading, looks
/// at it, and eases towards that spot at a rate that does not depend on the frame rate.
class PlaygroundCamera final : public engine::Component {
 public:
  engine::Handle<engine::GameObject> target;
  float distance = 7.0f;    ///< metres behind the target
  float height = 2.2f;      ///< metres above it
  float lookHeight = 0.9f;  ///< the point looked at, above the target's origin
  /// 1/s: the share of the gap closed in dt is 1 − e^(−sharpness·dt).
  float sharpness = 6.0f;
  /// A goal further than this (a reset, the first frame) is jumped to rather than eased.
  float snapDistance = 30.0f;

  /// `current` moved towards `goal` over `dt` seconds; two half steps land where one whole
  /// step does, so the path is the same at any frame rate.
  static engine::Vector3 Ease(const engine::Vector3& current, const engine::Vector3& goal,
                              float sharpness, float dt);

  /// Where the camera is heading for now.
  engine::Vector3 Goal() const;
  /// Puts the camera at its goal at once.
  void Snap();

  void Start() override;
  void LateUpdate() override;

 private:
  void UpdateHeading();
  void LookAtTarget();

  // Kept while the target points straight up or down, where its level heading is undefined.
  engine::Vector3 heading_ = engine::Vector3::forward();
};

}  // namespace game

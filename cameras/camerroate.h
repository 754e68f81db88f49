#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

/// The stunt camera: circles `Player` about the vertical axis through it, moving along with it
/// so the subject stays in frame at a distance that suits the lens, kept upright and clear of
/// the track's geometry. When it is switched off, the follow camera takes over from its pose.
class camerroate final : public engine::Component {
 public:
  /// What the camera circles (its transform); set by the level controller and stunt zones.
  engine::Handle<engine::GameObject> Player;

  /// Degrees per second of scaled time; level 5 turns slower.
  static constexpr float kSpeed = 65.0f;
  static constexpr float kSlowSpeed = 30.0f;
  static constexpr int kSlowLevel = 5;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  /// Takes the starting bearing, distance and height from the follow camera (so the stunt
  /// begins where the chase was), or from this camera's own place.
  void StartCircling(engine::GameObject& subject);

  engine::Handle<engine::GameObject> circling_;  ///< the subject the state below belongs to
  float bearing_ = 0.0f;   ///< degrees about the vertical, from the subject to the camera
  float distance_ = 0.0f;  ///< horizontal metres from the subject's centre
  float height_ = 0.0f;    ///< metres above the subject's centre
};

}  // namespace game

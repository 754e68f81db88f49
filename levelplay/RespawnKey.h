#pragma once

#include "engine/core/Component.h"

namespace game {

/// On the player vehicle: the player's own respawn, by its bound key or pad button. Back to the
/// last respawn point or save point passed (else the level's start) with the pose it has there,
/// standing still, as a fall respawns; the level's clock keeps running. Only while driving, once
/// per cooldown.
class RespawnKey final : public engine::Component {
 public:
  /// Real seconds before the next respawn is taken.
  float cooldown = 2.0f;

  void Update() override;
  void FixedUpdate() override;
  /// A respawn taken: it happens at this component's place in the next fixed step, so the hold
  /// it starts is timed from the step, not from the frame the key went down in (a replay asks
  /// for it the same way, as recorded).
  void Request() { pending_ = true; }

  /// Respawns taken by the player in this run.
  int count() const { return count_; }

 private:
  void Respawn();

  float readyAt_ = 0.0f;
  int count_ = 0;
  bool pending_ = false;
};

}  // namespace game

#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

/// A checkpoint gate: counts once when the player passes and lights the next gate; passing the
/// last one wins the level outside free mode.
class checkpoint : public engine::Component {
 public:
  /// 0: this gate's visible marker; 1: the next gate's marker.
  std::array<engine::Handle<engine::GameObject>, 2> Checkpoints;
  /// Carries the audio source played when the gate is passed.
  engine::Handle<engine::GameObject> Sound;
  /// Celebration shown when the last gate is passed.
  engine::Handle<engine::GameObject> particles;

  checkpoint();

  void OnTriggerEnter(engine::Collider& other) override;

  /// Seconds from the last gate to the complete screen, unless the finish showcase is first.
  static constexpr float kWinDelay = 5.0f;

 private:
  void win();
};

}  // namespace game

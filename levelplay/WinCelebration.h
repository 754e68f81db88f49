#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

/// On the finish arch: shows its confetti and burst once, when the level is won.
class WinCelebration : public engine::Component {
 public:
  /// The inactive celebration effect.
  engine::Handle<engine::GameObject> celebration;

  void Update() override;

 private:
  bool shown_ = false;
};

}  // namespace game

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

/// Hides a pointing hand at the player's first tap.
class btndisactive : public engine::Component {
 public:
  /// The hint hand.
  engine::Handle<engine::GameObject> hand;
  /// The first tap has been seen.
  bool once = false;

  void Start() override;
  void Update() override;
};

}  // namespace game

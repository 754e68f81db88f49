#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

/// Hands the level controller its stunt camera.
class camactive : public engine::Component {
 public:
  /// The stunt camera object.
  engine::Handle<engine::GameObject> cam;

  void Start() override;
};

}  // namespace game
